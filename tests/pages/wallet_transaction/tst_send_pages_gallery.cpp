// The send road on the real pages at the window's opening size against the
// local chain, driven as a user does (typing, tapping, the password dialog
// of the application's shell), with each screen photographed and checked:
// no text or picture leaves the window, overlaps another or is cut.

#include "pages/page_fixture.h"

#include "app/translator.h"
#include "state/global_lists.h"

#include "pages/wallet_transaction/send_controller.h"
#include "pages/wallet_transaction/success_send_controller.h"
#include "pages/wallet_transaction/wallet_trans_record_controller.h"
#include "pages/wallet_transaction/wallet_transaction_controller.h"
#include "support/answer_watch.h"
#include "support/gallery.h"
#include "wallets/new_wallet.h"
#include "wallets/wallet_flow.h"

using namespace Qt::StringLiterals;

// One shell, one chain and one wallet serve the whole run, and the tests build on each other in
// the order they are declared. sendRoad() leaves a send that has not settled, which
// detailAndRecords() expects among the stored records. What a test adds for itself, such as a
// price, a fault, an address book entry or a watch wallet, it takes away again before the next
// one.
class tst_SendPagesGallery : public QObject
{
    Q_OBJECT

    static constexpr qint64 kCoin = 1000000000;

    PageFixture m_app;
    Gallery m_gallery{400};   // its window goes before the fixture's engine
    // Kept for the whole run: watchWallet() selects her again after its own wallet is gone, and
    // the detail rows use her address as the sender.
    CreateWalletEntity m_alice;
    // Derived from real words, so its checksum holds and the form accepts it; formChecks() breaks
    // it by one character.
    QString m_bob;
    // Set by the "send" row and used by the "send_confirm" row, which has to tell the form from
    // the sheet that opens above it. The pointer turns null if the page is destroyed.
    QPointer<QQuickItem> m_sendPage;

    Navigator *navigator() const { return m_app.shell()->navigator(); }
    // Null when the topmost entry is not an item. The steps that work in the confirmation sheet or
    // the password dialog search from navigator()->topPage() itself instead.
    QQuickItem *top() const { return qobject_cast<QQuickItem *>(navigator()->topPage()); }
    // Finds the controller by its type in the shell's registry, so the page it belongs to has to
    // be open first. The steps fetch it after navigating and do not keep it between rows.
    template<typename T>
    T *controller() const { return m_app.shell()->registry()->find<T>(); }
    static QQuickItem *child(QObject *parent, const char *name)
    {
        return Gallery::child(parent, QString::fromLatin1(name));
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        // Marks the network as chosen, so that no prompt for it covers the pages being
        // photographed.
        GlobalDataSp::putIsNetSelected();
        // Five coins are 5000000000 units. That covers the 1.5 sent below with its fee of 0.001,
        // and is far under the 100000 that formChecks() types to be refused.
        m_alice = m_app.addWallet({.name = u"Alice"_s, .words = CoreFixture::kMnemonic, .units = 5 * kCoin});
        m_bob = PageFixture::addressOf(u"legal winner thank year wave sausage worth useful legal winner thank yellow"_s);
        InstanceListEntity tovc;
        tovc.instanceId = 1;
        tovc.tokenId = 1;
        tovc.symbol = u"TOVC"_s;
        Session::instance()->setInstance(tovc);
        GlobalDefine::setNativeTokenId(1);
        // The send must stay unsettled: the last sendRoad row expects it pending, and
        // detailAndRecords() finds it still on its way much later.
        m_app.chain.admin(u"/admin/settlement"_s, {{"afterPolls", -1}});
        // navigator() and controller() both go through the shell, so it has to exist before a test
        // calls them.
        m_app.useAppShell();
        m_gallery.show(m_app.engine());
    }

