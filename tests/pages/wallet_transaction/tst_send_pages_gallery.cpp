// The send road on the real pages at the window's opening size (406 x 884)
// against the local chain, driven as a user does (typing, tapping, the
// password dialog), with each screen photographed into
// <build>/artifacts/wallet_transaction/ and checked: no text or picture
// leaves the window, overlaps another or is cut.

#include "send_road_fixture.h"

#include "app/global_data_sp.h"
#include "app/global_define.h"
#include "app/translator.h"
#include "core/wallet.h"
#include "devnet_process.h"
#include "net/current_wallet.h"
#include "net/http_util.h"
#include "pages/wallet_transaction/send_controller.h"
#include "pages/wallet_transaction/success_send_controller.h"
#include "pages/wallet_transaction/wallet_transaction_controller.h"
#include "shell/app_shell.h"
#include "state/session.h"
#include "store/db_util.h"
#include "support/core_fixture.h"
#include "support/layout_check.h"
#include "ui/navigation/navigator.h"
#include "wallets/new_wallet.h"
#include "wallets/wallet_flow.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace Qt::StringLiterals;

class tst_SendPagesGallery : public QObject
{
    Q_OBJECT

    static constexpr int WindowWidth = 406;
    static constexpr int WindowHeight = 884;

    QTemporaryDir m_home;
    DevnetProcess m_chain;
    std::unique_ptr<QQmlEngine> m_engine;
    AppShell *m_shell = nullptr;
    QQuickView *m_view = nullptr;
    QDir m_artifacts{QStringLiteral(CORVID_PAGES_ARTIFACTS)};
    CreateWalletEntity m_alice;
    QString m_bob;

    Navigator *navigator() const { return m_shell->navigator(); }
    QQuickItem *top() const { return qobject_cast<QQuickItem *>(navigator()->topPage()); }
    template<typename T>
    T *controller() const { return m_shell->registry()->find<T>(); }

    QQuickItem *child(QObject *parent, const char *name) const
    {
        return parent ? parent->findChild<QQuickItem *>(QString::fromLatin1(name)) : nullptr;
    }

    // Items a view made from its delegates have no object parent: this
    // walks the visual tree.
    static QQuickItem *shownItem(QQuickItem *root, const char *name)
    {
        if (!root || root->objectName() == QLatin1String(name))
            return root;
        for (QQuickItem *item : root->childItems())
            if (QQuickItem *found = shownItem(item, name))
                return found;
        return nullptr;
    }

