// The URL entry with its history (order, dedupe by id, deletion) and the
// explorer statistics (exact number texts, placeholders until an answer,
// one failing list leaving the other), against the local chain.

#include "pages/ecology/wallet_ecology_searching_controller.h"
#include "pages/ecology/wallet_ecology_tov_scan_controller.h"
#include "pages/ecology/catalogue_fixture.h"
#include "support/answer_watch.h"

// Lets QVariant carry the type, which the "total" column and its QFETCH need; it must stand before
// their first use.
Q_DECLARE_METATYPE(std::optional<double>)

using namespace Qt::StringLiterals;

// Checks the URL entry's controller and the statistics' controller, both opened by route on a
// fixture started once and renewed before each test row. The history tests write visits straight
// to the store, then compare what the page shows with what the store holds. The statistics tests
// call the row builders directly for the number texts, and open the page with faults set on the
// chain for the loading states.
class tst_NetSearchTovScan : public QObject
{
    Q_OBJECT

    CatalogueFixture f;

    // Each call adds a row, even for an address already stored, which is how the twins in the
    // deletion test come about.
    void visit(const QString &url, const QString &icon = {})
    {
        SearchHistoryEntity row;
        row.url = url;
        row.iconUrl = icon;
        QVERIFY(DBUtil::instance().putSearchHistory(row));
    }

    // In the page's order, newest first: the reverse of storedUrls() for the same visits.
    QStringList shownUrls(const WalletEcologySearchingController *search) const
    {
        QStringList urls;
        for (const SearchHistoryEntity &row : search->historyRows())
            urls << row.url;
        return urls;
    }

    // In the store's order, oldest first.
    QStringList storedUrls() const
    {
        QStringList urls;
        // The result is held: a range over *temporary would outlive it.
        const auto stored = DBUtil::instance().getSearchHistoryList();
        for (const SearchHistoryEntity &row : *stored)
            urls << row.url;
        return urls;
    }

    static QString text(const char *key) { return CatalogueFixture::text(key); }

private slots:
    void initTestCase() { QVERIFY(f.startWithChain()); }
    // Qt Test runs this before each data row too, so the toasts, which are compared as a whole
    // list, hold only that row's own.
    void init() { QVERIFY(f.renewForTest()); }

    void historyNewestFirst()
    {
        for (const QString &url : {u"https://a.example"_s, u"https://b.example"_s, u"https://c.example"_s})
            visit(url);
        auto *search = f.openRoute<WalletEcologySearchingController>(u"/netSearch"_s);
        QVERIFY(search);
        QCOMPARE(shownUrls(search), (QStringList{u"https://c.example"_s, u"https://b.example"_s, u"https://a.example"_s}));
    }

    // Typed text goes to the browser exactly as typed; an empty one from
    // the button only says so, from the keyboard does nothing.
    void typedAddresses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("button");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QStringList>("toasts");