    // List, send form, confirmation, password, result, and back to the list
    // with the pending row on top.
    void sendRoad_data()
    {
        // Only the first row names a route. Each later one carries on from the screen the row
        // before it left, so the rows cannot be reordered, and one picked out by itself has
        // nothing to start from.
        Gallery::addRows({
            {.name = u"transaction_list_empty"_s, .route = u"/walletTransaction"_s,
             .arguments = {{u"model"_s, QVariantMap{{u"symbol"_s, u"TOVC"_s}, {u"tokenId"_s, u"1"_s},
                                                    {u"tokenBalance"_s, u"5.0"_s}}}},
             .arrange = [this] {
                 auto *list = controller<WalletTransactionController>();
                 QVERIFY(list);
                 // A list still loading has no rows either, so the check waits for the loaded flag
                 // rather than for an empty list.
                 QTRY_VERIFY(list->list(0)->isLoaded());
             }},
            {.name = u"send"_s, .arrange = [this] {
                 // The form is reached by the list's own button, so it gets its arguments from the
                 // list page as it would for a user.
                 m_gallery.tap(child(top(), "sendButton"));
                 Gallery::settle();
                 QCOMPARE(navigator()->current(), u"/walletSend"_s);
                 auto *send = controller<SendController>();
                 // The fee and the balance come with separate answers. Waiting for both means that
                 // the disabled "next" checked below is due to the empty fields and not to an
                 // answer still on its way.
                 QTRY_VERIFY(send->feeLoaded() && send->balanceText() != u"--"_s);
                 m_sendPage = top();
                 QVERIFY(!child(m_sendPage, "nextButton")->isEnabled());
                 // No amount: no fiat helper ("≈" before nothing).
                 send->setAmount(QString());
                 QVERIFY(!child(m_sendPage, "fiatRow")->isVisible());
                 // The address and the remark fields wrap an inner item called "input" that takes
                 // the keys; the amount field is typed into directly.
                 QQuickItem *address = child(child(m_sendPage, "addressField"), "input");
                 m_gallery.type(address, m_bob);
                 // The whole address is in sight, clear of the scan icon.
                 QVERIFY(address->property("contentWidth").toReal()
                         <= address->width() - address->property("leftPadding").toReal()
                                    - address->property("rightPadding").toReal());
                 m_gallery.type(child(m_sendPage, "amountField"), u"1.5"_s);
                 QVERIFY(child(m_sendPage, "fiatRow")->isVisible());
                 m_gallery.type(child(child(m_sendPage, "remarkField"), "input"), u"lunch"_s);
                 QTRY_VERIFY(send->isNextEnabled());
                 // The amount was emptied through the controller above and then typed on the page,
                 // so this proves that the field's text reaches the controller.
                 QCOMPARE(send->amountText(), u"1.5"_s);
             }},
            // The sheet is a dialog over the whole window, the title bar included.
            {.name = u"send_confirm"_s, .arrange = [this] {
                 m_gallery.tap(child(m_sendPage, "nextButton"));
                 // The sheet opens after the tap returns. Both conditions are needed: the top
                 // entry has changed, and it is the one holding the sheet.
                 QTRY_VERIFY(navigator()->topPage() != m_sendPage && child(navigator()->topPage(), "confirmSheet"));
                 // The sheet shows the amount to be received, without the fee.
                 QCOMPARE(child(navigator()->topPage(), "sheetAmount")->property("text").toString(), u"1.5 TOVC"_s);
                 Gallery::settle();
             }},
            {.name = u"success_send"_s, .arrange = [this] {
                 m_gallery.tap(child(navigator()->topPage(), "completeButton"));
                 QTRY_VERIFY(child(navigator()->topPage(), "passwordInput"));
                 // Taken only after the password field was found: until then the top entry may
                 // still be the confirmation sheet.
                 QObject *dialog = navigator()->topPage();
                 QQuickItem *input = child(child(dialog, "passwordInput"), "input");
                 QVERIFY(input);
                 m_gallery.type(input, CoreFixture::kPassword);
                 // A lost key press would otherwise show up only as a refused password, far from
                 // its cause.
                 QCOMPARE(input->property("text").toString(), CoreFixture::kPassword);
                 m_gallery.tap(child(dialog, "rightButton"));
                 // The password check, the signing and the sending all lie between the tap and
                 // this route, so the wait is longer than the five seconds QTRY_COMPARE allows by
                 // default.
                 QTRY_COMPARE_WITH_TIMEOUT(navigator()->current(), u"/successSend"_s, 20000);
                 Gallery::settle();
             }},
            {.name = u"transaction_list_pending"_s, .arrange = [this] {
                 // The result page's main button leads back to the list that was photographed
                 // empty in the first row.
                 m_gallery.tap(child(top(), "mainButton"));
                 Gallery::settle();
                 QCOMPARE(navigator()->current(), u"/walletTransaction"_s);
                 auto *list = controller<WalletTransactionController>();
                 QTRY_VERIFY(list->rows(0).count() > 0);
                 // The status is optional, and comparing it with a filled optional makes a row
                 // without any status fail as well as one with another value.
                 QCOMPARE(list->rows(0).at(0).status, std::optional<qint64>(-1));
                 // The list ends with its load-more footer, in the tab's state.
                 QQuickItem *rows = Gallery::shownItem(top(), u"transferList0"_s);
                 QVERIFY(rows && rows->isVisible());
                 auto *footer = rows->property("footerItem").value<QQuickItem *>();
                 QVERIFY(footer);
                 QCOMPARE(footer->property("loadState"), rows->property("loadState"));
             }},
        });
    }

