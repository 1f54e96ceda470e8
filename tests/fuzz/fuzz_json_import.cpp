// The JSON wallet import as pasted or picked: any text is read or refused
// whole, in time linear in its members, and what is read is written back as
// an export text that reads as the same groups.

#include "fuzz_support.h"

#include "store/import_json_entity.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto entity = ImportJsonEntity::parse(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!entity)
        return 0;
    const QString text = ImportJsonEntity::exportText(entity->wallet);
    const auto again = ImportJsonEntity::parse(text.toUtf8());
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(again->wallet.size() == entity->wallet.size());
    FUZZ_CHECK(ImportJsonEntity::exportText(again->wallet) == text);

    QList<WalletGroupEntity> groups;
    QList<CreateWalletEntity> wallets;
    entity->toMerge([](const QString &name) { return name; }, [](const QString &) { return false; },
                    QStringLiteral("1700000000000"), groups, wallets);
    FUZZ_CHECK(groups.size() == entity->wallet.size());
    return 0;
}
