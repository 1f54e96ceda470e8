#pragma once

#include "net/json_record.h"

// Context data of a full-node payment. Signed: members, order and kinds are
// wire format; the beneficiary is written first.
struct PayMuvoEntity
{
    QString ownerAddress;
    QString beneficiaryAddress;
    QString nodeRole;
    QString deviceProjectName;   // "TOVC", "Pellam" or "Varek"

    // Edge nodes for the project "Varek", full nodes for the others.
    static QString nodeRoleFor(const QString &deviceProjectName)
    {
        return deviceProjectName == QLatin1String("Varek") ? QStringLiteral("DPOS_EDGENODE")
                                                           : QStringLiteral("DPOS_FULLNODE");
    }

    static constexpr auto jsonFields()
    {
        using E = PayMuvoEntity;
        return std::make_tuple(field("beneficiaryAddress", &E::beneficiaryAddress),
                               field("ownerAddress", &E::ownerAddress), field("nodeRole", &E::nodeRole),
                               field("deviceProjectName", &E::deviceProjectName));
    }
    Json toJson() const { return JsonRecord::write(*this); }

    // For diagnostics.
    QString toString() const
    {
        return QStringLiteral("PayMuvoEntity{beneficiaryAddress='") + beneficiaryAddress
               + QStringLiteral("', ownerAddress='") + ownerAddress + QStringLiteral("', nodeRole='") + nodeRole
               + QStringLiteral("', deviceProjectName='") + deviceProjectName + QStringLiteral("'}");
    }
};