    // Runs once for each row above, in their order, on the same navigator.
    void sendRoad()
    {
        QFETCH(GalleryShot, shot);
        m_gallery.shoot(*navigator(), shot);
    }

    // The form's checks on the real page: a pick from the address book shows
    // in the receiver's field, a receiver one character off and an amount
    // above the balance say why under their fields and keep "next" off,
    // and a fee worth less than the smallest fiat value shown reads as an
    // upper bound.
    void formChecks()
    {
        // The price has to be in the global list before the form is opened, as its fee line is
        // worked out from it.
        InstancePriceDatum tovc;
        tovc.coinName = u"TOVC"_s;
        tovc.coinPrice = 0.5;
        GlobalLists::setAllInstancePriceList({tovc});
        WalletAddressEntity entry{.name = u"Bob"_s, .address = m_bob, .des = u"lunch"_s};
        // The entry has to be stored before the address book is opened from the form. Its id is
        // used again at the end of the test to delete it.
        QVERIFY(DBUtil::instance().putOneWalletAddressEntity(entry));
        m_gallery.shoot(*navigator(), {.name = u"send_field_errors"_s, .route = u"/walletSend"_s, .arrange = [this] {
            auto *send = controller<SendController>();
            QTRY_VERIFY(send->feeLoaded() && send->balanceText() != u"--"_s);
            QQuickItem *page = top();
            // The page and its input are looked up before the address book opens and used again
            // after it closes, so picking an entry has to come back to this same form and not open
            // a new one.
            QQuickItem *address = child(child(page, "addressField"), "input");
            m_gallery.tap(child(page, "addressBookButton"));
            QTRY_COMPARE(navigator()->current(), u"/addressBook"_s);
            Gallery::settle();
            QQuickItem *entry = Gallery::shownItem(top(), u"entry0"_s);
            QVERIFY(entry);
            m_gallery.tap(entry);
            QTRY_COMPARE(navigator()->current(), u"/walletSend"_s);
            Gallery::settle();
            QCOMPARE(address->property("text").toString(), m_bob);
            // The pick has to reach the controller as well as the visible field, since the
            // controller's checks decide about "next".
            QCOMPARE(send->addressText(), m_bob);

            // The last character changed: the checksum tells.
            address->forceActiveFocus();
            // A key click goes to the window, which hands it to the item with the focus. The trip
            // through the address book took the focus away, so it is given back first.
            QTest::keyClick(address->window(), Qt::Key_Backspace);
            // A final K is replaced by L and any other character by K, so the new one differs from
            // the old whatever the address ends with, and the length stays the same.
            m_gallery.type(address, m_bob.endsWith(u'K') ? u"L"_s : u"K"_s);
            QTRY_VERIFY(child(page, "addressError")->isVisible());
            QCOMPARE(child(page, "addressError")->property("text").toString(),
                     Translator::instance().translate(u"address_checksum_mismatch"_s));
            m_gallery.type(child(page, "amountField"), u"100000"_s);
            QTRY_VERIFY(child(page, "amountError")->isVisible());
            // The refused amount stays in the field as typed; it is neither cleared nor cut down
            // to the balance.
            QCOMPARE(child(page, "amountField")->property("text").toString(), u"100000"_s);
            QCOMPARE(child(page, "amountError")->property("text").toString(),
                     Translator::instance().translate(u"amount_above_balance_with_fee"_s));
            QVERIFY(!child(page, "nextButton")->isEnabled());
            // 0.001 TOVC at $0.50 is $0.0005.
            QCOMPARE(child(page, "feeText")->property("text").toString(), u"0.001 TOVC\n< $ 0.1"_s);
        }});
        // The price list and the address book outlive the page, so both are emptied of what this
        // test put in before the next one opens a form.
        GlobalLists::setAllInstancePriceList({});
        QVERIFY(DBUtil::instance().deleteWalletAddressById(entry.id));
    }

