// The first-run screens and the main page on the real root view at the
// window's opening size (406 x 884), photographed into the build's artifacts
// folder and checked as the kit gallery is: no text or picture leaves the
// window, overlaps another or is cut. In every language.

#include "app/global_data_sp.h"
#include "app/global_define.h"
#include "app/translator.h"
#include "devnet_process.h"
#include "shell/app_shell.h"
#include "store/db_util.h"
#include "support/layout_check.h"
#include "ui/navigation/navigator.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class tst_FirstRunScreens : public QObject
{
    Q_OBJECT

private:
    static constexpr int WindowWidth = 406;
    static constexpr int WindowHeight = 884;

    // Holds the settings file and the database folder, so both start empty on every run; Qt
    // deletes the folder with this object.
    QTemporaryDir m_dir;
    QDir m_artifacts{QStringLiteral(CORVID_SCREEN_ARTIFACTS)};
    QQmlApplicationEngine *m_engine = nullptr;
    std::unique_ptr<AppShell> m_shell;

    Navigator *navigator() const { return m_shell->navigator(); }
    QQuickItem *top() const { return qobject_cast<QQuickItem *>(navigator()->topPage()); }

    // Photographs the window and checks what the top route draws.
    void check(const QString &name)
    {
        // Two transitions plus 300 ms let a slide end before the picture is taken. Any earlier, a
        // page still moving could count as leaving the window or overlapping another.
        QTest::qWait(Navigator::TransitionMs * 2 + 300);
        QQuickWindow *window = m_shell->window();
        // The bounds handed to problemsIn() are fixed, so its findings would mean nothing for a
        // window of another size.
        QCOMPARE(window->size(), QSize(WindowWidth, WindowHeight));
        const QImage shot = window->grabWindow();
        QVERIFY(shot.save(m_artifacts.filePath(name + u".png"_s)));
        const QStringList found = LayoutCheck::problemsIn(top(), WindowWidth, QRectF(0, 0, WindowWidth, WindowHeight));
        // QFAIL returns from check() alone, so screens() goes on and the later screens are still
        // photographed.
        if (!found.isEmpty())
            QFAIL(qPrintable(name + u":\n"_s + found.join(u'\n')));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_artifacts.mkpath(u"."_s));
        QVERIFY(GlobalDataSp::init(m_dir.filePath(u"settings.ini"_s)));
        GlobalDataSp::putIsNetSelected();   // no network prompt over the pictures
        QVERIFY(DBUtil::instance().init(m_dir.filePath(u"Documents"_s)).ok());
        // The upgrade check reaches nothing.
        GlobalDefine::setCurrentDomainUrl(DevnetProcess::closedBase());
        m_engine = new QQmlApplicationEngine;
        m_shell = std::make_unique<AppShell>(m_engine);
        QVERIFY(m_shell->start(m_engine));
        QQuickWindow *window = m_shell->window();
        // Equal minimum and maximum sizes keep a window manager from choosing another size.
        window->setMinimumSize(QSize(WindowWidth, WindowHeight));
        window->setMaximumSize(QSize(WindowWidth, WindowHeight));
        window->resize(WindowWidth, WindowHeight);
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    void cleanupTestCase()
    {
        // The shell was built on the engine's address, so it goes first.
        m_shell.reset();
        delete m_engine;
    }

    void screens_data()
    {
        // The number goes to the settings and the translator; the row's tag only names the
        // pictures.
        QTest::addColumn<int>("language");
        QTest::newRow("en_US") << 1;
        QTest::newRow("zh_CN") << 2;
        QTest::newRow("zh_HK") << 3;
        QTest::newRow("ja_JP") << 4;
        QTest::newRow("ko_KR") << 5;
    }

    void screens()
    {
        QFETCH(int, language);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        GlobalDataSp::putLanguage(language);
        Translator::instance().applyLanguage(language);

        // Drops the main page left by the row before, so the pager has to be looked up afresh on
        // the new page.
        QVERIFY(navigator()->replaceAll(u"/WelcomePage"_s));
        QQuickItem *pager = top()->findChild<QQuickItem *>(u"pager"_s);
        QVERIFY(pager);
        for (int page = 0; page < 3; ++page) {
            // Sets the scroll position instead of swiping: with a pager as wide as the window, the
            // pages lie at 0, 406 and 812.
            pager->setProperty("contentX", page * pager->width());
            check(u"welcome%1_%2"_s.arg(page + 1).arg(tag));
        }

        QVERIFY(navigator()->open(u"/language"_s, {{u"fromWelcome"_s, true}}));
        check(u"language_%1"_s.arg(tag));

        QVERIFY(navigator()->replaceAll(u"/guideSelect"_s));
        check(u"guide_select_%1"_s.arg(tag));
        for (int drawer = 0; drawer < 3; ++drawer) {
            // An untyped parameter of a QML function is a QVariant to the meta-object system, so
            // the int is passed in one.
            QVERIFY(QMetaObject::invokeMethod(navigator()->topPage(), "openDrawer", Q_ARG(QVariant, drawer)));
            check(u"guide_select_drawer%1_%2"_s.arg(drawer + 1).arg(tag));
            // back() takes the drawer away and the wait lets it finish closing, because the next
            // turn calls openDrawer on topPage() again and needs the select page there.
            navigator()->back();
            QTest::qWait(Navigator::TransitionMs * 2);
        }

        QVERIFY(navigator()->replaceAll(u"/mainHome"_s));
        check(u"main_home_%1"_s.arg(tag));
    }
};

QTEST_MAIN(tst_FirstRunScreens)
#include "tst_first_run_screens.moc"
