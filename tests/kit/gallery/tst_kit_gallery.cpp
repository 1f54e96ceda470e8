#include "app/global_data_sp.h"
#include "app/translator.h"
#include "ui/theme_color.h"
#include "ui/themes.h"
#include "shell/app_shell.h"
#include "support/gallery.h"

#include <QPainter>
#include <QScopeGuard>
#include <QTemporaryDir>

// The kit's gallery (KitGallery.qml) at the window's opening size. It is
// photographed page by page, with the popup menu and a dropdown open, and
// every showcase is checked: no text or picture leaves the window, overlaps
// another or is cut.
class TestKitGallery : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settings;
    QQmlEngine m_engine;
    Gallery m_gallery;   // its window goes before the engine

    QQuickItem *gallery() const { return m_gallery.root(); }
    QObject *flickable() const { return gallery()->property("flickable").value<QObject *>(); }

    // Scrolls the page so the item's top is in view.
    void scrollTo(QQuickItem *item)
    {
        QObject *flick = flickable();
        const QPointF top = item->mapToItem(flick->property("contentItem").value<QQuickItem *>(), QPointF(0, 0));
        const qreal maxY = std::max(0.0, flick->property("contentHeight").toReal() - Gallery::WindowHeight);
        flick->setProperty("contentY", std::clamp(top.y() - 40, 0.0, maxY));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        QVERIFY(GlobalDataSp::init(m_settings.filePath(QStringLiteral("settings.ini"))));
        Translator::instance().install(1);
        AppShell::prepareEngine(&m_engine);
        m_gallery.show(&m_engine, QUrl::fromLocalFile(QStringLiteral(CORVID_SOURCE_DIR "/tests/kit/gallery/KitGallery.qml")));
        QTest::qWait(600);
    }

    // Page by page, and all pages in one picture, in both themes: a kit
    // colour that does not follow the theme shows as a light patch (or dark
    // text) in the dark pictures.
    void screenshots_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void screenshots()
    {
        QFETCH(bool, dark);
        Themes::instance()->install(dark ? Themes::dark() : Themes::light());
        const auto restoreLight = qScopeGuard([] { Themes::instance()->install(Themes::light()); });
        const QString prefix = dark ? QStringLiteral("kit_gallery_dark") : QStringLiteral("kit_gallery");
        QObject *flick = flickable();
        const qreal contentHeight = flick->property("contentHeight").toReal();
        const int pages = int(std::ceil(contentHeight / Gallery::WindowHeight));
        QImage whole(Gallery::WindowWidth, int(std::ceil(contentHeight)), QImage::Format_RGB32);
        whole.fill(Qt::white);
        QPainter painter(&whole);
        for (int page = 0; page < pages; ++page) {
            const qreal y = std::min(qreal(page * Gallery::WindowHeight), contentHeight - Gallery::WindowHeight);
            flick->setProperty("contentY", y);
            QTest::qWait(250);
            QImage shot;
            m_gallery.grab(QStringLiteral("%1_page%2").arg(prefix).arg(page + 1, 2, 10, QChar('0')), &shot);
            painter.drawImage(QRectF(0, y, Gallery::WindowWidth, Gallery::WindowHeight), shot);
        }
        painter.end();
        QVERIFY(whole.save(m_gallery.artifact(prefix + QStringLiteral(".png"))));
        flick->setProperty("contentY", 0);
    }

    // A disabled button reads as disabled in both themes: its text stands
    // out from its fill as little as in the light theme, while an enabled
    // one's stands out clearly.
    void disabledButtonsLookDisabled_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void disabledButtonsLookDisabled()
    {
        QFETCH(bool, dark);
        Themes::instance()->install(dark ? Themes::dark() : Themes::light());
        const auto restoreLight = qScopeGuard([] { Themes::instance()->install(Themes::light()); });
        const auto contrastOf = [this](const QString &text) {
            for (QQuickItem *item : gallery()->findChildren<QQuickItem *>()) {
                QQuickItem *face = item->findChild<QQuickItem *>(QStringLiteral("face"));
                if (item->property("text").toString() != text || !face || face->childItems().isEmpty())
                    continue;
                const QColor ink = face->childItems().constFirst()->property("color").value<QColor>();
                return ThemeColor::contrast(ink, face->property("color").value<QColor>());
            }
            return -1.0;
        };
        const double disabled = contrastOf(QStringLiteral("Next (disabled)"));
        const double enabled = contrastOf(QStringLiteral("Next"));
        QVERIFY2(disabled >= 1.0 && disabled < 2.5, qPrintable(QStringLiteral("disabled: %1:1").arg(disabled)));
        QVERIFY2(enabled >= 3.0, qPrintable(QStringLiteral("enabled: %1:1").arg(enabled)));
    }

    // Every text and picture of each showcase, measured in place (scrolled
    // into view, laid out).
    void nothingOverlapsOrIsCut()
    {
        QStringList problems;
        for (QQuickItem *showcase : gallery()->findChildren<QQuickItem *>(QStringLiteral("showcase"))) {
            scrollTo(showcase);
            QTest::qWait(30);
            problems << LayoutCheck::problemsIn(showcase, Gallery::WindowWidth);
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
        QTest::qWait(250);
        Gallery::openMenu(menu);
        m_gallery.grab(QStringLiteral("kit_gallery_vote_menu"));
        Gallery::closeMenu(menu);

        QQuickItem *dropdown = gallery()->property("dropdown").value<QQuickItem *>();
        QObject *popup = dropdown->property("menu").value<QObject *>();
        QVERIFY(QMetaObject::invokeMethod(popup, "open"));
        QTest::qWait(300);
        m_gallery.grab(QStringLiteral("kit_gallery_dropdown"));
        QVERIFY(QMetaObject::invokeMethod(popup, "close"));
    }
};

QTEST_MAIN(TestKitGallery)

#include "tst_kit_gallery.moc"