    // A balance the explorer failed to give: "--", the form says so and
    // offers to read it again in place of "send all".
    void balanceUnread()
    {
        // The form asks for its balance when it opens, so the fault has to be in place before the
        // route is shown. It stays until clearFaults(), without which the forms of the later tests
        // would have no balance either.
        m_app.chain.fault(u"/api/v1/getUsedTokenBalanceDetail"_s, u"http500"_s);
        m_gallery.shoot(*navigator(), {.name = u"send_balance_unread"_s, .route = u"/walletSend"_s, .arrange = [this] {
            auto *send = controller<SendController>();
            QTRY_VERIFY(send->balanceUnread());
            Gallery::settle();
            // The unknown balance keeps its token: the line reads as the translated label followed
            // by "-- TOVC".
            QCOMPARE(child(top(), "available")->property("text").toString(),
                     Translator::instance().translate(u"available"_s) + u" -- TOVC"_s);
            QVERIFY(child(top(), "balanceUnread")->isVisible());
            QVERIFY(child(top(), "readAgainButton")->isVisible());
        }});
        m_app.chain.clearFaults();
    }

    // A watch wallet is told at once that it cannot sign, on both forms.
    void watchWallet_data()
    {
        // The rows hold just a name and a route. What to check is the same for both forms and is
        // added in the test itself.
        Gallery::addRows({
            {.name = u"send_watch_only"_s, .route = u"/walletSend"_s},
            {.name = u"cross_node_watch_only"_s, .route = u"/crossNode"_s},
        });
    }

    void watchWallet()
    {
        QFETCH(GalleryShot, shot);
        // Only an address is given and no words, so there is nothing to sign with. The new wallet
        // becomes the current one, which the forms then open for.
        const CreateWalletEntity watched = m_app.addWallet(
                {.name = u"Watched"_s, .address = m_bob, .walletType = 0, .group = u"Watch"_s});
        // The fetched shot is a local copy, so giving it a step here leaves the data row as it
        // was.
        shot.arrange = [this] {
            QVERIFY(child(top(), "watchOnlyNotice")->isVisible());
            QCOMPARE(child(top(), "watchOnlyNotice")->property("text").toString(),
                     Translator::instance().translate(u"watch_wallet_cannot_sign"_s));
        };
        m_gallery.shoot(*navigator(), shot);
        // Deleting selects whichever wallet comes next, so Alice is then named explicitly, in the
        // stored selection and in the session: the two are kept separately, and the later tests
        // need her in both.
        QVERIFY(DBUtil::instance().deleteWalletAndSelectNext(watched.id));
        GlobalDefine::setSelectedWalletId(m_alice.id);
        Session::instance()->setWallet(m_alice);
    }

    // Opens the result page directly with a hash that was never sent. The status starts as
    // unknown, and the page has to look the hash up and settle on NotFound by itself, hence the
    // long wait. The enum is cast because QCOMPARE wants the same type on both sides.
    void resultStatusUnknown()
    {
        m_gallery.shoot(*navigator(),
                        {.name = u"success_send_not_found"_s, .route = u"/successSend"_s,
                         .arguments = {{u"statusUnknown"_s, true},
                                       {u"txListContent"_s,
                                        QVariant::fromValue(GetTxListContent::fromFields({.hash = u"0xnothing"_s}))}},
                         .arrange = [this] {
                             QTRY_COMPARE_WITH_TIMEOUT(controller<SuccessSendController>()->status(),
                                                       int(SuccessSendController::NotFound), 20000);
                         }});
    }

