#pragma once

// A gallery: screens in a window under a virtual X display, photographed
// into <build>/artifacts/<gallery>/ at three window sizes (<name>_min.png,
// <name>.png at the opening size, <name>_large.png) and checked at each: no
// text or picture leaves the window, overlaps another or is cut, no button
// is cut by the window's bottom edge, and (in the application's own window)
// no toast lies over the title bar.
// corvid_gallery(<gallery> SOURCES ...) (cmake/CorvidHelpers.cmake) builds
// and registers one; a gallery is mostly a table of shots:
//
//   void pages_data() { Gallery::addRows({{.name = u"export_json"_s, .route = u"/exportJson"_s}}); }
//   void pages() { QFETCH(GalleryShot, shot); m_gallery.shoot(f.navigator(), shot); }

#include "screens/navigator.h"
#include "support/layout_check.h"
#include "support/stage_still.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QtTest>

#include <functional>

// One picture: the route opened (alone, or over the route `over`), filled in
// by `arrange`, photographed as <name>.png. Without a route the screen on top
// is photographed as it is after `arrange` (the next step of a flow, a dialog
// over the page).
struct GalleryShot
{
    QString name;
    QString route = {};
    QVariantMap arguments = {};
    QString over = {};
    std::function<void()> arrange = {};
};
Q_DECLARE_METATYPE(GalleryShot)

class Gallery
{
public:
    static constexpr int WindowWidth = 406;
    static constexpr int WindowHeight = 884;
    // The opening size on a 1080-pixel screen with a 40-pixel taskbar.
    static constexpr QSize OpeningSize{WindowWidth, WindowHeight};
    // The opening size, also the window's minimum, on a 768-pixel screen.
    static constexpr QSize MinimumSize{285, 619};
    // A window stretched over a whole full-HD screen.
    static constexpr QSize LargeSize{1920, 1080};

    struct Size
    {
        QSize size;
        const char *suffix;
    };
    // The opening size last: the next shot starts from it.
    static constexpr Size Sizes[] = {{MinimumSize, "_min"}, {LargeSize, "_large"}, {OpeningSize, ""}};

    // photoDelayMs: how long a screen settles (pictures load, lists lay
    // out) before it is photographed.
    explicit Gallery(int photoDelayMs = 300)
        : m_delayMs(photoDelayMs)
    {
    }
    ~Gallery() { delete m_view; }
    Gallery(const Gallery &) = delete;
    Gallery &operator=(const Gallery &) = delete;

    // Whether this run photographs the theme: a gallery split by theme runs
    // once per theme (CORVID_GALLERY_THEME "light" or "dark"); unset, both.
    static bool runsTheme(bool dark)
    {
        const QByteArray only = qgetenv("CORVID_GALLERY_THEME");
        return only.isEmpty() || only == (dark ? "dark" : "light");
    }

    // The route stage as the root view holds it.
    static QUrl routeStage() { return QUrl(QStringLiteral("qrc:/qt/qml/Corvid/Shell/RouteStage.qml")); }

