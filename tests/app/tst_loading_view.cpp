#include "screens/busy_state.h"
#include "ui/loading_overlay.h"
#include "ui/loading_view.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

// What is shown by hand counts nothing: a second show is ignored and one
// dismiss hides it; the screens' holds count and outlast route changes.
// wrap() shows the shared view after a moment, runs the task and dismisses
// the view before the task's result or error goes on.
class TestLoadingView : public QObject
{
    Q_OBJECT

private:
    LoadingView *view() { return LoadingView::singleton(); }

    template<typename T>
    static void waitFor(const QFuture<T> &future)
    {
        QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 2000);
    }

private slots:
    void cleanup()
    {
        view()->dismiss();
        LoadingOverlay::dismiss();
    }

    void showTwiceDismissOnce()
    {
        QSignalSpy changes(LoadingOverlay::instance(), &LoadingOverlay::showingChanged);
        LoadingOverlay::show();
        LoadingOverlay::show();
        QVERIFY(LoadingOverlay::instance()->isShowing());
        LoadingOverlay::dismiss();
        QVERIFY(!LoadingOverlay::instance()->isShowing());
        QCOMPARE(changes.count(), 2);
        LoadingOverlay::dismiss();   // nothing showing: nothing happens
        QCOMPARE(changes.count(), 2);
    }

    void overlayAndViewAreIndependent()
    {
        LoadingOverlay::show();
        view()->show();
        LoadingOverlay::dismiss();
        QVERIFY(view()->isShowing());
        view()->dismiss();
        QVERIFY(!view()->isShowing());
    }

    // The screens' holds count, for both spinners: a route change
    // (dismiss) leaves a held spinner up, a dialog on top covers it until
    // the dialog goes (its own route changes included), and only the last
    // release takes it down. Shown by hand, one dismiss does, also over a
    // dialog.
    void holdsOutlastRouteChangesAndDialogs_data()
    {
        QTest::addColumn<bool>("overlay");
        QTest::newRow("overlay") << true;
        QTest::newRow("loading view") << false;
    }

    void holdsOutlastRouteChangesAndDialogs()
    {
        QFETCH(bool, overlay);
        SpinnerState *spinner = overlay ? static_cast<SpinnerState *>(LoadingOverlay::instance()) : view();
        const auto routeChange = [overlay, this] { overlay ? LoadingOverlay::dismiss() : view()->dismiss(); };
        BusyState state;
        spinner->follow(&state);
        QSignalSpy changes(spinner, &SpinnerState::showingChanged);

        auto first = std::make_unique<BusyScope>(&state);
        QVERIFY(spinner->isShowing());
        routeChange();
        QVERIFY(spinner->isShowing());
        spinner->setBeneathDialog(true);   // a password dialog over the page
        routeChange();
        QVERIFY(!spinner->isShowing());
        auto second = std::make_unique<BusyScope>(&state);
        QVERIFY(!spinner->isShowing());
        spinner->setBeneathDialog(false);   // it closed
        routeChange();
        QVERIFY(spinner->isShowing());
        first.reset();
        QVERIFY(spinner->isShowing());
        second.reset();
        QVERIFY(!spinner->isShowing());
        QCOMPARE(changes.size(), 4);

        spinner->setBeneathDialog(true);
        overlay ? LoadingOverlay::show() : view()->show();
        QVERIFY(spinner->isShowing());
        routeChange();
        QVERIFY(!spinner->isShowing());
        spinner->setBeneathDialog(false);
        spinner->follow(nullptr);
    }

    // Each hold names what is waited for; the newest living hold's text
    // shows, and it goes back to an older one's when the newest ends.
    void busyTextIsTheNewestHolders_data()
    {
        QTest::addColumn<QStringList>("held");        // taken in this order
        QTest::addColumn<int>("released");            // index of the hold let go, -1: none
        QTest::addColumn<QString>("shown");
        const QString generic = QString::fromLatin1(BusyState::DefaultTextKey);
        QTest::newRow("none") << QStringList{} << -1 << QString();
        QTest::newRow("a plain hold: the generic text") << QStringList{generic} << -1 << generic;
        QTest::newRow("a named hold") << QStringList{"busy_unlocking"} << -1 << "busy_unlocking";
        QTest::newRow("the newer wins") << QStringList{"busy_unlocking", "busy_broadcasting"} << -1
                                        << "busy_broadcasting";
        QTest::newRow("the newer ends: the older again")
                << QStringList{"busy_unlocking", "busy_broadcasting"} << 1 << "busy_unlocking";
        QTest::newRow("the older ends: the newer stays")
                << QStringList{"busy_unlocking", "busy_broadcasting"} << 0 << "busy_broadcasting";
        QTest::newRow("the same text twice, one ends")
                << QStringList{"busy_unlocking", "busy_unlocking"} << 0 << "busy_unlocking";
    }

    void busyTextIsTheNewestHolders()
    {
        QFETCH(QStringList, held);
        QFETCH(int, released);
        QFETCH(QString, shown);
        BusyState state;
        std::vector<std::unique_ptr<BusyScope>> holds;
        for (const QString &key : held)
            holds.push_back(std::make_unique<BusyScope>(&state, key));
        if (released >= 0)
            holds[released].reset();
        QCOMPARE(state.textKey(), shown);
        QCOMPARE(state.isBusy(), !held.isEmpty());
        holds.clear();
        QVERIFY(!state.isBusy());
        QCOMPARE(state.textKey(), QString());
    }

    // The overlay shows the text it is given; a show while showing only
    // changes the text.
    void overlayCarriesItsText()
    {
        QSignalSpy shown(LoadingOverlay::instance(), &LoadingOverlay::showingChanged);
        QSignalSpy texts(LoadingOverlay::instance(), &LoadingOverlay::textKeyChanged);
        LoadingOverlay::show(u"busy_unlocking"_s);
        LoadingOverlay::show(u"busy_broadcasting"_s);
        QCOMPARE(LoadingOverlay::instance()->textKey(), u"busy_broadcasting"_s);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(texts.count(), 2);
    }

    void wrapShowsThenPassesTheResult()
    {
        QPromise<int> work;
        bool startedWhileShowing = false;
        QFuture<int> wrapped = view()->wrap<int>([&] {
            startedWhileShowing = view()->isShowing();
            work.start();
            return work.future();
        });
        // Nothing starts before the short delay.
        QVERIFY(!view()->isShowing());
        QTRY_VERIFY(startedWhileShowing);
        work.addResult(42);
        work.finish();
        waitFor(wrapped);
        QVERIFY(!view()->isShowing());
        QCOMPARE(wrapped.result(), 42);
    }

    void wrapPassesTheErrorOn()
    {
        QPromise<int> work;
        QFuture<int> wrapped = view()->wrap<int>([&] {
            work.start();
            return work.future();
        });
        QTRY_VERIFY(view()->isShowing());
        work.setException(std::make_exception_ptr(std::runtime_error("node refused")));
        work.finish();
        waitFor(wrapped);
        QVERIFY(!view()->isShowing());
        try {
            wrapped.result();
            QFAIL("the error was swallowed");
        } catch (const std::runtime_error &error) {
            QCOMPARE(QString::fromLatin1(error.what()), QStringLiteral("node refused"));
        }
    }

    void wrapOfAVoidTask()
    {
        QPromise<void> work;
        QFuture<void> wrapped = view()->wrap<void>([&] {
            work.start();
            return work.future();
        });
        QTRY_VERIFY(view()->isShowing());
        work.finish();
        waitFor(wrapped);
        QVERIFY(!view()->isShowing());
    }

    // A task whose work is dropped unfinished must not leave the spinner up.
    void wrapOfACancelledTask()
    {
        auto work = std::make_unique<QPromise<int>>();
        QFuture<int> wrapped = view()->wrap<int>([&] {
            work->start();
            return work->future();
        });
        QTRY_VERIFY(view()->isShowing());
        work.reset();   // unfinished: its future is cancelled
        waitFor(wrapped);
        QVERIFY(!view()->isShowing());
        QVERIFY(wrapped.isCanceled());
    }

    // The first of two overlapping tasks to end takes the spinner away.
    void overlappingWraps()
    {
        QPromise<int> first;
        QPromise<int> second;
        QFuture<int> a = view()->wrap<int>([&] { first.start(); return first.future(); });
        QFuture<int> b = view()->wrap<int>([&] { second.start(); return second.future(); });
        QTRY_VERIFY(view()->isShowing());
        QTRY_VERIFY(second.future().isStarted());
        first.addResult(1);
        first.finish();
        waitFor(a);
        QVERIFY(!view()->isShowing());
        QVERIFY(!b.isFinished());
        second.addResult(2);
        second.finish();
        waitFor(b);
        QCOMPARE(b.result(), 2);
    }

    void callbackWrap()
    {
        std::function<void(QString)> finishTask;
        QString received;
        bool showingWhenDone = true;
        QObject context;
        view()->wrap<QString>(
                &context, [&](std::function<void(QString)> done) { finishTask = std::move(done); },
                [&](QString result) {
                    showingWhenDone = view()->isShowing();
                    received = result;
                });
        QTRY_VERIFY(finishTask != nullptr);
        QVERIFY(view()->isShowing());
        finishTask(QStringLiteral("failed: time-out"));
        QCOMPARE(received, QStringLiteral("failed: time-out"));
        QVERIFY(!showingWhenDone);
    }

    void callbackWrapWithTheCallerGone()
    {
        std::function<void(int)> finishTask;
        bool delivered = false;
        auto *context = new QObject;
        view()->wrap<int>(context, [&](std::function<void(int)> done) { finishTask = std::move(done); },
                          [&](int) { delivered = true; });
        QTRY_VERIFY(finishTask != nullptr);
        delete context;
        finishTask(1);
        QVERIFY(!delivered);
        QVERIFY(!view()->isShowing());

        // Gone before the delay: the task never starts.
        bool started = false;
        auto *early = new QObject;
        view()->wrap<int>(early, [&](std::function<void(int)>) { started = true; }, [](int) {});
        delete early;
        // A task wrapped after it starts once the first one's delay is over too.
        bool later = false;
        view()->wrap<int>(nullptr, [&](std::function<void(int)> done) { later = true; done(0); }, [](int) {});
        QTRY_VERIFY(later);
        QVERIFY(!started);
        QVERIFY(!view()->isShowing());
    }
};

QTEST_GUILESS_MAIN(TestLoadingView)

#include "tst_loading_view.moc"
