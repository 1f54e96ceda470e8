#include "cross_node_fixture.h"

#include "shell/app_shell.h"
#include "support/gallery.h"

using namespace Qt::StringLiterals;

// The cross-instance page at the window's opening size, filled in, and each
// of its four pickers open, photographed and checked: no text or picture
// leaves the window, overlaps another or is cut.
class tst_CrossNodeGallery : public QObject
{
    Q_OBJECT

    CrossNodeFixture m_app;
    Gallery m_gallery;   // its window goes before the fixture's engine
    QQuickItem *m_page = nullptr;

    WalletCrossCaseController *controller() const
    {
        return qobject_cast<WalletCrossCaseController *>(m_page->property("controller").value<QObject *>());
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error, false), qPrintable(error));
        GlobalDataSp::putIsNetSelected();
        m_app.fund(10 * CrossNodeFixture::kCoin, 1 * CrossNodeFixture::kCoin, 5 * CrossNodeFixture::kCoin);
        Navigator *navigator = m_app.f.useAppShell().navigator();
        m_gallery.show(m_app.f.engine());

        QVERIFY(navigator->replaceAll(u"/crossNode"_s));
        Gallery::settle();
        m_page = qobject_cast<QQuickItem *>(navigator->topPage());
        QVERIFY(m_page);
        QTRY_VERIFY_WITH_TIMEOUT(controller()->gasLoaded() && !controller()->comeTokenName().isEmpty(), 10000);
    }

    void filledIn()
    {
        WalletCrossCaseController *cross = controller();
        cross->updateTargetLeft(0);   // the one instance besides the from one
        QTRY_VERIFY(!cross->tfCtrlTargetRight().isEmpty());
        cross->setAmount(u"2.5"_s);
        m_gallery.photograph(u"cross_node"_s, m_page);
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
        Gallery::openMenu(menu);
        QVERIFY(Gallery::menuLayer(menu));
        auto *content = Gallery::menuLayer(menu)->findChild<QQuickItem *>(u"menuContent"_s);
        QVERIFY(content);
        m_gallery.photograph(u"cross_node_"_s + picker, content);
        Gallery::closeMenu(menu);
    }
};

QTEST_MAIN(tst_CrossNodeGallery)

#include "tst_cross_node_gallery.moc"
