// The wallet report against the chain: the ordinary wallets counted, their
// addresses posted in storage order, and the chain's per-token totals over
// them shown as sent.

#include "pages/page_fixture.h"
#include "pages/setting/wallet_report_controller.h"
#include "support/answer_watch.h"

using namespace Qt::StringLiterals;

namespace {
constexpr qint64 kCoin = 1'000'000'000;
}

class tst_WalletReport : public QObject
{
    Q_OBJECT

    PageFixture f;

    // The report's request to the explorer, the latest; null before there
    // is one. Other screens' requests may come after it.
    Json reportRequest() const
    {
        const Json all = f.chain.requests();
        if (all.is_array()) {
            for (auto it = all.rbegin(); it != all.rend(); ++it) {
                if (it->value("path", std::string()) == "/api/v1/getAllUsedTokenBalanceDetail")
                    return *it;
            }
        }
        return Json();
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(f.start(&error), qPrintable(error));
        GlobalDataSp::putIsNetSelected();
    }

    void init()
    {
        QVERIFY(f.renew());
        f.chain.clearFaults();
        f.chain.clearRequests();   // a report's request is this test's own
    }

    // Three ordinary wallets and one watched address: three counted, three
    // addresses joined by two commas; the totals add up the three.
    void totalsOverTheOrdinaryWallets()
    {
        const CreateWalletEntity a = f.addWallet({.name = u"A"_s, .units = 2 * kCoin});
        const CreateWalletEntity b = f.addWallet({.name = u"B"_s, .select = false, .units = 3 * kCoin});
        const CreateWalletEntity c = f.addWallet({.name = u"C"_s, .select = false});
        f.fund(c.walletAddress, 4 * kCoin, 2, 2);   // MUVO
        f.addWallet({.name = u"Watched"_s, .address = u"NQ25WdtDtzgij83tqGvSy7Q8ivk1bc7kVK"_s, .walletType = 0,
                     .select = false, .units = 7 * kCoin});
        f.chain.clearRequests();

        auto *report = f.openRoute<WalletReportController>(u"/walletReport"_s);
        QVERIFY(report);
        QCOMPARE(report->ordinaryWalletCount(), 3);
        QTRY_VERIFY(!report->tokenNames().isEmpty());
        const Json request = reportRequest();
        QVERIFY(request.is_object());
        QCOMPARE(QString::fromStdString(request["form"]["addressArray"].get<std::string>()),
                 QStringList({a.walletAddress, b.walletAddress, c.walletAddress}).join(u','));
        // The watched address's 7 TOVC are not in the totals.
        QCOMPARE(report->tokenNames(), (QStringList{u"TOVC"_s, u"MUVO"_s}));
        QCOMPARE(report->tokenBalances(), (QStringList{u"5"_s, u"4"_s}));
    }

    // A token the explorer gives no name (the chain knows no symbol for it)
    // has no row: a bare " total 1" would name nothing.
    void rowsWithoutANameAreLeftOut()
    {
        const CreateWalletEntity a = f.addWallet({.name = u"A"_s, .units = 2 * kCoin});
        f.fund(a.walletAddress, kCoin, 3, 77);
        auto *report = f.openRoute<WalletReportController>(u"/walletReport"_s);
        QVERIFY(report);
        QTRY_VERIFY(!report->tokenNames().isEmpty());
        QCOMPARE(report->tokenNames(), QStringList{u"TOVC"_s});
        QCOMPARE(report->tokenBalances(), QStringList{u"2"_s});
        QCOMPARE(report->tokenTotals().size(), qsizetype(1));
    }

    void onlyWatchedWalletsPostAnEmptyList()
    {
        f.addWallet({.name = u"Watched"_s, .address = u"NQ25WdtDtzgij83tqGvSy7Q8ivk1bc7kVK"_s, .walletType = 0});
        auto *report = f.openRoute<WalletReportController>(u"/walletReport"_s);
        QCOMPARE(report->ordinaryWalletCount(), 0);
        Json request;
        QTRY_VERIFY((request = reportRequest()).is_object());
        QCOMPARE(request["form"]["addressArray"].get<std::string>(), "");
    }

    void failedRequestKeepsTheCount()
    {
        f.addWallet({.name = u"A"_s});
        f.chain.fault(u"/api/v1/getAllUsedTokenBalanceDetail"_s, u"refuse"_s, {{"message", "busy"}});
        AnswerWatch answers;
        auto *report = f.openRoute<WalletReportController>(u"/walletReport"_s);
        QVERIFY(answers.waitFor(u"/api/v1/getAllUsedTokenBalanceDetail"_s));   // the refusal is in
        QCOMPARE(report->ordinaryWalletCount(), 1);
        QVERIFY(report->tokenNames().isEmpty());
        QVERIFY(f.notifier.toasts.isEmpty());
    }
};

QTEST_MAIN(tst_WalletReport)
#include "tst_wallet_report.moc"
