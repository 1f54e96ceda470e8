#pragma once

#include "pages/ecology/dapp_entry.h"

// A module of the catalogue index: a named group of DApps.
struct ModuleList
{
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<QString> descText;
    DappEntries dappList;

    static constexpr auto jsonFields()
    {
        using E = ModuleList;
        return std::make_tuple(field("id", &E::id), field("name", &E::name), field("descText", &E::descText),
                               field("dappList", &E::dappList));
    }
    Json toJson() const { return JsonRecord::write(*this); }
};

// A question of the directory's FAQ. Every entry starts collapsed, whatever
// "isExpended" says (it must still be a boolean or null).
struct FaqListItem
{
    std::optional<qint64> id;
    std::optional<QString> topic;
    std::optional<QString> content;
    std::optional<QString> addTime;
    std::optional<bool> isExpended;

    static constexpr auto jsonFields()
    {
        using E = FaqListItem;
        return std::make_tuple(field("id", &E::id), field("topic", &E::topic), field("content", &E::content),
                               field("addTime", &E::addTime), field("isExpended", &E::isExpended));
    }
    void afterRead() { isExpended = false; }
    Json toJson() const { return JsonRecord::write(*this); }
};

namespace EcologyDappIndex {

// The index's content: hot list, modules and FAQ.
struct Data
{
    DappEntries hotList;
    QList<ModuleList> moduleList;
    QList<FaqListItem> faqList;

    static constexpr auto jsonFields()
    {
        using E = Data;
        return std::make_tuple(field("hotList", &E::hotList), field("moduleList", &E::moduleList),
                               field("faqList", &E::faqList));
    }
};

}

// The answer of the catalogue index call, read from {"data": ...}.
struct EcologyDappIndexEntity
{
    std::optional<EcologyDappIndex::Data> data;

    static constexpr auto jsonFields() { return std::make_tuple(field("data", &EcologyDappIndexEntity::data)); }
    // Throws JsonTypeError when the answer is unreadable.
    static EcologyDappIndexEntity fromJson(const Json &json) { return JsonRecord::read<EcologyDappIndexEntity>(json); }
    Json toJson() const { return JsonRecord::write(*this); }
};
