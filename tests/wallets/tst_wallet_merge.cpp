#include "wallets/wallet_merge.h"

#include "store/store_fixture.h"
#include "support/held_workers.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// The import's road below the screens: a JSON export decoded into what to
// merge, and the merge in one transaction.
class tst_WalletMerge : public QObject
{
    Q_OBJECT

    static const QStringList &defaultNames()
    {
        static const QStringList names{u"Default"_s, u"默认"_s};
        return names;
    }

    static QString oneWallet(const QString &groupName, const QString &address)
    {
        return uR"([{"groupName":"%1","walletData":[{"IsByKey":0,"address":"%2","name":"w","originalData":"c","walletType":0}]}])"_s
                .arg(groupName, address);
    }

    static WalletMerge::Outcome runOn(DBUtil &store, const QByteArray &text)
    {
        QObject context;
        auto decode = WalletMerge::jsonDecoder([text](QString *) { return text; });
        const QFuture<WalletMerge::Outcome> outcome = WalletMerge::run(&context, &store, decode).future();
        if (!QTest::qWaitFor([&] { return outcome.isFinished(); }, 10000))
            qFatal("the merge did not end");
        return outcome.result();
    }

private slots:
    void decodeJsonExport_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("decoded");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QStringList>("groups");
        QTest::newRow("a wallet") << oneWallet(u"Mine"_s, u"N1"_s) << true << false << QStringList{u"Mine"_s};
        QTest::newRow("a default name in another language")
                << oneWallet(u"默认"_s, u"N1"_s) << true << false << QStringList{u"Standard"_s};
        QTest::newRow("empty list") << u"[]"_s << true << true << QStringList{};
        QTest::newRow("not JSON") << u"[{"_s << false << false << QStringList{};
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
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("wallets");
        QTest::newRow("imported") << oneWallet(u"Mine"_s, u"N1"_s).toUtf8() << int(WalletMerge::Outcome::Imported) << 1;
        QTest::newRow("nothing to merge") << QByteArray("[]") << int(WalletMerge::Outcome::Nothing) << 0;
        QTest::newRow("not JSON") << QByteArray("[{") << int(WalletMerge::Outcome::Invalid) << 0;
        QTest::newRow("JSON, not an export") << QByteArray(R"([{"groupName":7}])") << int(WalletMerge::Outcome::Invalid)
                                             << 0;
    }

    void outcomes()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, outcome);
        QFETCH(int, wallets);
        TempStore store;
        QCOMPARE(int(runOn(store.db, text)), outcome);
        QCOMPARE(STORED(store.db.findAllCreateWalletEntity()).size(), wallets);
    }

    // A context that goes while the worker decodes merges nothing.
    void goneContextMergesNothing()
    {
        TempStore store;
        HeldWorkers held;
        auto *context = new QObject;
        const QByteArray text = oneWallet(u"Mine"_s, u"N1"_s).toUtf8();
        const QFuture<WalletMerge::Outcome> outcome =
                WalletMerge::run(context, &store.db, WalletMerge::jsonDecoder([text](QString *) { return text; }))
                        .future();
        delete context;
        held.release();
        QVERIFY(QTest::qWaitFor([&] { return outcome.isFinished(); }, 10000));
        QVERIFY(outcome.isCanceled());
        QVERIFY(STORED(store.db.findAllCreateWalletEntity()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_WalletMerge)

#include "tst_wallet_merge.moc"
