#pragma once

#include "net/json_record.h"

#include <QString>

// One row of a picker: an instance (its symbol) or a token (its name and
// balance). The placeholder row has an empty label and id 0; picking it
// only closes the menu. A view reads the roles: the text and the tint.
struct WalletCrossItemModel
{
    QString label;
    bool isSelected = false;
    qint64 itemId = 0;

    bool isPlaceholder() const { return label.isEmpty(); }

    static constexpr auto roles()
    {
        using E = WalletCrossItemModel;
        return std::make_tuple(field("labelText", &E::label), field("isSelected", &E::isSelected));
    }
};