    // A window of the opening size showing `source` on the engine.
    void show(QQmlEngine *engine, const QUrl &source = routeStage())
    {
        QVERIFY(m_artifacts.mkpath(QStringLiteral(".")));
        m_view = new QQuickView(engine, nullptr);
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->setSource(source);
        QCOMPARE(m_view->status(), QQuickView::Ready);
        m_view->resize(OpeningSize);
        followWindow(engine);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view));
        m_window = m_view;
    }

    // The design units follow the window, as the root view has them do.
    void followWindow(QQmlEngine *engine)
    {
        QQmlComponent binder(engine);
        binder.setData(R"(
            import QtQuick
            import Corvid.Kit
            QtObject {
                required property var window
                Component.onCompleted: {
                    Ui.windowWidth = Qt.binding(() => window.width)
                    Ui.windowHeight = Qt.binding(() => window.height)
                }
            })", QUrl());
        QObject *bound = binder.createWithInitialProperties({{QStringLiteral("window"), QVariant::fromValue<QObject *>(m_view)}});
        QVERIFY2(bound, qPrintable(binder.errorString()));
        bound->setParent(m_view);
    }

    // A window made elsewhere (the application's root view), at the
    // opening size; only what lies inside it is checked.
    void adopt(QQuickWindow *window)
    {
        QVERIFY(m_artifacts.mkpath(QStringLiteral(".")));
        window->setMinimumSize(MinimumSize);
        window->setMaximumSize(LargeSize);
        window->resize(OpeningSize);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        m_window = window;
        m_adopted = true;
    }

    QQuickWindow *window() const { return m_window; }
    QQuickItem *root() const { return m_view ? m_view->rootObject() : nullptr; }

    // Opens the shot's route on the navigator, arranges, photographs the
    // window and checks the page on top.
    void shoot(Navigator &navigator, const GalleryShot &shot)
    {
        if (!shot.route.isEmpty()) {
            if (shot.over.isEmpty()) {
                QVERIFY2(navigator.replaceAll(shot.route, shot.arguments), qPrintable(shot.route));
            } else {
                QVERIFY(navigator.replaceAll(shot.over));
                QVERIFY2(navigator.push(shot.route, shot.arguments), qPrintable(shot.route));
            }
            settle();
        }
        if (shot.arrange) {
            shot.arrange();
            if (QTest::currentTestFailed())
                return;
        }
        photograph(shot.name, qobject_cast<QQuickItem *>(navigator.topPage()));
    }

    // Photographs the window at each of the three sizes into <name>*.png
    // and checks `checked` at each; the window ends at the opening size.
    void photograph(const QString &name, QQuickItem *checked)
    {
        QTest::qWait(m_delayMs);
        QVERIFY(checked);
        QStringList problems;
        for (const Size &size : Sizes) {
            resize(size.size);
            if (QTest::currentTestFailed())
                return;
            waitForStillInk(checked);
            const QString shot = name + QLatin1String(size.suffix);
            grab(shot);
            if (QTest::currentTestFailed())
                return;
            const QRectF inside = m_adopted ? QRectF(QPointF(0, 0), QSizeF(size.size)) : QRectF();
            QStringList found = LayoutCheck::problemsIn(checked, size.size.width(), inside);
            found << LayoutCheck::buttonsCutAtBottom(checked, size.size.height());
            if (m_adopted)
                found << LayoutCheck::toastOverPageTop(m_window->contentItem(), checked);
            for (const QString &problem : std::as_const(found))
                problems << shot + QStringLiteral(": ") + problem;
        }
        if (!problems.isEmpty())
            QFAIL(qPrintable(name + QStringLiteral(":\n") + problems.join(u'\n')));
    }

    // The window at `size`, laid out again.
    void resize(QSize size)
    {
        if (m_window->size() == size)
            return;
        m_window->resize(size);
        QTRY_COMPARE(m_window->size(), size);
        QTest::qWait(ResizeSettleMs);
    }

    // The window as it is, saved as <name>.png (and handed back in `shot`).
    void grab(const QString &name, QImage *shot = nullptr)
    {
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        const QImage image = m_window->grabWindow();
        QCOMPARE(image.size() / image.devicePixelRatio(), m_window->size());
        QVERIFY2(image.save(m_artifacts.filePath(name + QStringLiteral(".png"))), qPrintable(name));
        if (shot)
            *shot = image;
    }

    QString artifact(const QString &file) const { return m_artifacts.filePath(file); }

    // Waits until what `root` paints stands still: the same texts and
    // pictures in the same places before and after each of two frames. A
    // loaded machine may draw the frames of a relayout (rows taking their
    // new height, an indicator sliding) long after the resize. A page whose
    // ink never stands still (an animation moving it) is looked at once the
    // time is up.
    void waitForStillInk(QQuickItem *root, int timeoutMs = 3000)
    {
        const QDeadlineTimer deadline(timeoutMs);
        QList<LayoutCheck::Ink> last = inkOf(root);
        for (int stillFrames = 0; stillFrames < 2 && !deadline.hasExpired();) {
            if (!nextFrame(int(deadline.remainingTime())))
                return;
            QList<LayoutCheck::Ink> now = inkOf(root);
            stillFrames = sameInk(now, last) ? stillFrames + 1 : 0;
            last = std::move(now);
        }
    }

    // Opens a kit popup menu (one with a PopupMenuController) and checks,
    // once it has settled, that it lies inside the window, its margins kept.
    static void openMenu(QQuickItem *menu)
    {
        QVERIFY(menu);
        QObject *controller = menu->property("controller").value<QObject *>();
        QVERIFY(QMetaObject::invokeMethod(controller, "show"));
        QTRY_VERIFY(menuLayer(menu) != nullptr);
        QTest::qWait(300);
        const QRectF placed = menu->property("menuRect").toRectF();
        QVERIFY2(placed.left() >= 10 - 0.5 && placed.right() <= WindowWidth - 10 + 0.5,
                 qPrintable(QStringLiteral("%1..%2").arg(placed.left()).arg(placed.right())));
    }

    static QQuickItem *menuLayer(QQuickItem *menu) { return menu->property("menuLayer").value<QQuickItem *>(); }

    static void closeMenu(QQuickItem *menu)
    {
        QObject *controller = menu->property("controller").value<QObject *>();
        QVERIFY(QMetaObject::invokeMethod(controller, "hide"));
        QTRY_VERIFY(menuLayer(menu) == nullptr);
    }

    // A user's tap in the middle of the item, once no page moves (the
    // stage drops input meanwhile).
    void tap(QQuickItem *item)
    {
        QVERIFY(StageStill::wait());
        QVERIFY(item && item->isVisible());
        const QPointF center = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, center.toPoint());
    }

    // A user's typing into the field, key by key.
    void type(QQuickItem *field, const QString &text)
    {
        QVERIFY(StageStill::wait());   // keys go nowhere while a page moves
        QVERIFY(field);
        field->forceActiveFocus();
        for (const QChar c : text)
            QTest::keyClick(m_window, c.toLatin1());
    }

    static QQuickItem *child(QObject *parent, const QString &name)
    {
        return parent ? parent->findChild<QQuickItem *>(name) : nullptr;
    }

    // Items a view made from its delegates have no object parent: this
    // walks the visual tree.
    static QQuickItem *shownItem(QQuickItem *root, const QString &name)
    {
        if (!root || root->objectName() == name)
            return root;
        for (QQuickItem *item : root->childItems())
            if (QQuickItem *found = shownItem(item, name))
                return found;
        return nullptr;
    }

    // The closing and opening slides are over.
    static void settle() { QVERIFY(StageStill::wait()); }

    // The shots as rows of a data table with one column, "shot".
    static void addRows(const QList<GalleryShot> &shots)
    {
        QTest::addColumn<GalleryShot>("shot");
        for (const GalleryShot &shot : shots)
            QTest::newRow(qPrintable(shot.name)) << shot;
    }

