/*
 * Runs wallet imports from the file's bytes to the rows in the store. A decoder turns a JSON
 * export or a data back-up into groups to merge, WalletMerge::run decodes on a worker and merges,
 * and the helpers wait in an event loop until the future ends. Imported addresses with a secret
 * stay hidden until AddressProof derives them with the password, so claimedAddress follows each
 * entry through both import roads and then through that proof. The last test removes the context
 * before the merge can happen.
 */
#include "wallets/wallet_merge.h"

#include "core/aes_util.h"
#include "core/core_error.h"
#include "store/import_json_entity.h"
#include "store/store_fixture.h"
#include "support/core_fixture.h"
#include "support/held_workers.h"
#include "wallets/address_proof.h"
#include "wallets/new_wallet.h"

#include <QtTest>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// A wallet address, checksum and all.
const QString kAddress = u"NhAFDarHwKy6sRQ5ycnUmzgMiyGr9eqbXH"_s;
// Words of a second wallet. Its address has to differ from that of the fixture's words, as it
// plays the address claimed wrongly.
const QString kOtherWords = u"legal winner thank year wave sausage worth useful legal winner thank yellow"_s;

// A wallet made here from words, as its export entry carries it.
CreateWalletEntity madeFrom(const QString &words, const QString &name)
{
    const auto record = Wallet::WalletRecord::parse(Wallet::generateWithWords(words, QString()));
    // QVERIFY returns without a value, so it cannot be used in a function that returns one; qFatal
    // ends the run instead.
    if (!record)
        qFatal("no wallet record");
    // Stored as restored and not as the main wallet, with the fixture password that the proof
    // later needs.
    return NewWallet::fromRecord(*record, name, CoreFixture::kPassword, QString(), true, false);
}

}

// The import's road below the screens: a JSON export decoded into what to
// merge, and the merge in one transaction.
class tst_WalletMerge : public QObject
{
    Q_OBJECT

    static const QStringList &defaultNames()
    {
        // A static list, so the returned reference stays valid after the call.
        static const QStringList names{u"Default"_s, u"默认"_s};
        return names;
    }

    static QString oneWallet(const QString &groupName, const QString &address)
    {
        // Type 0 makes it a watched wallet, which needs no secret. Both texts are put in by one
        // arg() call, so a percent sign in the group name would not be taken for a place marker.
        return uR"([{"groupName":"%1","walletData":[{"IsByKey":0,"address":"%2","name":"w","originalData":"c","walletType":0}]}])"_s
                .arg(groupName, address);
    }

    // Merges the text as a JSON export and returns the outcome. The text is captured by value, as
    // the decoder runs on a worker, and the context lives until the future has ended.
    static WalletMerge::Result runOn(DBUtil &store, const QByteArray &text)
    {
        QObject context;
        auto decode = WalletMerge::jsonDecoder([text](QString *) { return text; });
        const QFuture<WalletMerge::Result> result = WalletMerge::run(&context, &store, decode).future();
        // Waiting runs the event loop, which a plain blocking wait would not; the merge needs it
        // to come back from the worker to the context's thread.
        if (!QTest::qWaitFor([&] { return result.isFinished(); }, 10000))
            qFatal("the merge did not end");
        return result.result();
    }

    // Writes the datum with the program's own exporter, so that the import reads the format the
    // export really has.
    static QByteArray jsonText(const WalletDatum &datum)
    {
        ImportJsonWallet group;
        group.groupName = u"Team"_s;
        group.walletData = {datum};
        return ImportJsonEntity::exportText({group}).toUtf8();
    }

