#pragma once

#include "store/entities/create_wallet_entity.h"
#include "store/entities/wallet_group_entity.h"
#include "store/store_result.h"

#include <nlohmann/json_fwd.hpp>

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <algorithm>
#include <optional>

// The JSON wallet export: groups with their wallets, the secrets exactly as
// stored (encrypted under each wallet's own password). Every member may be
// null; a present value of another JSON kind fails the whole read.

// One wallet of the export.
struct WalletDatum
{
    std::optional<qint64> IsByKey;       // 1 made from a private key, else 0
    std::optional<QString> addTime;
    std::optional<QString> address;
    std::optional<qint64> groupId;
    std::optional<qint64> id;
    std::optional<qint64> isMainWallet;
    std::optional<bool> isSelect;
    std::optional<QString> minerAddress;
    std::optional<QString> name;
    std::optional<QString> originalData; // the encrypted key or words
    std::optional<double> totalAsset;
    std::optional<double> totalPrice;
    std::optional<qint64> walletType;    // 1 minus the stored type
    std::optional<QString> keySalt;

    static WalletDatum fromWallet(const CreateWalletEntity &wallet);
    static bool fromJson(const nlohmann::ordered_json &json, WalletDatum &datum, QString *error);
    nlohmann::ordered_json toJson() const;
};

// One wallet group of the export.
struct ImportJsonWallet
{
    std::optional<QString> groupName;
    std::optional<qint64> id;
    std::optional<qint64> walletCount;
    QList<WalletDatum> walletData;

    static bool fromJson(const nlohmann::ordered_json &json, ImportJsonWallet &group, QString *error);
    nlohmann::ordered_json toJson() const;
};

// The whole export; its text is the compact JSON array of the groups.
struct ImportJsonEntity
{
    QList<ImportJsonWallet> wallet;

    static bool fromJson(const nlohmann::ordered_json &json, ImportJsonEntity &entity, QString *error);
    nlohmann::ordered_json toJson() const;

    // The export text of the groups.
    static QString exportText(const QList<ImportJsonWallet> &groups);
    // Reads an export text: one JSON array of groups ("null" is an empty
    // list). Fails with "import_fail" for anything else.
    static StoreResult<ImportJsonEntity> parse(QByteArrayView text);

    // The wallets and groups to merge: each group under its converted name
    // (convertName), made with isDefault when isDefaultName says so; each
    // wallet backed up, unselected, without the password-free flag, its
    // biometric pair or any public key.
    template<typename Convert, typename IsDefault>
    void toMerge(Convert convertName, IsDefault isDefaultName, const QString &now, QList<WalletGroupEntity> &groups,
                 QList<CreateWalletEntity> &wallets) const
    {
        for (const ImportJsonWallet &entry : wallet) {
            const QString name = convertName(entry.groupName.value_or(QString()));
            WalletGroupEntity group;
            group.groupName = name;
            group.addTime = now;
            group.isDefault = isDefaultName(name);
            groups.append(group);
            QList<WalletDatum> data = entry.walletData;
            std::stable_sort(data.begin(), data.end(), [](const WalletDatum &a, const WalletDatum &b) {
                return a.id.value_or(0) < b.id.value_or(0);
            });
            for (const WalletDatum &datum : data)
                wallets.append(newWallet(datum, name, now));
        }
    }

    static CreateWalletEntity newWallet(const WalletDatum &datum, const QString &groupName, const QString &now);
};