private:
    static QList<LayoutCheck::Ink> inkOf(QQuickItem *root)
    {
        QList<LayoutCheck::Ink> ink;
        if (root)
            LayoutCheck::collectInk(root, QRectF(-1e6, -1e6, 2e6, 2e6), ink);
        return ink;
    }

    static bool sameInk(const QList<LayoutCheck::Ink> &a, const QList<LayoutCheck::Ink> &b)
    {
        return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(), [](const auto &x, const auto &y) {
            return x.item == y.item && x.rect == y.rect && x.label == y.label;
        });
    }

    // One frame drawn from now, so the layout of what changed has been done
    // (items lay out when the window polishes them for a frame). The frame
    // may be swapped on the render thread: its news comes queued to an
    // object of this thread, safe to let go while one is on its way.
    bool nextFrame(int timeoutMs)
    {
        QObject listener;
        bool drawn = false;
        QObject::connect(m_window, &QQuickWindow::frameSwapped, &listener, [&drawn] { drawn = true; }, Qt::QueuedConnection);
        m_window->update();
        return QTest::qWaitFor([&drawn] { return drawn; }, std::max(timeoutMs, 1));
    }

    QDir m_artifacts{QStringLiteral(CORVID_GALLERY_ARTIFACTS)};
    int m_delayMs;
    QQuickView *m_view = nullptr;
    QQuickWindow *m_window = nullptr;
    // An adopted window is checked inside its size; a gallery's own within
    // its width at any height (pages measured while scrolled).
    bool m_adopted = false;
    static constexpr int ResizeSettleMs = 150;
};
