#pragma once

#include "net/json_record.h"

#include <QList>
#include <QString>
#include <optional>

// One DApp of the directory: an entry of the hot list, of a module, of an
// explore category or of a module's own list (the service sends the same
// seven members in each). Every member may be null.
struct DappEntry
{
    std::optional<qint64> id;          // favourites, recents and the no-notice list key on it
    std::optional<QString> name;
    std::optional<QString> descText;   // may hold "<p>" tags and line feeds
    std::optional<QString> dappUrl;    // a web address or a "tov://app/" link
    std::optional<QString> iconUrl;    // empty or null: the built-in icon
    std::optional<qint64> isCommend;   // non-zero: recommended badge
    std::optional<qint64> isHot;       // non-zero: hot badge

    static constexpr auto jsonFields()
    {
        using E = DappEntry;
        return std::make_tuple(field("id", &E::id), field("name", &E::name), field("descText", &E::descText),
                               field("dappUrl", &E::dappUrl), field("iconUrl", &E::iconUrl),
                               field("isCommend", &E::isCommend), field("isHot", &E::isHot));
    }
    static DappEntry fromJson(const Json &json) { return JsonRecord::read<DappEntry>(json); }
    Json toJson() const { return JsonRecord::write(*this); }

    qint64 dappId() const { return id.value_or(0); }
    QString idText() const { return QString::number(dappId()); }
};

using HotListElement = DappEntry;
using DappListSubListItem = DappEntry;
using DappModuleListItem = DappEntry;

// The DApp rows of a directory list. One row of a wrong JSON kind (a text
// id, a fractional flag, a row that is no object) is dropped and logged, so
// a single bad row never empties the catalogue; the list itself must still
// be a list (absent or null: empty).
class DappEntries : public QList<DappEntry>
{
public:
    using QList<DappEntry>::QList;
    DappEntries(const QList<DappEntry> &list) : QList<DappEntry>(list) {} // NOLINT: a list is one
};

template<>
struct JsonKind<DappEntries>
{
    static DappEntries read(const Json &v, const std::string &path);
    static Json write(const DappEntries &list) { return JsonKind<QList<DappEntry>>::write(list); }
};

// The description as a row shows it: "<p>" and "</p>" tags and line feeds
// removed, nothing else (other tags stay as text).
QString cleanDappDescription(const QString &text);
