// The cross-instance transfer through its route and real controller against
// the local chain: what the chain receives and settles, and the checks that
// stop a transfer (with the toast each shows). The outcomes it shares with
// the send page (an answer without a hash, a lost answer) are in
// tst_transaction_road.

#include "cross_node_fixture.h"

#include "app/notice_util.h"
#include "net/http_util.h"
#include "pages/wallet_home/wallet_home_controller.h"
#include "pages/wallet_transaction/success_send_controller.h"
#include "support/answer_watch.h"
#include "support/event_turns.h"
#include "support/look_ups.h"
#include "transfer/lost_answer_lookup.h"
#include "transfer/pending_polling.h"
#include "ui/common_utils.h"

#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class tst_CrossNode : public QObject
{
    Q_OBJECT

    CrossNodeFixture m_app;
    QList<GetTxListContent> m_announced;

    // Picks the row with this label start in one of the controller's lists.
    static int rowOf(QAbstractListModel *list, const QString &labelStart)
    {
        for (int i = 0; i < list->rowCount(); ++i)
            if (list->data(list->index(i), list->roleNames().key("labelText")).toString().startsWith(labelStart))
                return i;
        return -1;
    }

    // The page with the from instance, token and to instance chosen and the amount typed.
    WalletCrossCaseController *fill(const QString &from, const QString &token, const QString &to,
                                    const QString &amount)
    {
        return choose(m_app.openPage(), from, token, to, amount);
    }

    WalletCrossCaseController *choose(WalletCrossCaseController *cross, const QString &from, const QString &token,
                                      const QString &to, const QString &amount)
    {
        if (!cross)
            return nullptr;
        if (cross->tfCtrlComeLeft() != from) {
            cross->updateComeLeft(rowOf(cross->comeInstanceList(), from));
            if (!QTest::qWaitFor([&] { return cross->gasLoaded() && cross->comeTokenList()->rowCount() > 1; }, 10000))
                return nullptr;
        }
        cross->updateComeRight(rowOf(cross->comeTokenList(), token + u':'));
        cross->updateTargetLeft(rowOf(cross->targetInstanceList(), to));
        cross->setAmount(amount);
        return cross;
    }

    template<typename T>
    T *top() const
    {
        QObject *page = m_app.navigator->topPage();
        return page ? qobject_cast<T *>(page->property("controller").value<QObject *>()) : nullptr;
    }

    static Json bodyOf(const Json &broadcast)
    {
        const Json mail = JsonRecord::parse(broadcast["form"].value("mail", std::string()));
        return JsonRecord::parse(mail.value("body", std::string()));
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        NoticeUtil::addListener(EnumNoticeEventType::refreshTransListAfterSend, this, [this](const QVariant &row) {
            m_announced << row.value<GetTxListContent>();
        });
    }

    void init()
    {
        m_app.fund(10 * kCoin(), 1 * kCoin(), 5 * kCoin());
        m_app.f.chain.clearFaults();
        m_app.f.chain.admin(u"/admin/fixture"_s, {{"fees", Json::array()}});
        m_app.f.chain.admin(u"/admin/answers"_s, {{"endpoint", "tx.getGas"}, {"remove", true}});
        m_app.f.chain.admin(u"/admin/settlement"_s, {{"afterPolls", 0}});
        m_app.f.notifier.toasts.clear();
        m_app.f.passwordEntries.clear();
        m_app.f.passwordPrompts = 0;
        m_announced.clear();
        HttpUtil::setTimeout(30s);
    }

    static qint64 kCoin() { return CrossNodeFixture::kCoin; }

    void pageLoadsTheCurrentInstance()
    {
        WalletCrossCaseController *cross = m_app.openPage();
        QVERIFY(cross);
        QCOMPARE(cross->tfCtrlComeLeft(), u"TOVC"_s);
        QCOMPARE(cross->comeInstanceId(), u"1"_s);
        QCOMPARE(cross->comeTokenName(), u"TOVC"_s);
        QCOMPARE(cross->tfCtrlComeRight(), u"TOVC:10.0000"_s);
        // The from picker's rows: the chosen one tinted.
        const int chosen = rowOf(cross->comeTokenList(), u"TOVC:"_s);
        const auto *tokens = cross->comeTokenList();
        QCOMPARE(tokens->data(tokens->index(chosen), tokens->roleNames().key("isSelected")).toBool(), true);
        // The wallet's assets on the from instance, for the home to open one.
        QVERIFY(!cross->assetList().isEmpty());
        QCOMPARE(cross->assetList().first().symbol, u"TOVC"_s);
        QCOMPARE(cross->assetList().first().tokenBalance, u"10.0000"_s);
        QCOMPARE(cross->assetList().first().instanceId, qint64(1));
        // The home's icon table, as the row the list opens with expects it.
        QCOMPARE(cross->assetList().first().tokenImg, u"assets/images/tovc_icon.png"_s);
        // Its picture is compiled in, for the list the home opens with it.
        QVERIFY2(QFile::exists(u":/"_s + cross->assetList().first().tokenImg),
                 qPrintable(cross->assetList().first().tokenImg));
        QCOMPARE(cross->gasFeeText(), u"0.001000000 TOVC"_s);
        QCOMPARE(cross->targetInstanceList()->rowCount(), 1);   // not the from instance
        QCOMPARE(rowOf(cross->targetInstanceList(), u"TOVC"_s), -1);
        QVERIFY(cross->tfCtrlTargetLeft().isEmpty());
        QVERIFY(!cross->submitBtnValid());

        // The amount keeps its leading number only; typing never toasts
        // (what is wrong shows under the field, see amountSaysWhy).
        QSignalSpy changed(cross, &WalletCrossCaseController::tfCtrlCrossNumChanged);
        cross->setAmount(u"12.5.3x"_s);
        QCOMPARE(cross->tfCtrlCrossNum(), u"12.5"_s);
        QVERIFY(!changed.isEmpty());
        cross->setAmount(u"1.5.3x"_s);
        QCOMPARE(cross->tfCtrlCrossNum(), u"1.5"_s);
        cross->setAmount(u".5"_s);
        QCOMPARE(cross->tfCtrlCrossNum(), QString());
        QVERIFY(m_app.f.notifier.toasts.isEmpty());
        // Send all: the balance less the fee, with eight decimals.
        cross->clickAllSendBtn();
        QCOMPARE(cross->tfCtrlCrossNum(), u"9.99900000"_s);
        QVERIFY(!cross->submitBtnValid());   // no to instance yet
        cross->updateTargetLeft(rowOf(cross->targetInstanceList(), u"MUVO"_s));
        QVERIFY(cross->submitBtnValid());     // the to token is not needed
        QTRY_COMPARE(cross->tfCtrlTargetRight(), u"TOVC:1.0000"_s);
    }

    // Sent, announced, recorded; the chain takes it as a cross-instance
    // transfer and moves the value once it settles.
    void crossesAndSettles_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("to");
        QTest::addColumn<qint64>("fromInstance");
        QTest::addColumn<qint64>("toInstance");
        QTest::addColumn<qint64>("tokenId");
        QTest::addColumn<QString>("fromAfter");   // the token's balance on the from instance once settled
        QTest::addColumn<QString>("toAfter");
        // What the node answers for the fee after the password; 0: the chain's own.
        QTest::addColumn<qint64>("feeAtSubmit");
        QTest::newRow("native coin, 1 to 2") << "TOVC" << "TOVC" << "MUVO" << qint64(1) << qint64(2) << qint64(1)
                                             << "7.499" << "3.5" << qint64(0);
        QTest::newRow("token, 2 to 1") << "MUVO" << "MUVO" << "TOVC" << qint64(2) << qint64(1) << qint64(2)
                                       << "2.5" << "2.5" << qint64(0);
        // A lower fee asks nothing more of the user: the fee shown is signed,
        // and the chain takes any fee at or above its own.
        QTest::newRow("the node asks less than shown") << "TOVC" << "TOVC" << "MUVO" << qint64(1) << qint64(2)
                                                       << qint64(1) << "7.499" << "3.5" << qint64(1000);
    }

    void crossesAndSettles()
    {
        QFETCH(QString, from);
        QFETCH(QString, token);
        QFETCH(QString, to);
        QFETCH(qint64, fromInstance);
        QFETCH(qint64, toInstance);
        QFETCH(qint64, tokenId);
        QFETCH(QString, fromAfter);
        QFETCH(QString, toAfter);
        QFETCH(qint64, feeAtSubmit);

        const QString address = m_app.wallet.walletAddress;
        const qint64 height = [&] {
            auto f = Apis::getInstanceTxHeight(fromInstance, address, 1);
            return QTest::qWaitFor([&] { return f.isFinished(); }, 10000) ? f.result().value() : -1;
        }();
        const QString fromBefore = m_app.balance(fromInstance, token);
        const QString toBefore = m_app.balance(toInstance, token);
        const qsizetype records = m_app.records(tokenId);

        WalletCrossCaseController *cross = fill(from, token, to, u"2.5"_s);
        QVERIFY(cross);
        QVERIFY(cross->submitBtnValid());
        QTRY_VERIFY(cross->gasLoaded());
        const qint64 feeShown = qRound64(cross->gasFee() * 1e9);
        if (feeAtSubmit)
            m_app.f.chain.admin(u"/admin/answers"_s, {{"endpoint", "tx.getGas"}, {"answer", feeAtSubmit}});
        m_app.f.chain.clearRequests();
        m_app.f.chain.admin(u"/admin/settlement"_s, {{"afterPolls", 1}});
        m_app.f.passwordEntries << CoreFixture::kPassword;
        cross->submitAction();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.navigator->current(), u"/successSend"_s, 20000);
        QTRY_VERIFY(!m_app.f.busy.isBusy());
        QCOMPARE(m_app.f.passwordPrompts, 1);

        // Exactly one broadcast, under instance 0, of a cross-instance transfer out.
        const QList<Json> sent = m_app.broadcasts();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0]["form"].value("instance", std::string()), std::string("0"));
        const Json tx = bodyOf(sent[0]);
        QCOMPARE(tx.value("txType", 0), 13);
        QCOMPARE(tx.value("to", std::string()), std::string("TRANSFER_CROSS_OUT"));
        QCOMPARE(QString::fromStdString(tx.value("from", std::string())), address);
        QCOMPARE(tx.value("instance", qint64(0)), fromInstance);
        QCOMPARE(tx.value("token", qint64(0)), tokenId);
        QCOMPARE(tx.value("value", qint64(0)), 2500000000);
        QCOMPARE(tx.value("txHeight", qint64(0)), height + 1);   // counted on the native coin
        QCOMPARE(tx.value("gas", qint64(0)), feeShown);
        const Json context = JsonRecord::parse(tx.value("context", std::string()));
        QCOMPARE(context.value("referrerInstance", qint64(0)), fromInstance);
        QCOMPARE(context.value("crossToInstance", qint64(0)), toInstance);

        // One pending row, announced and handed to the result page.
        QCOMPARE(m_announced.size(), 1);
        const GetTxListContent &row = m_announced.first();
        QCOMPARE(row.status, std::optional<qint64>(-1));
        QCOMPARE(row.toAddress, std::optional<QString>(u"TRANSFER_CROSS_OUT"_s));
        QCOMPARE(row.amount, std::optional<double>(2.5));
        QCOMPARE(row.crossToInstance, std::optional<qint64>(fromInstance));
        QCOMPARE(row.instance, std::optional<qint64>(tokenId));   // the stored instance named like the token
        const QVariantMap arguments = m_app.navigator->topPage()->property("routeArguments").toMap();
        QCOMPARE(arguments.value(u"fromWalletCrossPage"_s).toBool(), true);
        QCOMPARE(arguments.value(u"txListContent"_s).value<GetTxListContent>().hash, row.hash);

        // The local record names the instance the coins came from.
        QCOMPARE(m_app.records(tokenId), records + 1);
        const WalletTransRecordEntity record
            = DBUtil::instance().findTransRecordByWalletAndToken(address, tokenId).value().first();
        QCOMPARE(record.tansType, qint64(2));
        QCOMPARE(record.instanceId, fromInstance);
        QCOMPARE(record.instanceName, from);
        QCOMPARE(record.hash, row.hash.value_or(QString()));

        // Pending: nothing moved yet; the first explorer lookup settles it.
        QCOMPARE(m_app.balance(toInstance, token), toBefore);
        auto lookup = Apis::txHashDetail(record.hash);
        QTRY_VERIFY(lookup.isFinished());
        QVERIFY(lookup.result().ok());
        QCOMPARE(lookup.result().value().status, std::optional<qint64>(1));
        QCOMPARE(m_app.balance(fromInstance, token), fromAfter);
        QCOMPARE(m_app.balance(toInstance, token), toAfter);
        QVERIFY(m_app.balance(fromInstance, token) != fromBefore);
    }

    // The amount field says why an amount cannot go, against the chosen
    // token's balance (less the fee for the native coin), and keeps submit
    // off; the fresh balances are checked again after the password.
    void amountSaysWhy_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("error");   // the key under the field; empty: none
        QTest::newRow("native coin within") << "TOVC" << "9.999" << "";
        QTest::newRow("native coin and the fee above") << "TOVC" << "10" << "amount_above_balance_with_fee";
        QTest::newRow("token, all of it") << "MUVO" << "5" << "";
        QTest::newRow("token above its balance") << "MUVO" << "5.000000001" << "amount_above_balance";
        QTest::newRow("zero") << "TOVC" << "0" << "send_amount_invalid";
        QTest::newRow("ten decimals") << "TOVC" << "0.0000000001" << "send_amount_invalid";
        QTest::newRow("65 digits") << "TOVC" << "1" + QString(64, u'0') << "amount_too_many_digits";
    }

    void amountSaysWhy()
    {
        QFETCH(QString, from);
        QFETCH(QString, amount);
        QFETCH(QString, error);
        const QString to = from == u"TOVC"_s ? u"MUVO"_s : u"TOVC"_s;
        WalletCrossCaseController *cross = fill(from, from, to, amount);
        QVERIFY(cross);
        QTRY_VERIFY_WITH_TIMEOUT(cross->gasLoaded(), 10000);
        QCOMPARE(cross->tfCtrlCrossNum(), amount);
        QCOMPARE(cross->amountErrorKey(), error);
        QCOMPARE(cross->submitBtnValid(), error.isEmpty());
    }

    // A balance the explorer writes in a form the wallet cannot read (a
    // decimal comma) is unknown: no amount is refused against it, and
    // submit stays off while it is.
    void unreadableBalanceRefusesNoAmount()
    {
        QVERIFY(m_app.f.fund(m_app.wallet.walletAddress, kCoin() / 4, 1, 1));   // 10.25 TOVC
        m_app.f.chain.fault(u"/api/v1/getUsedTokenBalanceDetail"_s, u"decimalComma"_s);
        WalletCrossCaseController *cross = fill(u"TOVC"_s, u"TOVC"_s, u"MUVO"_s, u"1"_s);
        QVERIFY(cross);
        QTRY_VERIFY_WITH_TIMEOUT(cross->gasLoaded(), 10000);
        QCOMPARE(cross->tfCtrlComeRight(), u"TOVC:--"_s);
        QCOMPARE(cross->amountErrorKey(), QString());
        QVERIFY(!cross->submitBtnValid());
    }

    // The to side never offers the from instance: choosing the chosen
    // target as the from instance drops the target, and the to picker
    // offers the instance left behind.
    void fromInstanceIsNoTarget()
    {
        // Below the 1 TOVC the MUVO side holds, with the fee.
        WalletCrossCaseController *cross = fill(u"TOVC"_s, u"TOVC"_s, u"MUVO"_s, u"0.5"_s);
        QVERIFY(cross);
        QTRY_COMPARE(cross->tfCtrlTargetRight(), u"TOVC:1.0000"_s);
        QVERIFY(cross->submitBtnValid());

        cross->updateComeLeft(rowOf(cross->comeInstanceList(), u"MUVO"_s));
        QCOMPARE(cross->tfCtrlComeLeft(), u"MUVO"_s);
        QVERIFY(cross->tfCtrlTargetLeft().isEmpty());
        QVERIFY(cross->targetInstanceId().isEmpty());
        QVERIFY(cross->tfCtrlTargetRight().isEmpty());
        QVERIFY(!cross->submitBtnValid());
        QAbstractListModel *targets = cross->targetInstanceList();
        QCOMPARE(targets->rowCount(), 1);
        QCOMPARE(rowOf(targets, u"MUVO"_s), -1);
        const int tovc = rowOf(targets, u"TOVC"_s);
        QVERIFY(tovc >= 0);
        QVERIFY(!targets->data(targets->index(tovc), targets->roleNames().key("isSelected")).toBool());

        cross->updateTargetLeft(tovc);
        QCOMPARE(cross->tfCtrlTargetLeft(), u"TOVC"_s);
        QVERIFY(targets->data(targets->index(tovc), targets->roleNames().key("isSelected")).toBool());
        QTRY_VERIFY2(cross->submitBtnValid(), qPrintable(cross->amountErrorKey()));
        QVERIFY(m_app.f.notifier.toasts.isEmpty());
    }

    // "transaction_list" after a transfer opened from the wallet home: the
    // home opens the transfer list of the screen's own token row that the
    // pending row names (by the instance named like the token), on the
    // instance the coins left, with the pending row to follow.
    void homeOpensTheTransferList_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("to");
        QTest::addColumn<qint64>("fromInstance");
        QTest::addColumn<qint64>("tokenInstance");
        QTest::addColumn<QString>("balance");
        QTest::newRow("native coin, 1 to 2") << "TOVC" << "TOVC" << "MUVO" << qint64(1) << qint64(1) << "10.0000";
        QTest::newRow("token, 2 to 1") << "MUVO" << "MUVO" << "TOVC" << qint64(2) << qint64(2) << "5.0000";
    }

    void homeOpensTheTransferList()
    {
        QFETCH(QString, from);
        QFETCH(QString, token);
        QFETCH(QString, to);
        QFETCH(qint64, fromInstance);
        QFETCH(qint64, tokenInstance);
        QFETCH(QString, balance);

        QVERIFY(m_app.navigator->replaceAll(u"/mainHome"_s));
        PageFixture::settle();
        auto *home = m_app.f.registry.find<WalletHomeController>();
        QVERIFY(home);
        home->crossInstance();
        auto *cross = top<WalletCrossCaseController>();
        QVERIFY(cross);
        QVERIFY(QTest::qWaitFor([&] { return cross->gasLoaded() && !cross->comeTokenName().isEmpty(); }, 10000));
        QVERIFY(choose(cross, from, token, to, u"0.5"_s));
        m_app.f.passwordEntries << CoreFixture::kPassword;
        cross->submitAction();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.navigator->current(), u"/successSend"_s, 20000);
        auto *result = top<SuccessSendController>();
        QVERIFY(result);
        const QString hash = result->hash();
        result->mainAction();

        QTRY_COMPARE(m_app.navigator->stack(), (QStringList{u"/mainHome"_s, u"/walletTransaction"_s}));
        const QVariantMap arguments = m_app.navigator->arguments();
        const WalletListItem model = WalletListItem::fromVariantMap(arguments.value(u"model"_s).toMap());
        QCOMPARE(model.symbol, token);
        QCOMPARE(model.instanceId, tokenInstance);
        QCOMPARE(model.tokenBalance, balance);   // as the screen loaded it, on the from instance
        QCOMPARE(arguments.value(u"confirmingTxItem"_s).value<GetTxListContent>().hash, std::optional<QString>(hash));
        QCOMPARE(arguments.value(u"fromWalletMainPage"_s).toBool(), true);
        QCOMPARE(arguments.value(u"fromWalletCrossPage"_s).toBool(), true);
        QCOMPARE(arguments.value(u"instanceId"_s).toLongLong(), fromInstance);
    }

    // Each check that stops a transfer, with its toast; none leaves a
    // record, an announcement, the result page or the overlay behind.
    void checkToasts_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("fault");        // "endpoint kind", applied after the page loaded
        QTest::addColumn<QList<qint64>>("fresh");  // balances the chain holds at submit: TOVC 1, TOVC 2, MUVO 2
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<int>("broadcasts");

        const QList<qint64> same;
        const qint64 c = kCoin();
        // Before the password.
        QTest::newRow("amount 0") << "TOVC" << "TOVC" << "MUVO" << "0" << "" << same << "send_amount_invalid" << 0 << 0;
        QTest::newRow("ten decimals") << "TOVC" << "TOVC" << "MUVO" << "0.0000000001" << "" << same
                                      << "send_amount_invalid" << 0 << 0;
        // After the password, on the fresh balances.
        QTest::newRow("no balances") << "TOVC" << "TOVC" << "MUVO" << "1" << "/api/v1/getUsedTokenBalanceDetail refuse"
                                     << same << "tovc_not_enough_web" << 1 << 0;
        QTest::newRow("token gone") << "MUVO" << "MUVO" << "TOVC" << "1" << "" << QList<qint64>{10 * c, 1 * c, 0}
                                    << "token_than_hint" << 1 << 0;
        QTest::newRow("more than the token") << "MUVO" << "MUVO" << "TOVC" << "3" << ""
                                             << QList<qint64>{10 * c, 1 * c, 2 * c} << "cross_amount_than_hint" << 1 << 0;
        QTest::newRow("native coin: amount and fee") << "TOVC" << "TOVC" << "MUVO" << "5" << ""
                                                     << QList<qint64>{5 * c, 1 * c, 5 * c} << "tovc_not_enough" << 1 << 0;
        QTest::newRow("token: no native coin for the fee") << "MUVO" << "MUVO" << "TOVC" << "1" << ""
                                                           << QList<qint64>{10 * c, 0, 5 * c} << "tovc_not_enough" << 1 << 0;
        // The fee rose after the page showed it: nothing is signed, the page
        // shows the new fee for the user to confirm again.
        QTest::newRow("the chain's fee raised") << "TOVC" << "TOVC" << "MUVO" << "1" << "fee 4000000000" << same
                                                << "fee_changed_confirm_again 4.0" << 1 << 0;
        QTest::newRow("the node answers a higher fee") << "MUVO" << "MUVO" << "TOVC" << "1"
                                                       << "answer 4000000000" << same
                                                       << "fee_changed_confirm_again 4.0" << 1 << 0;
    }

    void checkToasts()
    {
        QFETCH(QString, from);
        QFETCH(QString, token);
        QFETCH(QString, to);
        QFETCH(QString, amount);
        QFETCH(QString, fault);
        QFETCH(QList<qint64>, fresh);
        QFETCH(QString, toast);   // the key, then the values its template takes
        QFETCH(int, prompts);
        QFETCH(int, broadcasts);

        WalletCrossCaseController *cross = fill(from, token, to, amount);
        QVERIFY(cross);
        if (cross->tfCtrlCrossNum() != amount)   // typing keeps what is typed here
            QFAIL(qPrintable(u"amount became "_s + cross->tfCtrlCrossNum()));
        const qsizetype records = m_app.records(1) + m_app.records(2);
        if (!fresh.isEmpty())
            m_app.fund(fresh[0], fresh[1], fresh[2]);
        QTRY_VERIFY(cross->gasLoaded());
        const QString feeShown = cross->gasFeeText();
        QString feeNow = feeShown;
        if (!fault.isEmpty()) {
            const QStringList parts = fault.split(u' ');
            const qint64 gas = parts[1].toLongLong();
            if (parts[0] == u"fee"_s)   // the chain's own fee on the from instance
                m_app.f.chain.admin(u"/admin/fixture"_s,
                                    {{"fees", Json::array({{{"instance", cross->comeInstanceId().toLongLong()},
                                                             {"gas", gas}}})}});
            else if (parts[0] == u"answer"_s)   // a node that answers more than the chain asks
                m_app.f.chain.admin(u"/admin/answers"_s, {{"endpoint", "tx.getGas"}, {"answer", gas}});
            else
                m_app.f.chain.fault(parts[0], parts[1]);
            if (parts[0] == u"fee"_s || parts[0] == u"answer"_s)
                feeNow = CommonUtils::formatNum(9, gas / 1e9) + u" TOVC"_s;
        }
        m_app.f.chain.clearRequests();
        m_app.f.passwordEntries << CoreFixture::kPassword;
        cross->submitAction();
        QStringList toastParts = toast.split(u' ');
        const QString key = toastParts.takeFirst();
        const QString shown = Translator::instance().translate(key, QVariantList(toastParts.cbegin(), toastParts.cend()));
        QTRY_VERIFY_WITH_TIMEOUT(m_app.f.notifier.toasts.contains(shown), 10000);
        QTRY_VERIFY(!m_app.f.busy.isBusy());
        // The page now shows the fee the node asks.
        QCOMPARE(cross->gasFeeText(), feeNow);
        QCOMPARE(m_app.f.passwordPrompts, prompts);
        QCOMPARE(m_app.broadcasts().size(), broadcasts);
        QCOMPARE(m_app.records(1) + m_app.records(2), records);
        // The outcome has been shown (its toast is there); nothing it set off
        // opened another screen.
        EventTurns::deliver();
        QVERIFY(m_announced.isEmpty());
        QCOMPARE(m_app.navigator->current(), u"/crossNode"_s);
    }

    // Submit checks run in their order on the fresh balances: the token
    // first, then its amount, then (with the fee shown) the coin that pays
    // the fee; the fee is asked again only after them. Several fail here;
    // the first one speaks.
    void checksInTheirOrder_data()
    {
        QTest::addColumn<QList<qint64>>("fresh");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QStringList>("asked");   // what the road asked the chain after the password
        const qint64 c = kCoin();
        const QStringList balancesOnly{u"/api/v1/getUsedTokenBalanceDetail"_s};
        QTest::newRow("token gone, no coin for the fee either") << QList<qint64>{10 * c, 1000, 0} << "1"
                                                                << "token_than_hint" << balancesOnly;
        QTest::newRow("above the token, no coin for the fee") << QList<qint64>{10 * c, 0, 2 * c} << "3"
                                                              << "cross_amount_than_hint" << balancesOnly;
        // The fee shown is the one that would be signed: what cannot pay it
        // is refused before the node is asked again.
        QTest::newRow("the fee shown") << QList<qint64>{10 * c, 1000, 5 * c} << "1" << "tovc_not_enough"
                                       << balancesOnly;
    }

    void checksInTheirOrder()
    {
        QFETCH(QList<qint64>, fresh);
        QFETCH(QString, amount);
        QFETCH(QString, toast);
        QFETCH(QStringList, asked);
        WalletCrossCaseController *cross = fill(u"MUVO"_s, u"MUVO"_s, u"TOVC"_s, amount);
        QVERIFY(cross);
        QTRY_VERIFY(!cross->tfCtrlTargetRight().isEmpty());   // the page's own loads are in
        m_app.fund(fresh[0], fresh[1], fresh[2]);
        m_app.f.chain.clearRequests();
        m_app.f.passwordEntries << CoreFixture::kPassword;
        cross->submitAction();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.f.notifier.toasts, QStringList{CrossNodeFixture::text(qPrintable(toast))}, 10000);
        QTRY_VERIFY(!m_app.f.busy.isBusy());
        QStringList paths;
        for (const Json &request : m_app.f.chain.requests()) {
            const QString target = QString::fromStdString(request.value("target", std::string()));
            const QUrlQuery query(QUrl(target).query());
            paths << (query.hasQueryItem(u"module"_s) ? query.queryItemValue(u"module"_s) + u'.' + query.queryItemValue(u"method"_s)
                                                     : QUrl(target).path());
        }
        QCOMPARE(paths, asked);
    }

    // The fee shown on the page never came: submit fetches it and shows
    // it, signing nothing; the next submit signs that fee.
    void feeNotLoadedIsShownBeforeSigning()
    {
        m_app.f.chain.fault(u"tx.getGas"_s, u"refuse"_s, {{"times", 1}});
        AnswerWatch answers;
        QVERIFY(m_app.navigator->replaceAll(u"/crossNode"_s));
        auto *cross = qobject_cast<WalletCrossCaseController *>(
            m_app.navigator->topPage()->property("controller").value<QObject *>());
        QVERIFY(cross);
        QTRY_VERIFY_WITH_TIMEOUT(cross->comeTokenName() == u"TOVC"_s, 10000);
        QVERIFY(answers.waitFor(u"tx.getGas"_s));   // the refusal is in
        QVERIFY(!cross->gasLoaded());
        cross->updateTargetLeft(rowOf(cross->targetInstanceList(), u"MUVO"_s));
        cross->setAmount(u"1"_s);
        m_app.f.chain.clearRequests();
        m_app.f.passwordEntries << CoreFixture::kPassword;
        cross->submitAction();
        const QString told = Translator::instance().translate(u"fee_changed_confirm_again"_s, {u"0.001"_s});
        QTRY_COMPARE_WITH_TIMEOUT(m_app.f.notifier.toasts, QStringList{told}, 20000);
        QTRY_VERIFY(!m_app.f.busy.isBusy());
        QVERIFY(m_app.broadcasts().isEmpty());
        QCOMPARE(cross->gasFeeText(), u"0.001000000 TOVC"_s);
        QVERIFY(cross->gasLoaded());
        m_app.f.passwordEntries << CoreFixture::kPassword;
        cross->submitAction();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.navigator->current(), u"/successSend"_s, 20000);
        QCOMPARE(m_app.broadcasts().size(), 1);
        QCOMPARE(bodyOf(m_app.broadcasts().constFirst()).value("gas", qint64(0)), 1000000);
    }

    // The fresh balances are read by token id: a token the chain now names
    // otherwise is still the one chosen on the page.
    void freshBalancesByTokenId()
    {
        WalletCrossCaseController *cross = fill(u"MUVO"_s, u"MUVO"_s, u"TOVC"_s, u"1"_s);
        QVERIFY(cross);
        m_app.f.chain.admin(u"/admin/fixture"_s, {{"tokens", Json::array({{{"id", 1}, {"symbol", "TOVC"}},
                                                                          {{"id", 2}, {"symbol", "XMUV"}}})}});
        m_app.f.passwordEntries << CoreFixture::kPassword;
        cross->submitAction();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.navigator->current(), u"/successSend"_s, 20000);
        QVERIFY(m_app.f.notifier.toasts.isEmpty());
        m_app.f.chain.admin(u"/admin/fixture"_s, {{"tokens", Json::array({{{"id", 1}, {"symbol", "TOVC"}},
                                                                          {{"id", 2}, {"symbol", "MUVO"}}})}});
    }

    // A move the node refused, which it took all the same or not: the
    // wallet keeps it. The same move from a form opened anew sends that
    // very mail again (not taken) or finds it on its way (taken): the chain
    // holds one move, and no second password is asked.
    void refusedMoveSentAgainFromAFormOpenedAnew_data()
    {
        QTest::addColumn<bool>("taken");
        QTest::newRow("refused, not taken") << false;
        QTest::newRow("refused, taken all the same") << true;
    }
    void refusedMoveSentAgainFromAFormOpenedAnew()
    {
        QFETCH(bool, taken);
        // Each row a move of its own: the same move would find the other row's kept one.
        const QString amount = taken ? u"0.38"_s : u"0.37"_s;
        WalletCrossCaseController *cross = fill(u"TOVC"_s, u"TOVC"_s, u"MUVO"_s, amount);
        QVERIFY(cross);
        const qsizetype before = m_app.records(1);
        const qint64 held = m_app.f.chain.adminGet(u"/admin/state"_s).value("transactions", qint64(-1));
        const QString broadcast = u"/broadcast/mail/tx/v2"_s;
        m_app.f.chain.fault(broadcast, u"refuse"_s, {{"times", 1}, {"taken", taken}});
        m_app.f.chain.clearRequests();
        m_app.f.passwordEntries << CoreFixture::kPassword;
        cross->submitAction();
        QTRY_VERIFY_WITH_TIMEOUT(m_app.f.passwordEntries.isEmpty() && !m_app.f.busy.isBusy(), 20000);
        EventTurns::deliver();
        QCOMPARE(m_app.navigator->current(), u"/crossNode"_s);
        QCOMPARE(m_app.records(1), before + 1);
        const QList<Json> first = m_app.broadcasts();
        QCOMPARE(first.size(), 1);
        const Json keptBody = bodyOf(first[0]);

        cross = fill(u"TOVC"_s, u"TOVC"_s, u"MUVO"_s, amount);
        QVERIFY(cross);
        m_app.f.notifier.toasts.clear();
        m_app.f.chain.clearRequests();
        cross->submitAction();
        QTRY_VERIFY_WITH_TIMEOUT(!m_app.f.busy.isBusy(), 20000);
        EventTurns::deliver();
        QCOMPARE(m_app.f.passwordPrompts, 1);
        const QString told = CrossNodeFixture::text(taken ? "transaction_on_its_way" : "transaction_sent_again");
        QVERIFY2(m_app.f.notifier.toasts.contains(told), qPrintable(m_app.f.notifier.toasts.join(u", "_s)));
        for (const Json &again : m_app.broadcasts())
            QCOMPARE(QString::fromStdString(bodyOf(again).dump()), QString::fromStdString(keptBody.dump()));
        QCOMPARE(m_app.records(1), before + 1);
        QCOMPARE(m_app.f.chain.adminGet(u"/admin/state"_s).value("transactions", qint64(-1)), held + 1);
    }
};

QTEST_GUILESS_MAIN(tst_CrossNode)
#include "tst_cross_node.moc"
