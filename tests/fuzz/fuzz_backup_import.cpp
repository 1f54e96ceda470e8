// The back-up import, each input merged into a fresh temporary store: any
// document is merged or refused as a whole, and afterwards the store still
// takes a new group and a new wallet.

#include "fuzz_support.h"

#include "net/json_record.h"
#include "store/db_util.h"

#include <QTemporaryDir>
#include <QUuid>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::makeApplication();
    Fuzz::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Json document = JsonRecord::parse(std::string(reinterpret_cast<const char *>(data), size));
    if (document.is_discarded())
        return 0;

    QTemporaryDir dir;
    FUZZ_CHECK(dir.isValid());
    DBUtil db;
    FUZZ_CHECK(db.init(dir.path()));
    (void)db.importByData(document);

    const QString unique = QUuid::createUuid().toString(QUuid::WithoutBraces);
    WalletGroupEntity group;
    group.groupName = QStringLiteral("after import ") + unique;
    FUZZ_CHECK(db.putOneWalletGroupEntity(group));
    CreateWalletEntity wallet;
    wallet.walletAddress = QStringLiteral("N") + unique;
    wallet.groupId = group.id;
    wallet.groupName = group.groupName;
    FUZZ_CHECK(db.putOneCreateWalletEntity(wallet));
    return 0;
}
