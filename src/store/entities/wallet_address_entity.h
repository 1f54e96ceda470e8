/*
 * Declares an address-book entry as a plain record that can be stored, written as JSON and carried
 * in a QVariant.
 */
#pragma once

#include "store/record_schema.h"

#include <nlohmann/json_fwd.hpp>
#include <QMetaType>

// An address-book entry.
struct WalletAddressEntity
{
    qint64 id = kAutoIncrementId;
    QString name;
    QString address;
    QString des;

    static const RecordSchema<WalletAddressEntity> &schema();
    nlohmann::ordered_json toJson() const;
};

Q_DECLARE_METATYPE(WalletAddressEntity)