    // A data back-up holding the wallet row as written, decoded as the
    // back-up import decodes it, and merged.
    static WalletMerge::Result runBackupOn(DBUtil &store, const CreateWalletEntity &written)
    {
        // A second store, used only to write the document, so the receiving store gets nothing
        // except through the import.
        TempStore source;
        WalletGroupEntity group{.groupName = u"Team"_s, .addTime = u"1700000000000"_s, .isDefault = true};
        // Storing the group gives it its id, which the wallet row needs below, so the group has to
        // go first.
        STORED(source.db.putOneWalletGroupEntity(group));
        QList<CreateWalletEntity> rows{written};
        rows[0].groupId = group.id;
        rows[0].groupName = group.groupName;
        STORED(source.db.batchPutAllWalletEntity(rows));
        const QByteArray document = STORED(source.db.exportToFile()).toUtf8();
        QObject context;
        const auto decode = [document] {
            WalletMerge::Decoded decoded;
            decoded.backup = true;
            // If the document cannot be parsed or read, the merge stays unset, which is how a
            // failed decoding is told apart from an empty one.
            if (const auto parsed = BackupDocument::parseForMerge(document))
                if (auto merge = BackupDocument::readMerge(*parsed))
                    decoded.merge = std::move(*merge);
            return decoded;
        };
        const QFuture<WalletMerge::Result> result = WalletMerge::run(&context, &store, decode).future();
        if (!QTest::qWaitFor([&] { return result.isFinished(); }, 10000))
            qFatal("the merge did not end");
        return result.result();
    }

    // The wallet's first unlock: "" when it proved the address, else why not.
    static QString proveOn(DBUtil &store, const CreateWalletEntity &wallet, const QString &password)
    {
        QObject context;
        const QFuture<CreateWalletEntity> proven = AddressProof::prove(&context, &store, wallet, password).future();
        if (!QTest::qWaitFor([&] { return proven.isFinished(); }, 30000))
            qFatal("the proof did not end");
        try {
            // The future throws again here what the proof threw on its way, so a refusal arrives
            // as a CoreError and its message is returned.
            proven.result();
            return QString();
        } catch (const CoreError &error) {
            return error.message();
        }
    }

private slots:
    void initTestCase() { QVERIFY(CoreFixture::prepare()); }

