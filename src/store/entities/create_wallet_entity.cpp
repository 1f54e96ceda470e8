/*
 * Ties the wallet record's members to their stored names, turns the record into JSON and works out
 * what may be used or shown of its keys and addresses. secrets() gathers the fields the password
 * checks read, and addressProven() builds on that result, so a change to what secrets() fills in
 * can also change what shownAddress() and shownMinerAddress() give.
 */
#include "store/entities/create_wallet_entity.h"

#include "store/record_json.h"

const RecordSchema<CreateWalletEntity> &CreateWalletEntity::schema()
{
    // Built on the first call and shared by reference afterwards. Filter takes its column names
    // from these strings, so changing one changes the column a query names.
    static const RecordSchema<CreateWalletEntity> schema{"CreateWalletEntity", {
        {"id", &CreateWalletEntity::id},
        {"name", &CreateWalletEntity::name},
        {"walletAddress", &CreateWalletEntity::walletAddress},
        {"walletType", &CreateWalletEntity::walletType},
        {"remark", &CreateWalletEntity::remark},
        {"addTime", &CreateWalletEntity::addTime},
        {"updateTime", &CreateWalletEntity::updateTime},
        {"isMainWallet", &CreateWalletEntity::isMainWallet},
        {"isByKey", &CreateWalletEntity::isByKey},
        {"isBackUp", &CreateWalletEntity::isBackUp},
        {"isNoPwd", &CreateWalletEntity::isNoPwd},
        {"minerAddress", &CreateWalletEntity::minerAddress},
        {"keySalt", &CreateWalletEntity::keySalt},
        {"groupId", &CreateWalletEntity::groupId},
        {"groupName", &CreateWalletEntity::groupName},
        {"totalAsset", &CreateWalletEntity::totalAsset},
        {"totalPrice", &CreateWalletEntity::totalPrice},
        {"isSelect", &CreateWalletEntity::isSelect},
        {"walletPwd", &CreateWalletEntity::walletPwd},
        {"mnemonic", &CreateWalletEntity::mnemonic},
        {"privateKey", &CreateWalletEntity::privateKey},
        {"publicKey", &CreateWalletEntity::publicKey},
        {"biometricEncrypt", &CreateWalletEntity::biometricEncrypt},
        {"biometricIV", &CreateWalletEntity::biometricIV},
        {"appAddress", &CreateWalletEntity::appAddress},
        {"gid", &CreateWalletEntity::gid},
    }};
    return schema;
}

nlohmann::ordered_json CreateWalletEntity::toJson() const
{
    return RecordJson::toJson(*this);
}

WalletSecrets CreateWalletEntity::secrets() const
{
    WalletSecrets result;
    result.isByKey = isByKey;
    result.isNoPwd = isNoPwd;
    result.mnemonic = mnemonic;
    result.privateKey = privateKey;
    result.keySalt = keySalt;
    result.biometricEncrypt = biometricEncrypt;
    result.biometricIV = biometricIV;
    result.walletAddress = walletAddress;
    return result;
}

bool CreateWalletEntity::addressProven() const
{
    // False only when hasKey() is true and publicKey is empty; filling publicKey is enough to turn
    // it true.
    return !secrets().hasKey() || !publicKey.isEmpty();
}
