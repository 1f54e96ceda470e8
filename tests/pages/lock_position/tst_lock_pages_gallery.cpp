// The free-lock pages at the window's sizes, in the light and the dark
// theme and in every language, over a wallet with locks of its own (one of
// them unlockable): photographed and checked, no text or picture leaves the
// window, overlaps another or is cut.

#include "lock_fixture.h"
#include "pages/page_gallery.h"

#include "pages/lock_position/lock_position_controller.h"
#include "support/answer_watch.h"

using namespace Qt::StringLiterals;

// Drives the real QML pages over one wallet that is set up once and shared by every row.
// initTestCase makes two locks through the form, with the chain advanced between them, so the
// lists hold both states. pages_data then builds a row per page, theme and language, and pages()
// hands each to PageGallery with the navigator. A row's arrange step brings its page to the state
// to be photographed: it waits for the loads, chooses a tab or makes a load fail.
class tst_LockPagesGallery : public QObject
{
    Q_OBJECT

    LockFixture m_app;
    Gallery m_gallery;   // its window goes before the fixture's engine

    // The password is queued before submitting, because the submit asks for it. Settling after the
    // result page lets the chain take in this lock before the next step builds on it.
    void lock(const QString &amount)
    {
        auto *form = m_app.f.openRoute<LockPositionController>(u"/lockPosition"_s);
        QVERIFY(form);
        QTRY_VERIFY_WITH_TIMEOUT(form->isGasLoaded() && form->isBalanceLoaded(), 10000);
        form->setAmount(amount);
        m_app.f.passwordEntries = {CoreFixture::kPassword};
        form->submitAction();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.current(), u"/successSend"_s, 20000);
        m_app.settle();
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.f.start(&error), qPrintable(error));
        QVERIFY(PageFixture::storeInstances());
        GlobalDataSp::putIsNetSelected();   // no network prompt over the pages
        m_app.f.useQmlPages();
        m_gallery.show(m_app.f.engine());
        m_app.newWallet(500 * LockFixture::kCoin);
        lock(u"120.5"_s);
        m_app.advance(30);   // the first lock may be unlocked now
        // Made after the advance, so its own 30 days have only begun and it stays locked beside
        // the unlockable one.
        lock(u"3"_s);
    }

    void cleanupTestCase()
    {
        // Theme and language belong to the whole process, and the last row leaves them dark and at
        // language 5.
        Themes::instance()->install(Themes::light());
        Translator::instance().applyLanguage(1);
    }

    void pages_data()
    {
        PageGallery::addColumns();
        for (const bool dark : {false, true}) {
            for (int language = 1; language <= 5; ++language) {
                const QString tag = (dark ? u"dark_"_s : u"light_"_s) + Translator::localeForLanguage(language);
                const auto row = [&](const QString &shotName, const QString &route, std::function<void()> arrange = {}) {
                    const QString name = shotName + u'_' + tag;
                    // Lists and totals are laid over the form. The form itself needs nothing
                    // beneath it, and an empty route leaves the navigation to the arrange step.
                    const QString over = route == u"/lockPosition"_s || route.isEmpty() ? QString() : u"/lockPosition"_s;
                    QTest::newRow(qPrintable(name))
                        << GalleryShot{.name = name, .route = route, .over = over, .arrange = arrange} << dark << language;
                };
                row(u"lock_position"_s, u"/lockPosition"_s);
                row(u"lock_history"_s, u"/lockHistory"_s, [this] { waitForLists(); });
                row(u"lock_history_all"_s, u"/lockHistory"_s, [this] { waitForLists(); showAllTab(); });
                row(u"lock_total"_s, u"/lockTotal"_s, [this] { waitForTotals(); });
                // The own list whose first load failed, with its retry (English and Japanese).
                if (language == 1 || language == 4)
                    row(u"lock_history_failed"_s, QString(), [this] { openFailedLists(); });
            }
        }
    }

    void pages() { PageGallery::shoot(m_gallery, m_app.f.navigator()); }

private:
    // Controllers are reached by property name, so a property renamed in C++ or QML still compiles
    // and fails only when the rows run.
    QObject *topController()
    {
        return m_app.f.navigator().topPage()->property("controller").value<QObject *>();
    }

    void waitForLists()
    {
        QObject *history = topController();
        QTRY_VERIFY_WITH_TIMEOUT(history->property("myLocks").value<QObject *>()->property("loaded").toBool(), 10000);
        QVERIFY(AnswerWatch::waitForQuiet());   // the unlock status walk is over
        Gallery::settle();
    }

    void showAllTab()
    {
        QObject *tabBar = m_app.f.navigator().topPage()->findChild<QObject *>(u"tabBar"_s);
        QVERIFY(tabBar);
        tabBar->property("controller").value<QObject *>()->setProperty("index", 1);
        // waitForLists() waits for the own list's load only, so this tab's list needs its own
        // wait.
        QTRY_VERIFY(topController()->property("allLocks").value<QObject *>()->property("loaded").toBool());
        Gallery::settle();
    }

    void openFailedLists()
    {
        // Set before the page opens, since opening it sends the request that has to fail. With one
        // failure allowed, later list requests are answered normally.
        m_app.f.chain.fault(u"freelock.getAccountLockList"_s, u"http500"_s, {{"times", 1}});
        QVERIFY(m_app.f.navigator().replaceAll(u"/lockPosition"_s));
        QVERIFY(m_app.f.navigator().push(u"/lockHistory"_s));
        QObject *mine = topController()->property("myLocks").value<QObject *>();
        QTRY_VERIFY_WITH_TIMEOUT(mine->property("loadFailed").toBool() && !mine->property("refreshing").toBool(), 10000);
        QVERIFY(AnswerWatch::waitForQuiet());
        Gallery::settle();
    }

    void waitForTotals()
    {
        QTRY_VERIFY_WITH_TIMEOUT(topController()->property("isLoaded").toBool(), 10000);
        Gallery::settle();
    }
};

QTEST_MAIN(tst_LockPagesGallery)
#include "tst_lock_pages_gallery.moc"
