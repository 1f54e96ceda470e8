// The wallet home against the local chain: the token rows with their fiat
// values, a reload after a send, overtaken reloads, failed fetches shown as
// unknown, and the instance picker and token search around it.

#include "home_fixture.h"

#include "app/string_res.h"
#include "support/answer_watch.h"
#include "net/apis.h"
#include "pages/wallet_home/coin_search_controller.h"
#include "pages/wallet_home/node_search_controller.h"
#include "pages/wallet_home/wallet_home_controller.h"
#include "pages/wallet_home/wallet_select_controller.h"
#include "core/sign/chain_sign.h"

#include <QSignalSpy>

class tst_WalletHome : public QObject
{
    Q_OBJECT

    HomeWorld m_world;
    PageFixture &f = m_world.f;
    int m_serial = 100;   // the chain keeps its balances: each data row takes new addresses

    // The home opened on the stored selection; waits for its first rows.
    WalletHomeController *openHome()
    {
        auto *home = f.open<WalletHomeController>();
        if (home && !QTest::qWaitFor([home] { return home->isLoaded(); }, 10000))
            return nullptr;
        return home;
    }

    static const WalletListItem *row(const WalletHomeController *home, const QString &symbol)
    {
        for (const WalletListItem &item : home->assets())
            if (item.symbol == symbol)
                return &item;
        return nullptr;
    }

