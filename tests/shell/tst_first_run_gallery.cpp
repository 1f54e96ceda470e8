// The first-run screens and the main page on the real root view at the
// window's opening size, photographed and checked: no text or picture
// inside the window leaves it, overlaps another or is cut. In every language.

#include "app/global_data_sp.h"
#include "app/global_define.h"
#include "app/translator.h"
#include "devnet_process.h"
#include "shell/app_shell.h"
#include "store/db_util.h"
#include "support/gallery.h"
#include "ui/toast_util.h"

#include <QQmlApplicationEngine>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

class tst_FirstRunGallery : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QQmlApplicationEngine *m_engine = nullptr;
    std::unique_ptr<AppShell> m_shell;
    Gallery m_gallery;

    Navigator *navigator() const { return m_shell->navigator(); }
    QQuickItem *top() const { return qobject_cast<QQuickItem *>(navigator()->topPage()); }

    // Photographs the window once the top route has settled and checks what it draws.
    void check(const QString &name)
    {
        QTest::qWait(Navigator::TransitionMs * 2);
        m_gallery.photograph(name, top());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(GlobalDataSp::init(m_dir.filePath(u"settings.ini"_s)));
        GlobalDataSp::putIsNetSelected();   // no network prompt over the pictures
        QVERIFY(DBUtil::instance().init(m_dir.filePath(u"Documents"_s)).ok());
        // The upgrade check reaches nothing.
        GlobalDefine::setCurrentDomainUrl(DevnetProcess::closedBase());
        m_engine = new QQmlApplicationEngine;
        m_shell = std::make_unique<AppShell>(m_engine);
        QVERIFY(m_shell->start(m_engine));
        m_gallery.adopt(m_shell->window());
    }

    void cleanupTestCase()
    {
        m_shell.reset();
        delete m_engine;
    }

    void screens_data()
    {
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

        QVERIFY(navigator()->replaceAll(u"/WelcomePage"_s));
        QQuickItem *pager = top()->findChild<QQuickItem *>(u"pager"_s);
        QVERIFY(pager);
        for (int page = 0; page < 3; ++page) {
            pager->setProperty("contentX", page * pager->width());
            check(u"welcome%1_%2"_s.arg(page + 1).arg(tag));
        }

        QVERIFY(navigator()->open(u"/language"_s, {{u"fromWelcome"_s, true}}));
        check(u"language_%1"_s.arg(tag));

        QVERIFY(navigator()->replaceAll(u"/guideSelect"_s));
        check(u"guide_select_%1"_s.arg(tag));
        for (int drawer = 0; drawer < 3; ++drawer) {
            QVERIFY(QMetaObject::invokeMethod(navigator()->topPage(), "openDrawer", Q_ARG(QVariant, drawer)));
            check(u"guide_select_drawer%1_%2"_s.arg(drawer + 1).arg(tag));
            navigator()->back();
            Gallery::settle();
        }

        QVERIFY(navigator()->replaceAll(u"/mainHome"_s));
        check(u"main_home_%1"_s.arg(tag));
    }

    // A toast keeps off the title bar and the page's first row, so both stay
    // readable while it shows and fades.
    void toastKeepsClearOfTheTitle()
    {
        Translator::instance().applyLanguage(1);
        QVERIFY(navigator()->open(u"/language"_s, {{u"fromWelcome"_s, true}}));
        Gallery::settle();
        ToastUtil::showToast(u"Switched node network\uFF1ALocal two"_s);
        QQuickItem *bubble = Gallery::shownItem(m_shell->window()->contentItem(), u"toastBubble"_s);
        QVERIFY(bubble);
        QTRY_COMPARE(bubble->opacity(), 1.0);
        m_gallery.grab(u"toast_over_page"_s);
        const QStringList problems = LayoutCheck::toastOverPageTop(m_shell->window()->contentItem(), top());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }
};

QTEST_MAIN(tst_FirstRunGallery)
#include "tst_first_run_gallery.moc"
