/*
 * Checks a notice board on which listeners register for an event and a sender calls them with an
 * optional payload. Calls run in registration order and inside send(), so the tests compare
 * results right after it without running an event loop. A listener is tied to a context object and
 * drops out when that object is destroyed, even halfway through a send. The registry is static and
 * shared by the tests, which is why cleanup() empties it after each one.
 */
#include "app/notice_util.h"

#include <QTest>

#include <memory>
#include <stdexcept>

using Event = EnumNoticeEventType;

class tst_NoticeUtil : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Lists the events by hand, so a new event used in these tests has to be added here, or
        // its listeners could reach the next test's counts.
        for (Event e : {Event::walletPageShow, Event::refreshTransListAfterSend, Event::queryWalletName,
                        Event::walletSelectRefresh, Event::walletSelectWebView, Event::networkListChanged})
            NoticeUtil::removeListenerByEvent(e);
    }

    void callsInRegistrationOrderWithThePayload()
    {
        QObject context;
        QStringList calls;
        // The name is captured by value because the loop variable is gone by the time the listener
        // runs.
        for (const QString name : {"a", "b", "c"})
            NoticeUtil::addListener(Event::walletSelectWebView, &context, [&calls, name](const QVariant &p) {
                calls << name + ":" + p.toString();
            });
        NoticeUtil::send(Event::walletSelectWebView, QString("TOVaddr"));
        QCOMPARE(calls, QStringList({"a:TOVaddr", "b:TOVaddr", "c:TOVaddr"}));

        calls.clear();
        // Without a payload the listeners get an invalid QVariant, whose toString() is empty: "a:"
        // instead of "a:TOVaddr".
        NoticeUtil::send(Event::walletSelectWebView);
        QCOMPARE(calls, QStringList({"a:", "b:", "c:"}));
    }

    void sameListenerTwiceRunsTwice()
    {
        QObject context;
        int calls = 0;
        const NoticeUtil::Listener listener = [&calls](const QVariant &) { ++calls; };
        NoticeUtil::addListener(Event::queryWalletName, &context, listener);
        // Registrations are not merged, so code that registers again without removing the first
        // one is called twice per notice.
        NoticeUtil::addListener(Event::queryWalletName, &context, listener);
        NoticeUtil::send(Event::queryWalletName);
        QCOMPARE(calls, 2);
    }

    void eventWithoutListenersIsIgnored()
    {
        // Sending must neither fail nor leave an entry behind that would be counted as a listener.
        NoticeUtil::send(Event::walletSelectRefresh, 42);
        QCOMPARE(NoticeUtil::listenerCount(Event::walletSelectRefresh), 0);
    }

    void throwingListenerDoesNotStopTheOthers_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("std exception") << 0;
        QTest::newRow("anything else") << 1;
    }

    void throwingListenerDoesNotStopTheOthers()
    {
        QFETCH(int, kind);
        QObject context;
        QStringList calls;
        NoticeUtil::addListener(Event::walletPageShow, &context, [&calls, kind](const QVariant &) {
            calls << "first";
            if (kind == 0)
                throw std::runtime_error("listener failed");
            // An int is not a std::exception, so a handler for that type alone would let it escape
            // from send().
            throw 7;
        });
        NoticeUtil::addListener(Event::walletPageShow, &context, [&calls](const QVariant &) { calls << "second"; });
        NoticeUtil::send(Event::walletPageShow);
        QCOMPARE(calls, QStringList({"first", "second"}));
        // Both stay registered.
        NoticeUtil::send(Event::walletPageShow);
        // Two sends times two listeners: a listener that threw is not dropped.
        QCOMPARE(calls.size(), 4);
    }

    void destroyedContextIsNeverCalled()
    {
        QObject kept;
        auto closed = std::make_unique<QObject>();
        QStringList calls;
        NoticeUtil::addListener(Event::walletPageShow, closed.get(), [&calls](const QVariant &) { calls << "closed"; });
        NoticeUtil::addListener(Event::walletPageShow, &kept, [&calls](const QVariant &) { calls << "kept"; });
        QCOMPARE(NoticeUtil::listenerCount(Event::walletPageShow), 2);

        // The count falls as soon as the context is destroyed, not at the next send.
        closed.reset();
        QCOMPARE(NoticeUtil::listenerCount(Event::walletPageShow), 1);
        NoticeUtil::send(Event::walletPageShow);
        QCOMPARE(calls, QStringList({"kept"}));
    }

    void contextDestroyedDuringTheWalkIsSkipped()
    {
        QObject first;
        auto second = new QObject;
        QStringList calls;
        // Captures the pointer by reference, since the second object is registered further down
        // and the listener sets the pointer to null after deleting it.
        NoticeUtil::addListener(Event::queryWalletName, &first, [&calls, &second](const QVariant &) {
            calls << "first";
            delete second;   // e.g. the first listener closes another screen
            second = nullptr;
        });
        // Must be registered after the first listener: its turn then comes when its context is
        // already gone. A check of the contexts made once at the start of the send would not be
        // enough.
        NoticeUtil::addListener(Event::queryWalletName, second, [&calls](const QVariant &) { calls << "second"; });
        NoticeUtil::send(Event::queryWalletName);
        QCOMPARE(calls, QStringList({"first"}));
        QCOMPARE(NoticeUtil::listenerCount(Event::queryWalletName), 1);
    }

    void listenerWithoutContextIsRefused()
    {
        // Expects the warning as well as hiding it: the test fails if no matching message is
        // printed.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("without a context"));
        NoticeUtil::addListener(Event::walletPageShow, nullptr, [](const QVariant &) {});
        QCOMPARE(NoticeUtil::listenerCount(Event::walletPageShow), 0);
    }

    void removeListenerByEventKeepsOtherEvents()
    {
        QObject context;
        int show = 0;
        int name = 0;
        NoticeUtil::addListener(Event::walletPageShow, &context, [&show](const QVariant &) { ++show; });
        NoticeUtil::addListener(Event::walletPageShow, &context, [&show](const QVariant &) { ++show; });
        NoticeUtil::addListener(Event::queryWalletName, &context, [&name](const QVariant &) { ++name; });

        // Removes both listeners of this event at once, whatever their context. The same object's
        // queryWalletName listener stays.
        NoticeUtil::removeListenerByEvent(Event::walletPageShow);
        NoticeUtil::send(Event::walletPageShow);
        NoticeUtil::send(Event::queryWalletName);
        QCOMPARE(show, 0);
        QCOMPARE(name, 1);
        QCOMPARE(NoticeUtil::listenerCount(Event::walletPageShow), 0);
        QCOMPARE(NoticeUtil::listenerCount(Event::queryWalletName), 1);
    }

    // The main page switches to the wallet tab on walletPageShow, which sends
    // walletPageShow once more; the home page reloads on both.
    void listenerMaySendTheSameEventAgain()
    {
        QObject mainPage;
        QObject homePage;
        bool walletTabSelected = false;
        int homeReloads = 0;
        NoticeUtil::addListener(Event::walletPageShow, &mainPage, [&walletTabSelected](const QVariant &) {
            if (!walletTabSelected) {
                // Set before the nested send, which calls this listener again; the other way round
                // the two would recurse without end.
                walletTabSelected = true;
                NoticeUtil::send(Event::walletPageShow);
            }
        });
        NoticeUtil::addListener(Event::walletPageShow, &homePage, [&homeReloads](const QVariant &) { ++homeReloads; });
        NoticeUtil::send(Event::walletPageShow, QString("shimmer"));
        QVERIFY(walletTabSelected);
        // The outer send calls the main page, whose nested send reaches the home page for the
        // first time. The outer walk then goes on to the home page for the second.
        QCOMPARE(homeReloads, 2);
    }

    void textForm_data()
    {
        QTest::addColumn<Event>("event");
        QTest::addColumn<QString>("text");
        // The text carries the enum's full name, not the Event alias used in this test.
        QTest::newRow("walletPageShow") << Event::walletPageShow << "EnumNoticeEventType.walletPageShow";
        QTest::newRow("refreshTransListAfterSend") << Event::refreshTransListAfterSend
                                                   << "EnumNoticeEventType.refreshTransListAfterSend";
        QTest::newRow("queryWalletName") << Event::queryWalletName << "EnumNoticeEventType.queryWalletName";
        QTest::newRow("walletSelectRefresh") << Event::walletSelectRefresh << "EnumNoticeEventType.walletSelectRefresh";
        QTest::newRow("walletSelectWebView") << Event::walletSelectWebView << "EnumNoticeEventType.walletSelectWebView";
        QTest::newRow("networkListChanged") << Event::networkListChanged << "EnumNoticeEventType.networkListChanged";
    }

    void textForm()
    {
        QFETCH(Event, event);
        QFETCH(QString, text);
        QCOMPARE(NoticeUtil::toString(event), text);
    }
};

QTEST_GUILESS_MAIN(tst_NoticeUtil)
#include "tst_notice_util.moc"