    // What the token's row shows under a role.
    static QString shown(const WalletHomeController *home, const QString &symbol, const QByteArray &role)
    {
        const auto &rows = home->assetRows();
        for (int i = 0; i < rows.count(); ++i)
            if (rows.at(i).symbol == symbol)
                return rows.shown(i, role).toString();
        return u"(no row)"_s;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_world.start(&error), qPrintable(error));
    }

    void init() { m_world.reset(); }

    void showsTokenRowsWithFiatValues()
    {
        const CreateWalletEntity wallet = m_world.addWallet(1, u"Default"_s, true);
        m_world.fund(wallet.walletAddress, 10 * kCoin);
        m_world.fund(wallet.walletAddress, 3 * kCoin, 1, 2);
        auto *home = openHome();
        QVERIFY(home);
        QCOMPARE(home->walletName(), u"Wallet 1"_s);
        QCOMPARE(home->currentSymbol(), u"TOVC"_s);
        const WalletListItem *tovc = row(home, u"TOVC"_s);
        QVERIFY(tovc);
        QCOMPARE(tovc->tokenBalance, u"10.0000"_s);
        QCOMPARE(tovc->instanceId, qint64(1));
        QCOMPARE(tovc->tokenImg, u"assets/images/tovc_icon.png"_s);
        QCOMPARE(tovc->price, 5.0);   // 10 TOVC at 0.5 USD
        QCOMPARE(shown(home, u"TOVC"_s, "fiatText"), u"$5.00"_s);
        QCOMPARE(shown(home, u"TOVC"_s, "balanceText"), u"10.0000"_s);
        QCOMPARE(shown(home, u"TOVC"_s, "iconPath"), u"assets/images/tovc_icon.png"_s);
        const WalletListItem *muvo = row(home, u"MUVO"_s);
        QVERIFY(muvo);
        QCOMPARE(muvo->instanceId, qint64(2));
        QCOMPARE(muvo->price, 6.0);   // 3 MUVO at 2 USD
        QCOMPARE(home->totalText(), u"$11.00"_s);
        // The eye hides every row's texts; the rows tell their views.
        QSignalSpy changed(&home->assetRows(), &QAbstractItemModel::dataChanged);
        home->changeSensitive();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(shown(home, u"MUVO"_s, "balanceText"), u"*****"_s);
        QCOMPARE(shown(home, u"MUVO"_s, "fiatText"), u"*****"_s);
        QCOMPARE(shown(home, u"MUVO"_s, "symbolText"), u"MUVO"_s);
        home->changeSensitive();
        QCOMPARE(shown(home, u"MUVO"_s, "fiatText"), u"$6.00"_s);
        // The reload keeps the price list the other screens read.
        QCOMPARE(GlobalLists::allInstancePriceList().size(), qsizetype(2));
        QCOMPARE(GlobalDefine::selectedWalletId(), wallet.id);
    }

    void hidingAndTheWatchSuffix()
    {
        m_world.addWallet(2, u"Default"_s, true, 0);
        auto *home = openHome();
        QVERIFY(home);
        QCOMPARE(home->walletName(), u"Wallet 2 [Watch]"_s);
        QCOMPARE(home->shortAddress(), addressNo(2).left(9) + u"..."_s + addressNo(2).right(9));
        QSignalSpy changed(home, &WalletHomeController::isSensitiveChanged);
        home->changeSensitive();
        QVERIFY(home->isSensitive());
        home->changeSensitive();
        QVERIFY(!home->isSensitive());
        QCOMPARE(changed.count(), 2);
        home->handleScroll(200, 56);
        QCOMPARE(home->headerOpacity(), 1.0);
        home->handleScroll(0, 56);
        QCOMPARE(home->headerOpacity(), 0.0);
    }

    // The send road announces a broadcast transfer; the home reloads its balances.
    void refreshesAfterASend()
    {
        const TestWallet alice = TestWallet::alice();
        CreateWalletEntity wallet;
        wallet.name = u"Alice"_s;
        wallet.walletAddress = alice.address;
        QVERIFY(DBUtil::instance().addWalletInGroup(wallet, u"Default"_s, true, u"1"_s).value());
        m_world.fund(alice.address, 10 * kCoin);
        auto *home = openHome();
        QVERIFY(home);
        QCOMPARE(row(home, u"TOVC"_s)->tokenBalance, u"10.0000"_s);

        // 2 TOVC out, as the transaction road sends it.
        const QString mail = ChainSign::signTxSendToken(alice.address, BigInteger(1000000), alice.privateKeyHex, 1,
                                                        QDateTime::currentDateTime(), BigInteger(2 * kCoin),
                                                        addressNo(9), 1, 1);
        auto sent = Apis::broadcastMailTx(1, mail);
        QTRY_VERIFY_WITH_TIMEOUT(sent.isFinished(), 15000);
        QVERIFY(sent.result().ok() && sent.result().value().isAccepted());
        f.chain.admin(u"/admin/advance"_s, {{"blocks", 1}});

        NoticeUtil::send(EnumNoticeEventType::refreshTransListAfterSend,
                         QVariantMap{{u"hash"_s, *sent.result().value().hash}});
        QTRY_COMPARE_WITH_TIMEOUT(row(home, u"TOVC"_s)->tokenBalance, u"7.9990"_s, 10000);
        QCOMPARE(home->totalText(), u"$3.99"_s);   // 7.999 x 0.5, cut to cents
    }

    // A send page that closes with its pending row opens the native coin's
    // transfer list; closing with nothing reloads.
    void afterTheSendPage()
    {
        m_world.addWallet(3, u"Default"_s, true);
        m_world.fund(addressNo(3), kCoin);
        auto *home = openHome();
        QVERIFY(home);
        f.chain.clearRequests();
        home->afterSend(QVariant());
        QTRY_VERIFY_WITH_TIMEOUT(f.chain.requests().size() >= 2, 10000);   // prices and balances again
    }

    // The scan icon opens the scanner; an address it reads (also from a
    // receive link) opens the send page with it as the receiver.
    void scanOpensTheSendPage_data()
    {
        QTest::addColumn<QString>("scanned");
        QTest::addColumn<QString>("receiver");   // empty: refused, no send page
        const QString bob = addressNo(8);
        QTest::newRow("an address") << bob << bob;
        QTest::newRow("a receive link")
            << u"https://share.invalid/redirect?target=download&from=receive&walletAddress="_s + bob
                   + u"&instanceId=1"_s
            << bob;
        QTest::newRow("not an address") << u"hello"_s << QString();
    }

    void scanOpensTheSendPage()
    {
        QFETCH(QString, scanned);
        QFETCH(QString, receiver);
        m_world.addWallet(4, u"Default"_s, true);
        auto *home = openHome();
        QVERIFY(home);
        // Some screen stands beneath, as the main page does in the app: the
        // navigator never closes its first route.
        QVERIFY(f.navigator().replaceAll(u"/language"_s));
        home->openScan();
        QCOMPARE(f.navigator().current(), u"/scanner"_s);
        f.navigator().back(scanned);
        if (receiver.isEmpty()) {
            QTRY_COMPARE(f.notifier.toasts, QStringList{StringRes::address_format_incorrect()});
            QCOMPARE(f.navigator().current(), u"/language"_s);
            return;
        }
        QTRY_COMPARE(f.navigator().current(), u"/walletSend"_s);
        QCOMPARE(f.navigator().arguments().value(u"address"_s).toString(), receiver);
        QVERIFY(f.navigator().arguments().value(u"fromWalletMainPage"_s).toBool());
        f.navigator().backUntil([](const QString &route) { return route == u"/language"_s; });
        PageFixture::settle();
    }

    // An overtaken reload (another wallet, another instance) drops its answer.
    void staleReloadIsDropped_data()
    {
        QTest::addColumn<QString>("slowEndpoint");
        QTest::addColumn<bool>("switchInstance");

        QTest::newRow("wallet switch, slow prices") << u"/api/v1/getPrice"_s << false;
        QTest::newRow("wallet switch, slow balances") << u"/api/v1/getUsedTokenBalanceDetail"_s << false;
        QTest::newRow("instance switch, slow balances") << u"/api/v1/getUsedTokenBalanceDetail"_s << true;
    }

    void staleReloadIsDropped()
    {
        QFETCH(QString, slowEndpoint);
        QFETCH(bool, switchInstance);

        const CreateWalletEntity first = m_world.addWallet(++m_serial, u"Default"_s, true);
        const CreateWalletEntity second = m_world.addWallet(++m_serial);
        m_world.fund(first.walletAddress, 40 * kCoin);
        m_world.fund(second.walletAddress, 50 * kCoin);
        m_world.fund(first.walletAddress, 60 * kCoin, 2, 2);

        f.chain.fault(slowEndpoint, u"delay"_s, {{"delayMs", 1500}, {"times", 1}});
        AnswerWatch answers;
        auto *home = f.open<WalletHomeController>();   // its reload waits on the slow answer
        QTRY_VERIFY(m_world.asked(slowEndpoint));
        if (switchInstance) {
            QVERIFY(DBUtil::instance().updateInstanceIsSelectedExceptId(2));
        } else {
            QVERIFY(DBUtil::instance().selectWalletById(second.id));
        }
        NoticeUtil::send(EnumNoticeEventType::walletPageShow);
        const QString expected = switchInstance ? u"60.0000"_s : u"50.0000"_s;
        const QString symbol = switchInstance ? u"MUVO"_s : u"TOVC"_s;
        QTRY_VERIFY_WITH_TIMEOUT(row(home, symbol) && row(home, symbol)->tokenBalance == expected, 10000);
        // The slow answer (the first wallet in the first instance) comes later and is dropped.
        QVERIFY(answers.waitFor(slowEndpoint, 2));
        QVERIFY(row(home, symbol));
        QCOMPARE(row(home, symbol)->tokenBalance, expected);
        QCOMPARE(home->currentSymbol(), switchInstance ? u"MUVO"_s : u"TOVC"_s);
    }

    // A failed fetch leaves its values unknown: "--", never 0. So does a
    // balance the explorer writes in a form the wallet cannot read (a
    // decimal comma): its row and the total, never the last values.
    void failedFetchShowsUnknown_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("rowFiat");
        QTest::addColumn<QString>("rowBalance");
        QTest::addColumn<bool>("balancesKnown");

        QTest::newRow("prices") << u"/api/v1/getPrice"_s << u"http500"_s << u"--"_s << u"--"_s << u"8.5000"_s << true;
        QTest::newRow("balances") << u"/api/v1/getUsedTokenBalanceDetail"_s << u"http500"_s << u"--"_s << u"--"_s
                                  << u"--"_s << false;
        QTest::newRow("unreadable balance") << u"/api/v1/getUsedTokenBalanceDetail"_s << u"decimalComma"_s << u"--"_s
                                            << u"--"_s << u"--"_s << true;
    }

    void failedFetchShowsUnknown()
    {
        QFETCH(QString, endpoint);
        QFETCH(QString, fault);
        QFETCH(QString, total);
        QFETCH(QString, rowFiat);
        QFETCH(QString, rowBalance);
        QFETCH(bool, balancesKnown);

        const CreateWalletEntity wallet = m_world.addWallet(++m_serial, u"Default"_s, true);
        m_world.fund(wallet.walletAddress, 8 * kCoin + kCoin / 2);
        auto *home = openHome();
        QVERIFY(home);
        QCOMPARE(home->totalText(), u"$4.25"_s);

        f.chain.fault(endpoint, fault);
        QSignalSpy finished(home, &WalletHomeController::refreshFinished);
        home->refreshDataAction();
        QVERIFY(finished.wait(10000));
        QCOMPARE(home->totalText(), total);
        QCOMPARE(home->balancesKnown(), balancesKnown);
        QVERIFY(row(home, u"TOVC"_s));   // this wallet's rows stay on screen
        QCOMPARE(shown(home, u"TOVC"_s, "fiatText"), rowFiat);
        QCOMPARE(shown(home, u"TOVC"_s, "balanceText"), rowBalance);

        f.chain.clearFaults();
        home->refreshDataAction();
        QVERIFY(finished.wait(10000));
        QCOMPARE(home->totalText(), u"$4.25"_s);
    }

    // A wallet whose address is only an imported file's claim holds nothing
    // the wallet can show as its own: the home and the switcher's card show
    // no balance and count no fiat total for it until its unlock derives
    // that address, and never once the unlock said the address is another's.
    void claimedAddressHoldsNothingShown_data()
    {
        QTest::addColumn<bool>("imported");
        QTest::addColumn<bool>("claimsAnother");   // the file names a rich address not its own
        QTest::addColumn<bool>("unlocked");        // the home's unlock ran before the look
        QTest::addColumn<QString>("balance");      // the TOVC row; "(no row)" when none
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("card");         // the switcher card's amount

        QTest::newRow("made here") << false << false << false << u"10.0000"_s << u"$5.00"_s << u"10.0000"_s;
        QTest::newRow("imported, its own address, not yet unlocked")
                << true << false << false << u"(no row)"_s << u"--"_s << u"--"_s;
        QTest::newRow("imported, its own address, unlocked")
                << true << false << true << u"10.0000"_s << u"$5.00"_s << u"10.0000"_s;
        QTest::newRow("imported, the file claims a rich address")
                << true << true << false << u"(no row)"_s << u"--"_s << u"--"_s;
        QTest::newRow("imported, the unlock said the address is another's")
                << true << true << true << u"(no row)"_s << u"--"_s << u"--"_s;
    }

    void claimedAddressHoldsNothingShown()
    {
        QFETCH(bool, imported);
        QFETCH(bool, claimsAnother);
        QFETCH(bool, unlocked);
        QFETCH(QString, balance);
        QFETCH(QString, total);
        QFETCH(QString, card);

        const QString rich = addressNo(++m_serial);
        const CreateWalletEntity wallet =
                f.addWallet({.name = u"Gift"_s, .imported = imported, .claimed = claimsAnother ? rich : QString()});
        m_world.fund(wallet.walletAddress, 10 * kCoin);
        // A watched wallet beside it: its card tells when the switcher's balances are in.
        const CreateWalletEntity watched = m_world.addWallet(++m_serial, u"Default"_s, false, 0);
        m_world.fund(watched.walletAddress, 1 * kCoin);

        auto *home = openHome();
        QVERIFY(home);
        if (unlocked) {
            f.failureDialogs.clear();
            f.passwordEntries << CoreFixture::kPassword;
            QSignalSpy finished(home, &WalletHomeController::refreshFinished);
            home->unlockAddress();
            if (claimsAnother) {
                QTRY_COMPARE_WITH_TIMEOUT(f.failureDialogs.size(), 1, 20000);
                home->refreshDataAction();
            }
            QVERIFY(finished.wait(20000));
            QCOMPARE(home->addressShown(), !claimsAnother);
        }
        QCOMPARE(shown(home, u"TOVC"_s, "balanceText"), balance);
        QCOMPARE(home->totalText(), total);

        auto *switcher = f.open<WalletSelectController>({{u"isFromMine"_s, false}});
        QVERIFY(switcher);
        switcher->prepareSheet();
        const auto cardOf = [switcher](qint64 id) {
            for (const WalletCardRow &row : switcher->cardsOf(0))
                if (row.id == id)
                    return row;
            return WalletCardRow{};
        };
        QTRY_VERIFY_WITH_TIMEOUT(cardOf(watched.id).known, 10000);
        QCOMPARE(cardOf(wallet.id).amountText, card);
    }

    void instancePicker()
    {
        m_world.addWallet(7, u"Default"_s, true);
        auto *picker = f.open<NodeSearchController>();
        QCOMPARE(picker->shown().size(), qsizetype(2));
        QCOMPARE(picker->selectIndex(), 0);
        picker->setSearchText(u"  muvo "_s);
        QCOMPARE(picker->shown().size(), qsizetype(1));
        QCOMPARE(picker->shownRows().shown(0, "symbolText").toString(), u"MUVO"_s);
        QCOMPARE(picker->selectIndex(), 0);   // the highlight keeps its position
        picker->setSearchText(u"   "_s);
        QCOMPARE(picker->shown().size(), qsizetype(2));
        NoticeLog log;
        picker->changeSelectIndex(1);
        QCOMPARE(Session::instance()->instanceId(), qint64(2));
        QCOMPARE(DBUtil::instance().getCurrentInstance()->first().symbol, u"MUVO"_s);
        f.clock.advance(NodeSearchController::PickNoticeDelayMs);
        QTRY_COMPARE(log.entries, QStringList{u"EnumNoticeEventType.walletPageShow"_s});
    }

    void tokenSearch()
    {
        // The list loads under the loading view, which goes once it is there.
        auto *search = f.open<CoinSearchController>();
        QVERIFY(f.loadingView.isBusy());
        QTRY_COMPARE_WITH_TIMEOUT(search->shown().size(), qsizetype(3), 10000);
        QVERIFY(!f.loadingView.isBusy());
        search->setSearchText(u"tov"_s);
        QCOMPARE(search->shown().size(), qsizetype(1));
        QCOMPARE(search->shown().first().symbol.value(), u"TOVC"_s);
        QCOMPARE(search->shownRows().shown(0, "symbolText").toString(), u"TOVC"_s);
        QCOMPARE(search->shownRows().shown(0, "iconPath").toString(), u"assets/images/tovc_icon.png"_s);
        search->setSearchText(u"  "_s);
        QCOMPARE(search->shown().size(), qsizetype(3));
    }
};

QTEST_MAIN(tst_WalletHome)

#include "tst_wallet_home.moc"