    void detailAndRecords()
    {
        const std::string me = m_alice.walletAddress.toStdString();
        // The transaction as a list row gives it. The hash is what ties it to the chain's own
        // record below, and the amount here is a decimal text, 1.500000000.
        const Json settledRow = {{"instance", 1}, {"token", 1}, {"status", 1}, {"eventStatus", 1},
                                 {"hash", "0x5e771ed0000000000000000000000000000000000000000000000000000000ab"},
                                 {"fromAddress", me}, {"toAddress", m_bob.toStdString()},
                                 {"amountText", "1.500000000"}, {"tokenSymbol", "TOVC"},
                                 {"txTime", "03/04/2026 10:11:12"}, {"blockHeight", 7}};
        // The same transaction as the node records it, in units: a value of 1500000000 is 1.5
        // coins and a gas of 1000000 is 0.001. The context is itself JSON written as a string,
        // hence the dump().
        const Json detail = {{"instance", 1}, {"hash", settledRow["hash"]}, {"from", me}, {"to", m_bob.toStdString()},
                             {"value", 1500000000}, {"gas", 1000000},
                             {"context", Json({{"eventType", "TOKEN_TRANSFER"}}).dump()}, {"remarks", "rent"},
                             {"status", 1}, {"eventStatus", 1}, {"eventInfo", "ok"}, {"blockHeight", 7}};
        // The chain has to know the record before the detail page opens and asks for it.
        m_app.chain.admin(u"/admin/fixture"_s, {{"txDetails", Json::array({detail})}});
        // A copy that differs only in its event status and cause. The hash is unchanged, so the
        // page's lookup still meets the record stored above.
        Json failedRow = settledRow;
        failedRow["eventStatus"] = 4;
        failedRow["cause"] = "insufficient gas. The fee was below the instance's gas.";

        m_gallery.shoot(*navigator(), {.name = u"transaction_detail_settled"_s, .route = u"/walletTransactionDetail"_s,
                                       .arguments = {{u"tab"_s, 0},
                                                     {u"model"_s, QVariant::fromValue(GetTxListContent::fromJson(settledRow))}},
                                       .arrange = [this] {
                                           // The placeholder goes once the node's record is in;
                                           // only then is the link row expected at full opacity.
                                           QTRY_VERIFY(!child(top(), "linkPlaceholder")->isVisible());
                                           QCOMPARE(child(top(), "linkRow")->opacity(), 1.0);
                                       }});
        m_gallery.shoot(*navigator(), {.name = u"transaction_detail_failed"_s, .route = u"/walletTransactionDetail"_s,
                                       .arguments = {{u"tab"_s, 3},
                                                     {u"model"_s, QVariant::fromValue(GetTxListContent::fromJson(failedRow))}}});
        // Until the node's record arrives every value waits, the explorer
        // link and its copy icon too.
        m_app.chain.fault(u"tx.getTx"_s, u"refuse"_s);
        // Created before the page opens, so that the answer to the page's first request cannot
        // slip past it.
        AnswerWatch answers;
        m_gallery.shoot(*navigator(), {.name = u"transaction_detail_loading"_s, .route = u"/walletTransactionDetail"_s,
                                       .arguments = {{u"tab"_s, 0},
                                                     {u"model"_s, QVariant::fromValue(GetTxListContent::fromJson(settledRow))}},
                                       .arrange = [this, &answers] {
                                           // Without this wait the placeholder would also be seen
                                           // before the request was answered, and the test would
                                           // say nothing about what follows a refusal.
                                           QVERIFY(answers.waitFor(u"tx.getTx"_s));   // the refusal is in
                                           QVERIFY(child(top(), "linkPlaceholder")->isVisible());
                                           QCOMPARE(child(top(), "linkRow")->opacity(), 0.0);
                                           // An item with an opacity of zero still takes taps in
                                           // Qt Quick, so the hidden link has to be disabled as
                                           // well.
                                           QVERIFY(!child(top(), "linkRow")->isEnabled());
                                       }});
        m_app.chain.clearFaults();
        // Beside the send on its way, one the chain never took: each card
        // says where it stands once looked up.
        WalletTransRecordEntity lost;
        // Written straight into the database and never sent, so the chain has no transaction under
        // this hash. Wallet and token match the arguments the records page is opened with below.
        lost.walletAddress = m_alice.walletAddress;
        lost.tokenId = 1;
        lost.tokenName = u"TOVC"_s;
        lost.instanceName = u"TOVC"_s;
        lost.hash = u"0x10570000000000000000000000000000000000000000000000000000000000cd"_s;
        lost.txTime = QDateTime::currentDateTime().toString(u"MM/dd/yyyy HH:mm:ss"_s);
        QVERIFY(DBUtil::instance().putOneTransRecordEntity(lost));
        m_gallery.shoot(*navigator(), {.name = u"transaction_records"_s, .route = u"/walletTransRecord"_s,
                                       .arguments = {{u"walletAddress"_s, m_alice.walletAddress}, {u"tokenId"_s, 1}},
                                       .arrange = [this] {
                                           const auto &list = controller<WalletTransRecordController>()->recordList();
                                           // The two are this record and the send sendRoad() left
                                           // behind, so that test has to have run first. The lost
                                           // one, stored last and stamped with the current time,
                                           // is expected on top.
                                           QCOMPARE(list.count(), 2);
                                           // Each card's state comes from a lookup made after the
                                           // page opens, so both are waited for together.
                                           QTRY_VERIFY_WITH_TIMEOUT(
                                                   list.shown(0, "stateKey") == u"send_record_not_sent"_s
                                                           && list.shown(1, "stateKey") == u"send_record_on_its_way"_s,
                                                   20000);
                                       }});
    }
};

// The pages are drawn in a real window and driven by key and mouse events, which needs the GUI
// application this macro creates.
QTEST_MAIN(tst_SendPagesGallery)
#include "tst_send_pages_gallery.moc"