    void decodeJsonExport_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("decoded");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QStringList>("groups");
        QTest::newRow("a wallet") << oneWallet(u"Mine"_s, kAddress) << true << false << QStringList{u"Mine"_s};
        // The group carries a default name of another language. Since it is in defaultNames(), it
        // becomes this installation's "Standard" and does not stay a group of its own.
        QTest::newRow("a default name in another language")
                << oneWallet(u"默认"_s, kAddress) << true << false << QStringList{u"Standard"_s};
        // An empty list is valid: there is a merge without groups and the empty flag is set,
        // unlike broken JSON, which gives an error.
        QTest::newRow("empty list") << u"[]"_s << true << true << QStringList{};
        QTest::newRow("not JSON") << u"[{"_s << false << false << QStringList{};
        // A single entry without a valid address makes the decoding fail, because nothing is left
        // to import.
        QTest::newRow("not an address") << oneWallet(u"Mine"_s, u"N1"_s) << false << false << QStringList{};
    }

    void decodeJsonExport()
    {
        QFETCH(QString, text);
        QFETCH(bool, decoded);
        QFETCH(bool, empty);
        QFETCH(QStringList, groups);
        const WalletMerge::Decoded result =
                WalletMerge::decodeJsonExport(text.toUtf8(), defaultNames(), u"Standard"_s, u"1700000000000"_s);
        QCOMPARE(result.merge.has_value(), decoded);
        QCOMPARE(result.error.isEmpty(), decoded);
        QCOMPARE(result.empty, empty);
        // There is no merge to look into after a failed decoding, and the loop below dereferences
        // it.
        if (!decoded)
            return;
        QStringList names;
        for (const auto &group : result.merge->groups)
            names << group.groupName;
        QCOMPARE(names, groups);
    }

    void outcomes_data()
    {
        QTest::addColumn<QByteArray>("text");
        // Stored as int, so the outcome needs no metatype of its own and a failure prints a
        // number.
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("wallets");
        QTest::newRow("imported") << oneWallet(u"Mine"_s, kAddress).toUtf8() << int(WalletMerge::Outcome::Imported) << 1;
        QTest::newRow("nothing to merge") << QByteArray("[]") << int(WalletMerge::Outcome::Nothing) << 0;
        QTest::newRow("not JSON") << QByteArray("[{") << int(WalletMerge::Outcome::Invalid) << 0;
        // The JSON is well formed but the group name is a number, so it is the shape of the export
        // that is refused here.
        QTest::newRow("JSON, not an export") << QByteArray(R"([{"groupName":7}])") << int(WalletMerge::Outcome::Invalid)
                                             << 0;
    }

    void outcomes()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, outcome);
        QFETCH(int, wallets);
        TempStore store;
        QCOMPARE(int(runOn(store.db, text).outcome), outcome);
        QCOMPARE(STORED(store.db.findAllCreateWalletEntity()).size(), wallets);
    }

    // Every import road takes a wallet's address as the file's claim only:
    // stored but never shown until the wallet's first unlock derives it
    // from the secret beside it, and a secret that gives another address
    // leaves it unshown. The public key and addresses a back-up row carries
    // prove nothing. A watched wallet has no secret: its address shows. An
    // ordinary entry without its secret can never prove its address: it is
    // kept as a watched one, and named so wherever watched wallets are.
    void claimedAddress_data()
    {
        QTest::addColumn<QString>("claimed");     // "own", "other" or the text itself
        QTest::addColumn<QString>("kind");        // "ordinary", "watched", or "bare" (ordinary, no secret)
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("shownOnUnlock");
        QTest::newRow("own address") << u"own"_s << "ordinary" << true << true;
        // The entry holds the secret of one wallet and the address of another. It is imported like
        // an honest one, and only the proof can tell them apart.
        QTest::newRow("another wallet's address") << u"other"_s << "ordinary" << true << false;
        QTest::newRow("not an address") << u"anything at all"_s << "ordinary" << false << false;
        QTest::newRow("empty") << QString() << "ordinary" << false << false;
        // The last column is not read for rows without a secret or rows that are not stored, as
        // the loop goes on to the next road before the proof.
        QTest::newRow("watched, an address") << u"other"_s << "watched" << true << true;
        QTest::newRow("watched, not an address") << u"N1"_s << "watched" << false << false;
        QTest::newRow("ordinary without its secret") << u"other"_s << "bare" << true << true;
        QTest::newRow("ordinary without its secret, not an address") << u"N1"_s << "bare" << false << false;
    }

    void claimedAddress()
    {
        QFETCH(QString, claimed);
        QFETCH(QString, kind);
        QFETCH(bool, stored);
        QFETCH(bool, shownOnUnlock);
        const CreateWalletEntity own = madeFrom(CoreFixture::kMnemonic, u"Team"_s);
        const CreateWalletEntity other = madeFrom(kOtherWords, u"Other"_s);
        const bool watched = kind == u"watched"_s;
        // True for both watched and bare entries: neither has a secret, and both must end as
        // watched wallets.
        const bool keyless = kind != u"ordinary"_s;
        // The wallet as the file writes it: a back-up row whole, with the
        // public key and addresses of the wallet it was made from.
        CreateWalletEntity written = watched ? NewWallet::watchOnly(other.walletAddress, u"Team"_s, false) : own;
        written.walletAddress = claimed == u"own"_s     ? own.walletAddress
                                : claimed == u"other"_s ? other.walletAddress
                                                        : claimed;
        // Only the secrets go. The type stays that of an ordinary wallet, so the import itself has
        // to notice that the secret is missing and store type 0.
        if (kind == u"bare"_s) {
            written.mnemonic.clear();
            written.privateKey.clear();
            written.keySalt.clear();
        }
        WalletDatum datum = WalletDatum::fromWallet(written);
        // The field is removed and not left as an empty text, so the JSON entry has no secret at
        // all, like the back-up row.
        if (kind == u"bare"_s)
            datum.originalData.reset();

        // Both roads have to give the same result, each in a fresh store; the road's name is
        // printed on failure, since the row's name does not tell it.
        for (const QString &road : {u"json"_s, u"backup"_s}) {
            TempStore store;
            const WalletMerge::Result result = road == u"json"_s ? runOn(store.db, jsonText(datum))
                                                                 : runBackupOn(store.db, written);
            const QList<CreateWalletEntity> wallets = STORED(store.db.findAllCreateWalletEntity());
            QVERIFY2(wallets.size() == (stored ? 1 : 0), qPrintable(road));
            if (!stored) {
                // A refused entry is reported by name and leaves no row, which is a different
                // outcome from an invalid file.
                QCOMPARE(int(result.outcome), int(WalletMerge::Outcome::NotAddresses));
                QCOMPARE(result.notAddresses, QStringList{u"Team"_s});
                continue;
            }
            QCOMPARE(int(result.outcome), int(WalletMerge::Outcome::Imported));
            const CreateWalletEntity imported = wallets.constFirst();
            QCOMPARE(imported.walletAddress, written.walletAddress);
            QCOMPARE(imported.walletType, keyless ? 0 : 1);
            QCOMPARE(imported.mnemonic, keyless ? QString() : own.mnemonic);   // the secret as exported
            // An ordinary wallet keeps the claimed address in its row but shows an empty one until
            // it is proven; without a secret the address shows at once.
            QVERIFY2(imported.shownAddress() == (keyless ? imported.walletAddress : QString()), qPrintable(road));
            QCOMPARE(imported.shownMinerAddress(), keyless ? imported.minerAddress : QString());
            if (keyless)
                continue;

            const QString refusal = proveOn(store.db, imported, CoreFixture::kPassword);
            // Read again from the store, because the proof writes to the row and the entity at
            // hand is a copy from before.
            const CreateWalletEntity after = STORED(store.db.getCreateWalletById(imported.id)).constFirst();
            // For the wrongly claimed address the password is right, but the secret derives the
            // wallet's own address and not the claimed one, so the proof refuses.
            QCOMPARE(refusal.isEmpty(), shownOnUnlock);
            QCOMPARE(after.addressProven(), shownOnUnlock);
            QCOMPARE(after.shownAddress(), shownOnUnlock ? own.walletAddress : QString());
            QCOMPARE(after.shownMinerAddress(), shownOnUnlock ? own.minerAddress : QString());
            // The raw field is compared here, not a shown one: without a proof the address a
            // back-up row brought along must not even be stored.
            QCOMPARE(after.appAddress, shownOnUnlock ? own.appAddress : QString());
            // The secret stays as imported, also after a refused proof, so nothing of the user's
            // is lost.
            QCOMPARE(after.mnemonic, own.mnemonic);
            if (!shownOnUnlock)
                continue;
            // The public key is kept as a wallet made here keeps it.
            const QByteArray key = AESUtil::toMd5(CoreFixture::kPassword);
            // Both are decrypted before they are compared, so the test asks for the same key and
            // not for the same encrypted text.
            QCOMPARE(AESUtil::aesCbcDecrypt(after.publicKey, key), AESUtil::aesCbcDecrypt(own.publicKey, key));
            // A wallet already proven does not let a wrong password through: the proof checks it
            // again.
            QCOMPARE(proveOn(store.db, after, u"Wrong2024pass"_s), u"The password does not open this wallet."_s);
        }
    }

    // A context that goes while the worker decodes merges nothing.
    void goneContextMergesNothing()
    {
        TempStore store;
        // The workers have to be held before the merge starts; otherwise decoding could be
        // finished before the context is deleted.
        HeldWorkers held;
        // Made with new, since it has to go in the middle of the test and not at the end of the
        // block.
        auto *context = new QObject;
        const QByteArray text = oneWallet(u"Mine"_s, kAddress).toUtf8();
        const QFuture<WalletMerge::Result> outcome =
                WalletMerge::run(context, &store.db, WalletMerge::jsonDecoder([text](QString *) { return text; }))
                        .future();
        // The order matters: the context goes first, then the worker is let go, so the decoding
        // ends with nobody left to merge for.
        delete context;
        held.release();
        QVERIFY(QTest::qWaitFor([&] { return outcome.isFinished(); }, 10000));
        // The future ends as canceled and carries no result, so result() is not asked for; the
        // empty store shows that nothing was written.
        QVERIFY(outcome.isCanceled());
        QVERIFY(STORED(store.db.findAllCreateWalletEntity()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_WalletMerge)

#include "tst_wallet_merge.moc"
