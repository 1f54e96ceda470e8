#include "cross_node_fixture.h"

#include "shell/app_shell.h"
#include "support/layout_check.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

using namespace Qt::StringLiterals;

// The cross-instance page at the window's opening size (406 x 884), filled
// in, and each of its four pickers open, photographed and checked: no text
// or picture leaves the window, overlaps another or is cut.
class tst_CrossNodeGallery : public QObject
{
    Q_OBJECT

    static constexpr int WindowWidth = 406;
    static constexpr int WindowHeight = 884;

    CrossNodeFixture m_app;
    std::unique_ptr<QQmlEngine> m_engine;
    AppShell *m_shell = nullptr;
    QQuickView *m_view = nullptr;
    QDir m_artifacts{QStringLiteral(CORVID_PAGES_ARTIFACTS)};
    QQuickItem *m_page = nullptr;

    WalletCrossCaseController *controller() const
    {
        return qobject_cast<WalletCrossCaseController *>(m_page->property("controller").value<QObject *>());
    }

    void shoot(const QString &name, QQuickItem *checked)
    {
        QTest::qWait(300);
        const QImage shot = m_view->grabWindow();
        QCOMPARE(shot.size() / shot.devicePixelRatio(), QSize(WindowWidth, WindowHeight));
        QVERIFY(shot.save(m_artifacts.filePath(name + u".png"_s)));
        const QStringList problems = LayoutCheck::problemsIn(checked, WindowWidth);
        if (!problems.isEmpty())
            QFAIL(qPrintable(name + u":\n"_s + problems.join(u'\n')));
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error, false), qPrintable(error));
        GlobalDataSp::putIsNetSelected();
        m_app.fund(10 * CrossNodeFixture::kCoin, 1 * CrossNodeFixture::kCoin, 5 * CrossNodeFixture::kCoin);
        QVERIFY(m_artifacts.mkpath(u"."_s));
        m_engine = std::make_unique<QQmlEngine>();
        m_shell = new AppShell(m_engine.get(), m_engine.get());
        m_view = new QQuickView(m_engine.get(), nullptr);
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->setSource(QUrl::fromLocalFile(QStringLiteral(CORVID_SOURCE_DIR "/tests/pages/wallet_create/PagesStage.qml")));
        QCOMPARE(m_view->status(), QQuickView::Ready);
        m_view->resize(WindowWidth, WindowHeight);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view));

        QVERIFY(m_shell->navigator()->replaceAll(u"/crossNode"_s));
        QTest::qWait(Navigator::TransitionMs * 2);
        m_page = qobject_cast<QQuickItem *>(m_shell->navigator()->topPage());
        QVERIFY(m_page);
        QTRY_VERIFY_WITH_TIMEOUT(controller()->gasLoaded() && !controller()->comeTokenName().isEmpty(), 10000);
    }

    void cleanupTestCase()
    {
        delete m_view;
        delete m_shell;
        m_shell = nullptr;
        m_engine.reset();
    }

    void filledIn()
    {
        WalletCrossCaseController *cross = controller();
        cross->updateTargetLeft(1);
        QTRY_VERIFY(!cross->tfCtrlTargetRight().isEmpty());
        cross->setAmount(u"2.5"_s);
        shoot(u"cross_node"_s, m_page);
    }

    void pickersOpen_data()
    {
        QTest::addColumn<QString>("picker");
        QTest::newRow("from instance") << "comeLeftPicker";
        QTest::newRow("from token") << "comeRightPicker";
        QTest::newRow("to instance") << "targetLeftPicker";
        QTest::newRow("to token") << "targetRightPicker";
    }

    void pickersOpen()
    {
        QFETCH(QString, picker);
        auto *menu = m_page->findChild<QQuickItem *>(picker);
        QVERIFY(menu);
        QObject *popup = menu->property("controller").value<QObject *>();
        QVERIFY(QMetaObject::invokeMethod(popup, "show"));
        QTRY_VERIFY(menu->property("menuLayer").value<QQuickItem *>() != nullptr);
        auto *layer = menu->property("menuLayer").value<QQuickItem *>();
        auto *content = layer->findChild<QQuickItem *>(u"menuContent"_s);
        QVERIFY(content);
        shoot(u"cross_node_"_s + picker, content);
        const QRectF placed = menu->property("menuRect").toRectF();
        QVERIFY2(placed.left() >= 10 - 0.5 && placed.right() <= WindowWidth - 10 + 0.5,
                 qPrintable(u"%1..%2"_s.arg(placed.left()).arg(placed.right())));
        QVERIFY(QMetaObject::invokeMethod(popup, "hide"));
        QTRY_VERIFY(menu->property("menuLayer").value<QQuickItem *>() == nullptr);
    }
};

QTEST_MAIN(tst_CrossNodeGallery)

#include "tst_cross_node_gallery.moc"
