#include "app/global_data_sp.h"
#include "app/translator.h"
#include "shell/app_shell.h"
#include "support/layout_check.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QtTest>

// The kit's gallery at the window's opening size (85 % of the usable
// screen: 406 x 884). It is photographed page by page into the build's
// artifacts folder, with the popup menu and a dropdown open, and checked:
// no text or picture leaves the window, overlaps another or is cut.
class TestKitGallery : public QObject
{
    Q_OBJECT

private:
    static constexpr int WindowWidth = 406;
    static constexpr int WindowHeight = 884;

    QTemporaryDir m_settings;
    QQuickView *m_view = nullptr;
    QDir m_artifacts{QStringLiteral(CORVID_GALLERY_ARTIFACTS)};

    QQuickItem *gallery() const { return m_view->rootObject(); }
    QObject *flickable() const { return gallery()->property("flickable").value<QObject *>(); }

    void settle(int ms = 250)
    {
        QTest::qWait(ms);
        QVERIFY(QTest::qWaitForWindowExposed(m_view));
    }

    QImage grab(const QString &name)
    {
        const QImage image = m_view->grabWindow();
        if (!image.save(m_artifacts.filePath(name)))
            qWarning() << "cannot write" << m_artifacts.filePath(name);
        return image;
    }

    static QList<QQuickItem *> showcases(QQuickItem *root)
    {
        QList<QQuickItem *> found;
        const QList<QQuickItem *> all = root->findChildren<QQuickItem *>(QStringLiteral("showcase"));
        for (QQuickItem *item : all)
            found.append(item);
        return found;
    }

    // Scrolls the page so the item's top is in view; returns the scroll.
    void scrollTo(QQuickItem *item)
    {
        QObject *flick = flickable();
        const QPointF top = item->mapToItem(flick->property("contentItem").value<QQuickItem *>(), QPointF(0, 0));
        const qreal maxY = std::max(0.0, flick->property("contentHeight").toReal() - WindowHeight);
        flick->setProperty("contentY", std::clamp(top.y() - 40, 0.0, maxY));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        QVERIFY(GlobalDataSp::init(m_settings.filePath(QStringLiteral("settings.ini"))));
        Translator::instance().install(1);
        QVERIFY(m_artifacts.mkpath(QStringLiteral(".")));

        m_view = new QQuickView;
        AppShell::prepareEngine(m_view->engine());
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->setSource(QUrl::fromLocalFile(QStringLiteral(CORVID_SOURCE_DIR "/tests/kit/gallery/KitGallery.qml")));
        QCOMPARE(m_view->status(), QQuickView::Ready);
        m_view->resize(WindowWidth, WindowHeight);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view));
        settle(600);
    }

    void cleanupTestCase()
    {
        delete m_view;
    }

    // Page by page, and all pages in one picture.
    void screenshots()
    {
        QObject *flick = flickable();
        const qreal contentHeight = flick->property("contentHeight").toReal();
        const int pages = int(std::ceil(contentHeight / WindowHeight));
        QImage whole(WindowWidth, int(std::ceil(contentHeight)), QImage::Format_RGB32);
        whole.fill(Qt::white);
        QPainter painter(&whole);
        for (int page = 0; page < pages; ++page) {
            const qreal y = std::min(qreal(page * WindowHeight), contentHeight - WindowHeight);
            flick->setProperty("contentY", y);
            settle();
            const QImage shot = grab(QStringLiteral("kit_gallery_page%1.png").arg(page + 1, 2, 10, QChar('0')));
            QCOMPARE(shot.size() / shot.devicePixelRatio(), QSize(WindowWidth, WindowHeight));
            painter.drawImage(QRectF(0, y, WindowWidth, WindowHeight), shot);
        }
        painter.end();
        QVERIFY(whole.save(m_artifacts.filePath(QStringLiteral("kit_gallery.png"))));
        flick->setProperty("contentY", 0);
    }

    // Every text and picture lies inside the window's width, none overlaps
    // another of its showcase, and none is cut short.
    void nothingOverlapsOrIsCut()
    {
        QStringList problems;
        for (QQuickItem *showcase : showcases(gallery())) {
            // Measured in place: scrolled into view, laid out.
            scrollTo(showcase);
            QTest::qWait(30);
            problems << LayoutCheck::problemsIn(showcase, WindowWidth);
        }
        flickable()->setProperty("contentY", 0);
        if (!problems.isEmpty())
            QFAIL(qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The vote menu and a dropdown, open, as the user sees them.
    void openMenus()
    {
        QQuickItem *menu = gallery()->property("voteMenu").value<QQuickItem *>();
        QVERIFY(menu);
        scrollTo(menu);
        settle();
        QObject *controller = menu->property("controller").value<QObject *>();
        QVERIFY(QMetaObject::invokeMethod(controller, "show"));
        QTRY_VERIFY(menu->property("menuLayer").value<QQuickItem *>() != nullptr);
        settle(300);
        const QRectF placed = menu->property("menuRect").toRectF();
        QVERIFY2(placed.left() >= 10 - 0.5 && placed.right() <= WindowWidth - 10 + 0.5,
                 qPrintable(QStringLiteral("%1..%2").arg(placed.left()).arg(placed.right())));
        grab(QStringLiteral("kit_gallery_vote_menu.png"));
        QVERIFY(QMetaObject::invokeMethod(controller, "hide"));

        QQuickItem *dropdown = gallery()->property("dropdown").value<QQuickItem *>();
        QObject *popup = dropdown->property("menu").value<QObject *>();
        QVERIFY(QMetaObject::invokeMethod(popup, "open"));
        settle(300);
        grab(QStringLiteral("kit_gallery_dropdown.png"));
        QVERIFY(QMetaObject::invokeMethod(popup, "close"));
    }
};

QTEST_MAIN(TestKitGallery)

#include "tst_kit_gallery.moc"
