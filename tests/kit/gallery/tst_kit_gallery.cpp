#include "app/global_data_sp.h"
#include "app/translator.h"
#include "shell/app_shell.h"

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

    struct Ink
    {
        QQuickItem *item = nullptr;
        QRectF rect;      // in the window, clipped by clipping ancestors
        QString label;
    };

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

    static QString describe(QQuickItem *item)
    {
        QString text = item->property("text").toString();
        text.remove(QChar(0x200B));
        QString where;
        for (QQuickItem *it = item; it; it = it->parentItem()) {
            if (!it->objectName().isEmpty() && it->objectName() != QLatin1String("showcase")) {
                where = it->objectName();
                break;
            }
        }
        return QStringLiteral("%1 \"%2\" (%3)")
                .arg(QString::fromLatin1(item->metaObject()->className()), text.left(40), where);
    }

    // The rectangle the item paints in: the laid-out text or picture, not
    // the whole box around it.
    static QRectF paintedRect(QQuickItem *item)
    {
        const QString type = QString::fromLatin1(item->metaObject()->className());
        const qreal contentWidth = item->property("contentWidth").toReal();
        const qreal contentHeight = item->property("contentHeight").toReal();
        if (type.startsWith(QLatin1String("QQuickText")) && !type.startsWith(QLatin1String("QQuickTextInput"))
            && !type.startsWith(QLatin1String("QQuickTextEdit"))) {
            const int h = item->property("effectiveHorizontalAlignment").toInt();
            const int v = item->property("verticalAlignment").toInt();
            qreal x = 0;
            if (h & Qt::AlignHCenter)
                x = (item->width() - contentWidth) / 2;
            else if (h & Qt::AlignRight)
                x = item->width() - contentWidth;
            qreal y = 0;
            if (v & Qt::AlignVCenter)
                y = (item->height() - contentHeight) / 2;
            else if (v & Qt::AlignBottom)
                y = item->height() - contentHeight;
            return {x, y, contentWidth, contentHeight};
        }
        if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) {
            const qreal left = item->property("leftPadding").toReal();
            const qreal top = item->property("topPadding").toReal();
            return {left, top, contentWidth, contentHeight};
        }
        // Pictures fitted into their box, centred.
        const qreal w = item->property("paintedWidth").toReal();
        const qreal h = item->property("paintedHeight").toReal();
        return {(item->width() - w) / 2, (item->height() - h) / 2, w, h};
    }

    // Card pictures lie under their texts by design.
    static bool isBackground(QQuickItem *item)
    {
        for (QQuickItem *it = item; it; it = it->parentItem()) {
            if (it->objectName().endsWith(QLatin1String("Background")))
                return true;
        }
        return false;
    }

    static bool isInk(QQuickItem *item)
    {
        if (isBackground(item))
            return false;
        if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
            return !item->property("text").toString().remove(QChar(0x200B)).trimmed().isEmpty();
        if (item->inherits("QQuickImage"))
            return item->property("status").toInt() == 1 && item->width() > 0;
        return false;
    }

    static void collectInk(QQuickItem *item, QRectF clip, QList<Ink> &ink)
    {
        if (!item->isVisible() || item->opacity() <= 0.01)
            return;
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (item->clip())
            clip = clip.intersected(box);
        if (isInk(item)) {
            const QRectF painted = item->mapRectToScene(paintedRect(item)).intersected(clip);
            if (painted.width() > 0.5 && painted.height() > 0.5)
                ink.append({item, painted, describe(item)});
        }
        const QList<QQuickItem *> children = item->childItems();
        for (QQuickItem *child : children)
            collectInk(child, clip, ink);
    }

    static QList<QQuickItem *> showcases(QQuickItem *root)
    {
        QList<QQuickItem *> found;
        const QList<QQuickItem *> all = root->findChildren<QQuickItem *>(QStringLiteral("showcase"));
        for (QQuickItem *item : all)
            found.append(item);
        return found;
    }

    static bool related(QQuickItem *a, QQuickItem *b)
    {
        for (QQuickItem *it = a; it; it = it->parentItem())
            if (it == b)
                return true;
        for (QQuickItem *it = b; it; it = it->parentItem())
            if (it == a)
                return true;
        return false;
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
        const QRectF window(0, -1e6, WindowWidth, 2e6);
        QStringList problems;
        for (QQuickItem *showcase : showcases(gallery())) {
            // Measured in place: scrolled into view, laid out.
            scrollTo(showcase);
            QTest::qWait(30);
            const QRectF box = showcase->mapRectToScene(QRectF(0, 0, showcase->width(), showcase->height()));
            if (box.left() < -0.5 || box.right() > WindowWidth + 0.5)
                problems << QStringLiteral("showcase leaves the window: %1").arg(box.left());
            QList<Ink> ink;
            collectInk(showcase, window, ink);
            for (const Ink &piece : std::as_const(ink)) {
                if (piece.rect.left() < -0.5 || piece.rect.right() > WindowWidth + 0.5)
                    problems << QStringLiteral("leaves the window: %1 at %2..%3")
                                        .arg(piece.label).arg(piece.rect.left()).arg(piece.rect.right());
                if (piece.item->property("truncated").toBool())
                    problems << QStringLiteral("cut: %1").arg(piece.label);
                const bool overflows = piece.item->inherits("QQuickText")
                                       && piece.item->property("wrapMode").toInt() == 0
                                       && piece.item->property("elide").toInt() == 0
                                       && piece.item->width() > 0
                                       && piece.item->property("contentWidth").toReal() > piece.item->width() + 1;
                if (overflows)
                    problems << QStringLiteral("runs out of its box: %1").arg(piece.label);
            }
            for (int i = 0; i < ink.size(); ++i) {
                for (int j = i + 1; j < ink.size(); ++j) {
                    if (related(ink[i].item, ink[j].item))
                        continue;
                    const QRectF common = ink[i].rect.intersected(ink[j].rect);
                    if (common.width() > 1 && common.height() > 1)
                        problems << QStringLiteral("overlap: %1 and %2").arg(ink[i].label, ink[j].label);
                }
            }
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