        // An empty entry is the one case where button and keyboard differ: the button shows a
        // toast, the keyboard stays silent.
        QTest::newRow("button, empty") << QString() << true << false << QStringList{u"please_enter_content"_s};
        QTest::newRow("keyboard, empty") << QString() << false << false << QStringList();
        // The entry is not trimmed: three blanks are not empty and reach the browser as they are.
        QTest::newRow("blanks count") << u"   "_s << true << true << QStringList();
        QTest::newRow("no scheme") << u"swap.example"_s << false << true << QStringList();
        // A colon alone does not make a scheme: this opens, while "swap: tokens" below is refused
        // for its scheme.
        QTest::newRow("host and port") << u"localhost:8080/app"_s << true << true << QStringList();
        QTest::newRow("http") << u"http://127.0.0.1:9/app"_s << true << true << QStringList();
        // The browser's own rule, said before it opens: no "web address"
        // here that the browser then refuses.
        const QString refusedPage = u"Only secure (https) pages open in the wallet: swap.example"_s;
        // Plain http is refused for this host, while the loopback address in the row above opens.
        QTest::newRow("plain http elsewhere") << u"http://swap.example/app"_s << true << false
                                              << QStringList{refusedPage};
        QTest::newRow("words with a colon") << u"swap: tokens"_s << true << false
                                            << QStringList{u"web_address_scheme_refused"_s};
        // Seven addresses by both ways of entry make 14 rows with one and the same answer; the
        // upper-case FILE shows that the letters' case does not matter.
        for (const QString &refused : {u"file:///etc/passwd"_s, u"FILE:///etc/passwd"_s, u"javascript:alert(1)"_s,
                                       u"data:text/html,<b>x</b>"_s, u"ftp://files.example"_s, u"steam://run/1"_s,
                                       u"view-source:https://swap.example"_s}) {
            for (const bool button : {true, false})
                QTest::newRow(qPrintable(refused + (button ? u" (button)"_s : u" (keyboard)"_s)))
                    << refused << button << false << QStringList{u"web_address_scheme_refused"_s};
        }
    }

    void typedAddresses()
    {
        QFETCH(QString, typed);
        QFETCH(bool, button);
        QFETCH(bool, opens);
        QFETCH(QStringList, toasts);

        auto *search = f.openRoute<WalletEcologySearchingController>(u"/netSearch"_s);
        QVERIFY(search);
        if (button)
            search->searchAction(typed);
        else
            search->submitAction(typed);
        // A refused address leaves the entry page on top; an accepted one puts the browser there.
        QCOMPARE(f.navigator().current(), opens ? u"/web_view"_s : u"/netSearch"_s);
        // The whole argument map is compared, so an added argument or an altered address fails the
        // row.
        if (opens)
            QCOMPARE(f.navigator().arguments(), (QVariantMap{{u"url"_s, typed}}));
        QStringList expected;
        // The blank tells the two apart: a literal toast of a single word would be taken for a key
        // and translated.
        for (const QString &toast : toasts)   // a key, or the text itself
            expected << (toast.contains(u' ') ? toast : Translator::instance().translate(toast));
        QCOMPARE(f.notifier.toasts, expected);
    }

    // A page the browser stored meanwhile shows once it returns.
    void historyReloadsAfterTheBrowser()
    {
        visit(u"https://a.example"_s);
        auto *search = f.openRoute<WalletEcologySearchingController>(u"/netSearch"_s);
        // Position 0 is the newest row, here the only one.
        search->openHistory(0);
        QCOMPARE(f.navigator().arguments(), (QVariantMap{{u"url"_s, u"https://a.example"_s}}));
        visit(u"https://b.example"_s);
        f.navigator().back();
        // Polled, since the reload after going back need not be done when back() returns.
        QTRY_COMPARE(shownUrls(search), (QStringList{u"https://b.example"_s, u"https://a.example"_s}));
    }

    // Of two rows with one address, one delete removes the older.
    void deleteRemovesTheOlderOfTwins()
    {
        // The icons are what tells the twins apart, as their addresses are equal.
        visit(u"https://a.example"_s, u"old"_s);
        visit(u"https://b.example"_s);
        visit(u"https://a.example"_s, u"new"_s);
        auto *search = f.openRoute<WalletEcologySearchingController>(u"/netSearch"_s);
        search->deleteSearchHistoryItem(u"https://a.example"_s);
        QCOMPARE(storedUrls(), (QStringList{u"https://b.example"_s, u"https://a.example"_s}));
        // Of a (old), b, a (new) the store keeps b and a (new); the icon proves which twin went.
        QCOMPARE(DBUtil::instance().getSearchHistoryList()->last().iconUrl, u"new"_s);
        QCOMPARE(shownUrls(search), (QStringList{u"https://a.example"_s, u"https://b.example"_s}));
        QVERIFY(!f.loadingView.isBusy());

        // Deleting an address that is not stored changes nothing: the two rows remain.
        search->deleteSearchHistoryItem(u"https://unknown.example"_s);
        QCOMPARE(storedUrls().size(), 2);
    }

    void deleteAllEmptiesTheList()
    {
        visit(u"https://a.example"_s);
        visit(u"https://b.example"_s);
        auto *search = f.openRoute<WalletEcologySearchingController>(u"/netSearch"_s);
        // Must clear both the page's rows and the store, and leave the user on the page.
        search->deleteSearchHistoryList();
        QVERIFY(search->historyRows().isEmpty());
        QVERIFY(storedUrls().isEmpty());
        QCOMPARE(f.navigator().current(), u"/netSearch"_s);
    }

    // The number texts come from the shortest decimal text of each real:
    // cut, never rounded, and never with digits the service did not send.
    void basicRowTexts_data()
    {
        QTest::addColumn<double>("gasFee");
        QTest::addColumn<QString>("shown");

        QTest::newRow("padded") << 0.0001 << u"0.000100000 TOVC"_s;
        // Rounding would give 0.123456790; the digits past the ninth place are dropped instead.
        QTest::newRow("cut at nine places") << 0.1234567899 << u"0.123456789 TOVC"_s;
        // The sum is the double 0.30000000000000004, whose stray last digit lies beyond the cut.
        QTest::newRow("a sum's digits") << 0.1 + 0.2 << u"0.300000000 TOVC"_s;
        // The shortest text of this value has an exponent, which must be written out before
        // cutting and padding.
        QTest::newRow("tiny") << 1e-7 << u"0.000000100 TOVC"_s;
        QTest::newRow("whole") << 2.0 << u"2.000000000 TOVC"_s;
    }

    void basicRowTexts()
    {
        QFETCH(double, gasFee);
        QFETCH(QString, shown);
        TovScanDataEntity data;
        data.accountTotal = 12;
        data.gasFee = gasFee;
        // The rows are built from the data alone, so no page or answer from the chain is needed
        // here.
        const QList<TovScanRow> rows = WalletEcologyTovScanController::basicRowsOf(data);
        QCOMPARE(rows.size(), 6);
        QCOMPARE(rows.at(0).value, u"12"_s);
        // A total that was never set shows as 0 and the row stays, so the list keeps its six rows.
        QCOMPARE(rows.at(1).value, u"0"_s);   // absent
        QCOMPARE(rows.at(5).title, text("gas_fee"));
        QCOMPARE(rows.at(5).value, shown);
    }

    void burntRowTexts_data()
    {
        QTest::addColumn<std::optional<double>>("total");
        QTest::addColumn<QString>("shown");

        // Unlike the gas fee, these totals are neither padded to nine places nor given a unit: a
        // whole real keeps one decimal and a very large one its exponent.
        QTest::newRow("integral real") << std::optional<double>(150.0) << u"150.0"_s;
        QTest::newRow("fraction") << std::optional<double>(1234.5678) << u"1234.5678"_s;
        QTest::newRow("tenths") << std::optional<double>(0.3) << u"0.3"_s;
        QTest::newRow("large") << std::optional<double>(1.5e21) << u"1.5e+21"_s;
        // An absent total reads "0", which sets it apart from a whole real's "150.0" form.
        QTest::newRow("absent") << std::optional<double>() << u"0"_s;
    }

    void burntRowTexts()
    {
        QFETCH(std::optional<double>, total);
        QFETCH(QString, shown);
        DestroyDataEntity data;
        data.tovcDestroyAmountTotal = total;
        const QList<TovScanRow> rows = WalletEcologyTovScanController::burntRowsOf(data);
        QCOMPARE(rows.size(), 5);
        // One translated text serves both coins, its %s replaced by the coin's name.
        QCOMPARE(rows.first().title, text("destroy_total").replace(u"%s"_s, u"TOVC"_s));
        QCOMPARE(rows.first().value, shown);
        QCOMPARE(rows.at(1).title, text("destroy_total").replace(u"%s"_s, u"DRAV"_s));
    }

    // Each list shows placeholders until its own answer; one failing
    // leaves the other.
    void listsLoadApart_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<bool>("basicLoaded");
        QTest::addColumn<bool>("burntLoaded");

        QTest::newRow("both answer") << QString() << true << true;
        QTest::newRow("burnt fails") << u"fullnode.getDestroyStat"_s << true << false;
        QTest::newRow("basic fails") << u"/api/v1/basicData"_s << false << true;
    }

    void listsLoadApart()
    {
        QFETCH(QString, failing);
        QFETCH(bool, basicLoaded);
        QFETCH(bool, burntLoaded);

        if (!failing.isEmpty())
            f.chain.fault(failing, u"http500"_s);
        // Slows one answer by 400 ms so that the lists cannot finish together. It is the basic
        // data's, unless that is the failing one; then the burnt list's is slowed, so the delay
        // never lands on the request set to fail.
        f.chain.fault(u"/api/v1/basicData"_s == failing ? u"fullnode.getDestroyStat"_s : u"/api/v1/basicData"_s,
                      u"delay"_s, {{"delayMs", 400}, {"times", 1}});
        // Made before the page opens, so that a quick answer is not missed.
        AnswerWatch answers;
        auto *stats = f.openRoute<WalletEcologyTovScanController>(u"/walletEcologyTovScanPage"_s);
        QVERIFY(stats);
        QVERIFY(!stats->basicLoaded());
        QVERIFY(!stats->burntLoaded());
        // The six placeholder rows are there before any answer.
        QCOMPARE(stats->basicRows().size(), 6);
        // Both have answered, the slow one too.
        QVERIFY(answers.waitFor(u"/api/v1/basicData"_s));
        QVERIFY(answers.waitFor(u"fullnode.getDestroyStat"_s));
        // Compared only after both answers, as a flag still false before then would not tell a
        // failed list from a slow one.
        QCOMPARE(stats->basicLoaded(), basicLoaded);
        QCOMPARE(stats->burntLoaded(), burntLoaded);
    }

    void websiteFollowsTheActiveNetwork()
    {
        auto *stats = f.openRoute<WalletEcologyTovScanController>(u"/walletEcologyTovScanPage"_s);
        // The explorer's address is process-wide. It is put back before the comparisons, because a
        // failing QCOMPARE returns at once and would leave the changed address to later tests.
        const QString chainExplorer = GlobalDefine::currentScanUrl();
        GlobalDefine::setCurrentScanUrl(u"http://127.0.0.1:1/explorer"_s);
        stats->openWebsite(u"TovScan"_s);
        GlobalDefine::setCurrentScanUrl(chainExplorer);
        QCOMPARE(f.navigator().current(), u"/web_view"_s);
        QCOMPARE(f.navigator().arguments(), (QVariantMap{{u"url"_s, u"http://127.0.0.1:1/explorer"_s},
                                                          {u"title"_s, u"TovScan"_s}}));
    }

    void tabsChangeOnlyByTap()
    {
        // This route leads to the same controller as /walletEcologyTovScanPage.
        auto *stats = f.openRoute<WalletEcologyTovScanController>(u"/tovData"_s);
        QCOMPARE(stats->selectedTab(), 0);
        stats->selectTab(1);
        QCOMPARE(stats->selectedTab(), 1);
        // An index with no tab behind it is ignored and the selection stays at 1.
        stats->selectTab(5);
        QCOMPARE(stats->selectedTab(), 1);
    }
};

QTEST_MAIN(tst_NetSearchTovScan)
#include "tst_net_search_tov_scan.moc"
