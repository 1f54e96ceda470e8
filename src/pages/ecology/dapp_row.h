#pragma once

#include "pages/ecology/dapp_entry.h"

// A stored favourite or recent as the directory entry it was copied from.
template<typename Stored>
DappEntry dappEntryOf(const Stored &row)
{
    return {row.dappId, row.name, row.descText, row.dappUrl, row.iconUrl, row.isCommend, row.isHot};
}

// A DApp as a row shows it: description cleaned, badges as flags.
struct DappRow
{
    qint64 dappId = 0;
    QString name;
    QString descText;
    QString iconUrl;
    bool isCommend = false;
    bool isHot = false;

    static DappRow of(const DappEntry &entry)
    {
        return {entry.dappId(), entry.name.value_or(QString()), cleanDappDescription(entry.descText.value_or(QString())),
                entry.iconUrl.value_or(QString()), entry.isCommend.value_or(0) != 0, entry.isHot.value_or(0) != 0};
    }
    static QList<DappRow> of(const QList<DappEntry> &entries)
    {
        QList<DappRow> rows;
        rows.reserve(entries.size());
        for (const DappEntry &entry : entries)
            rows.append(of(entry));
        return rows;
    }

    static constexpr auto roles()
    {
        using R = DappRow;
        return std::make_tuple(field("dappId", &R::dappId), field("name", &R::name), field("descText", &R::descText),
                               field("iconUrl", &R::iconUrl), field("isCommend", &R::isCommend),
                               field("isHot", &R::isHot));
    }
    // Rows nested in a module or category reach the view as plain values.
    static constexpr auto jsonFields() { return roles(); }
};

// A module or explore category as the catalogue shows it: its name and rows.
struct DappGroupRow
{
    qint64 groupId = 0;
    QString name;
    QList<DappRow> entries;

    static constexpr auto roles()
    {
        using R = DappGroupRow;
        return std::make_tuple(field("groupId", &R::groupId), field("name", &R::name), field("entries", &R::entries));
    }
};
