#pragma once

#include "net/json_record.h"

#include <QString>

// One row of a picker: an instance (its symbol) or a token (its name and
// balance). The placeholder row has an empty label and id 0; picking it
// only closes the menu.
struct WalletCrossItemModel
{
    QString label;
    bool isSelected = false;
    qint64 itemId = 0;

    bool isPlaceholder() const { return label.isEmpty(); }

    static constexpr auto jsonFields()
    {
        using E = WalletCrossItemModel;
        return std::make_tuple(field("label", &E::label), field("isSelected", &E::isSelected),
                               field("itemId", &E::itemId));
    }
};