    void tap(QQuickItem *item)
    {
        QVERIFY(item && item->isVisible());
        const QPointF center = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_view, Qt::LeftButton, {}, center.toPoint());
    }

    void type(QQuickItem *field, const QString &text)
    {
        QVERIFY(field);
        field->forceActiveFocus();
        for (const QChar c : text)
            QTest::keyClick(m_view, c.toLatin1());
    }

    void shoot(const QString &name)
    {
        QTest::qWait(400);
        QVERIFY(QTest::qWaitForWindowExposed(m_view));
        const QImage shot = m_view->grabWindow();
        QCOMPARE(shot.size() / shot.devicePixelRatio(), QSize(WindowWidth, WindowHeight));
        QVERIFY(shot.save(m_artifacts.filePath(name + u".png"_s)));
        QQuickItem *page = top();
        QVERIFY(page);
        const QStringList problems = LayoutCheck::problemsIn(page, WindowWidth);
        if (!problems.isEmpty())
            QFAIL(qPrintable(name + u":\n"_s + problems.join(u'\n')));
    }

    void settle() { QTest::qWait(Navigator::TransitionMs * 2); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_artifacts.mkpath(u"."_s));
        QVERIFY(GlobalDataSp::init(m_home.filePath(u"settings.ini"_s)));
        GlobalDataSp::putIsNetSelected();
        Translator::instance().install(1);
        QVERIFY(CoreFixture::prepare());
        QString error;
        QVERIFY2(m_chain.start(&error) && m_chain.applyConfiguration(&error), qPrintable(error));
        HttpUtil::init();
        QVERIFY(DBUtil::instance().init(m_home.filePath(u"store"_s)).ok());
        m_engine = std::make_unique<QQmlEngine>();
        m_shell = new AppShell(m_engine.get(), m_engine.get());

        m_alice = SendRoadFixture::storedWallet(SendRoadFixture::kAliceWords, u"Alice"_s);
        QVERIFY(!m_alice.walletAddress.isEmpty());
        m_bob = SendRoadFixture::addressOf(SendRoadFixture::kBobWords);
        Session::instance()->setWallet(m_alice);
        CurrentWallet::setAddressSource([] { return Session::instance()->walletAddress(); });
        InstanceListEntity tovc;
        tovc.instanceId = 1;
        tovc.tokenId = 1;
        tovc.symbol = u"TOVC"_s;
        Session::instance()->setInstance(tovc);
        GlobalDefine::setNativeTokenId(1);
        m_chain.admin(u"/admin/faucet"_s, {{"address", m_alice.walletAddress.toStdString()}, {"units", 5000000000LL}});
        m_chain.admin(u"/admin/settlement"_s, {{"afterPolls", -1}});

        m_view = new QQuickView(m_engine.get(), nullptr);
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->setSource(QUrl::fromLocalFile(QStringLiteral(CORVID_SOURCE_DIR "/tests/pages/wallet_create/PagesStage.qml")));
        QCOMPARE(m_view->status(), QQuickView::Ready);
        m_view->resize(WindowWidth, WindowHeight);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view));
    }

    void cleanupTestCase()
    {
        delete m_view;
        delete m_shell;
        m_shell = nullptr;
        m_engine.reset();
        DBUtil::instance().close();
    }

    // List, send form, confirmation, password, result, and back to the list
    // with the pending row on top.
    void sendRoad()
    {
        QVERIFY(navigator()->replaceAll(u"/walletTransaction"_s,
                                        {{u"model"_s, QVariantMap{{u"symbol"_s, u"TOVC"_s}, {u"tokenId"_s, u"1"_s},
                                                                  {u"tokenBalance"_s, u"5.0"_s}}}}));
        settle();
        auto *list = controller<WalletTransactionController>();
        QVERIFY(list);
        QTRY_VERIFY(list->list(0)->isLoaded());
        shoot(u"transaction_list_empty"_s);

        tap(child(top(), "sendButton"));
        settle();
        QCOMPARE(navigator()->current(), u"/walletSend"_s);
        auto *send = controller<SendController>();
        QTRY_VERIFY(send->feeLoaded() && send->balanceText() != u"0.0"_s);
        QQuickItem *page = top();
        QVERIFY(!child(page, "nextButton")->isEnabled());
        type(child(child(page, "addressField"), "input"), m_bob);
        type(child(page, "amountField"), u"1.5"_s);
        type(child(child(page, "remarkField"), "input"), u"lunch"_s);
        QTRY_VERIFY(send->isNextEnabled());
        QCOMPARE(send->amountText(), u"1.5"_s);
        shoot(u"send"_s);

        tap(child(page, "nextButton"));
        // The sheet is a dialog over the whole window, the title bar included.
        QTRY_VERIFY(navigator()->topPage() != page && child(navigator()->topPage(), "confirmSheet"));
        QObject *sheet = navigator()->topPage();
        QCOMPARE(child(sheet, "sheetAmount")->property("text").toString(), u"1.5 TOVC"_s);
        settle();
        shoot(u"send_confirm"_s);

        tap(child(sheet, "completeButton"));
        QTRY_VERIFY(child(navigator()->topPage(), "passwordInput"));
        QObject *dialog = navigator()->topPage();
        QQuickItem *input = child(child(dialog, "passwordInput"), "input");
        QVERIFY(input);
        type(input, CoreFixture::kPassword);
        QCOMPARE(input->property("text").toString(), CoreFixture::kPassword);
        tap(child(dialog, "rightButton"));
        QTRY_COMPARE_WITH_TIMEOUT(navigator()->current(), u"/successSend"_s, 20000);
        settle();
        shoot(u"success_send"_s);

        tap(child(top(), "mainButton"));
        settle();
        QCOMPARE(navigator()->current(), u"/walletTransaction"_s);
        QTRY_VERIFY(list->rows(0).count() > 0);
        QCOMPARE(list->rows(0).at(0).status, std::optional<qint64>(-1));
        // The list ends with its load-more footer, in the tab's state.
        QQuickItem *rows = shownItem(top(), "transferList0");
        QVERIFY(rows && rows->isVisible());
        auto *footer = rows->property("footerItem").value<QQuickItem *>();
        QVERIFY(footer);
        QCOMPARE(footer->property("loadState"), rows->property("loadState"));
        shoot(u"transaction_list_pending"_s);
    }

    void resultStatusUnknown()
    {
        QVERIFY(navigator()->replaceAll(
            u"/successSend"_s,
            {{u"statusUnknown"_s, true},
             {u"txListContent"_s, QVariant::fromValue(GetTxListContent::fromFields({.hash = u"0xnothing"_s}))}}));
        settle();
        QTRY_COMPARE_WITH_TIMEOUT(controller<SuccessSendController>()->status(), int(SuccessSendController::NotFound), 20000);
        shoot(u"success_send_not_found"_s);
    }

    void detailAndRecords()
    {
        const std::string me = m_alice.walletAddress.toStdString();
        const Json settledRow = {{"instance", 1}, {"token", 1}, {"status", 1}, {"eventStatus", 1},
                                 {"hash", "0x5e771ed0000000000000000000000000000000000000000000000000000000ab"},
                                 {"fromAddress", me}, {"toAddress", m_bob.toStdString()},
                                 {"amountText", "1.500000000"}, {"tokenSymbol", "TOVC"},
                                 {"txTime", "03/04/2026 10:11:12"}, {"blockHeight", 7}};
        const Json detail = {{"instance", 1}, {"hash", settledRow["hash"]}, {"from", me}, {"to", m_bob.toStdString()},
                             {"value", 1500000000}, {"gas", 1000000},
                             {"context", Json({{"eventType", "TOKEN_TRANSFER"}}).dump()}, {"remarks", "rent"},
                             {"status", 1}, {"eventStatus", 1}, {"eventInfo", "ok"}, {"blockHeight", 7}};
        m_chain.admin(u"/admin/fixture"_s, {{"txDetails", Json::array({detail})}});
        QVERIFY(navigator()->replaceAll(u"/walletTransactionDetail"_s,
                                        {{u"tab"_s, 0}, {u"model"_s, QVariant::fromValue(GetTxListContent::fromJson(settledRow))}}));
        settle();
        QTest::qWait(800);
        shoot(u"transaction_detail_settled"_s);

        Json failedRow = settledRow;
        failedRow["eventStatus"] = 4;
        failedRow["cause"] = "insufficient gas. The fee was below the instance's gas.";
        QVERIFY(navigator()->replaceAll(u"/walletTransactionDetail"_s,
                                        {{u"tab"_s, 3}, {u"model"_s, QVariant::fromValue(GetTxListContent::fromJson(failedRow))}}));
        settle();
        shoot(u"transaction_detail_failed"_s);

        QVERIFY(navigator()->replaceAll(u"/walletTransRecord"_s,
                                        {{u"walletAddress"_s, m_alice.walletAddress}, {u"tokenId"_s, 1}}));
        settle();
        shoot(u"transaction_records"_s);
    }
};

QTEST_MAIN(tst_SendPagesGallery)
#include "tst_send_pages_gallery.moc"
