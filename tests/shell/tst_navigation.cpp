/*
 * Drives a Navigator through the real route table with plain objects for pages and placeholders
 * for controllers, then compares the stack, the controllers made and closed, and the results
 * handed back. A navigator call makes pages through FakePages and controllers through the
 * registry, whose signals fill the fixture's two lists. Closing is not immediate: a route leaves
 * with a slide, and its result and the end of its controllers come from later events. Tests that
 * look at closed controllers or results therefore let events run first, through settle() or a QTRY
 * macro.
 */
#include "screens/controller_registry.h"
#include "screens/navigator.h"
#include "screens/placeholder_controller.h"
#include "shell/route_pages.h"
#include "support/event_turns.h"

#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

// Pages as plain objects; a page that looks its controller up does so while
// it is made, as the QML pages do.
class FakePages : public PageFactory
{
public:
    // The registry is borrowed, and must be the one the navigator uses, or a page's lookup would
    // make a second controller unseen by the fixture's lists.
    explicit FakePages(ControllerRegistry *registry) : m_registry(registry) {}

    QObject *createPage(const RouteEntry &entry, const QVariantMap &properties) override
    {
        // Returns before the lookup below, so a controller created for a page that fails was asked
        // for by the navigator, not by the page. Left unset, the name matches no table entry, as
        // each page there contains a slash.
        if (entry.page == broken)
            return nullptr;
        auto *page = new QObject;
        page->setObjectName(entry.page);
        page->setProperty("routeName", properties.value(u"routeName"_s));
        // The lookup happens inside createPage(), before the navigator has the page in hand; the
        // controller must still count as the one of the route being opened.
        if (entry.pageLooksUp)
            m_registry->find(entry.controller);
        ++made;
        return page;
    }

    // Counts pages really made, not failed attempts, so a page object used again leaves it
    // unchanged.
    int made = 0;
    QString broken;   // a page that cannot be made

private:
    ControllerRegistry *m_registry;
};

// The route table, the binding's types and the registry, with every
// controller's life cycle written down. Every type is a placeholder here, so
// the life cycle is the navigator's alone, whatever the screens do.
struct Fixture
{
    Fixture()
        : pages(&registry)
        , navigator(&registry, &pages)
    {
        // Connected before setRoutes(), so a controller created while the binding runs would show
        // up in the list.
        QObject::connect(&registry, &ControllerRegistry::controllerCreated,
                         [this](const QString &type, PageController *) { created.append(type); });
        QObject::connect(&registry, &ControllerRegistry::controllerClosed,
                         [this](const QString &type, PageController *controller) {
                             // Recorded before the checks: a failing QVERIFY returns from this
                             // lambda only, and the list stays complete either way.
                             closed.append(type);
                             QVERIFY(controller && controller->isClosed());
                             // A stand-in also counts its life-cycle calls: each exactly once.
                             if (auto *placeholder = qobject_cast<PlaceholderController *>(controller))
                                 QVERIFY(placeholder->initCount() == 1 && placeholder->closeCount() == 1);
                         });
        // The binding has run by the time setRoutes() returns: bindingRegistersLazily() finds the
        // types registered right after construction.
        navigator.setRoutes(table.routes(), [this](ControllerRegistry &r) { bind(r); });
    }

    // Every controller of the table as a stand-in under its type's name.
    void bind(ControllerRegistry &r) const
    {
        // The factory captures the type by value because it runs on first use, long after the loop
        // variable is gone. Binding again is harmless: a type that is already registered or alive
        // gets no second controller.
        for (const QString &type : table.controllerTypes())
            r.lazyPut(type, [type] { return new PlaceholderController(type); });
    }

    // The closing slides are over: no route is leaving, and what the last
    // ones let go (pages, controllers) is gone.
    bool settle()
    {
        // Waiting runs the event loop, which the slides need to end; five seconds is only the
        // limit for giving up.
        if (!QTest::qWaitFor([this] { return !navigator.hasLeavingRoutes(); }, 5000))
            return false;
        EventTurns::deliver();
        return true;
    }

    // Runs one step of a scenario: "open <route>", "push <route>",
    // "replaceAll <route>", "back", "pushPage", "find <type>", "binding",
    // "settle" (the closing slides are over).
    void run(const QString &step)
    {
        // The verb is the text before the first space and the argument everything after it: "open
        // /walletCreate" gives "open" and "/walletCreate", while "back" leaves the argument empty.
        const QString verb = step.section(u' ', 0, 0);
        const QString what = step.section(u' ', 1);
        // The return values of open, push and replaceAll are dropped on purpose of the rows: a
        // refused step is judged by the final stack and the warnings.
        if (verb == u"open")
            navigator.open(what);
        else if (verb == u"push")
            navigator.push(what);
        else if (verb == u"replaceAll")
            navigator.replaceAll(what);
        else if (verb == u"back")
            navigator.back();
        else if (verb == u"pushPage")
            navigator.pushPage(new QObject);
        else if (verb == u"find")
            registry.find(what);
        else if (verb == u"binding")
            bind(registry);
        else if (verb == u"settle")
            QVERIFY(settle());
        else
            QFAIL(qPrintable(u"unknown step "_s + step));
    }

    // Declaration order matters here: pages and navigator are constructed with the registry's
    // address, and the constructor body reads the table.
    RouteTable table = RoutePages::table();
    ControllerRegistry registry;
    FakePages pages;
    Navigator navigator;
    QStringList created;
    QStringList closed;
};

} // namespace

// Each test that navigates builds its own Fixture, so no stack or controller carries over from one
// test or data row to the next.
class TstNavigation : public QObject
{
    Q_OBJECT

private slots:
    // The areas' routes as one table: unique names that keep their case,
    // each with its "<Area>/<Page>".
    void table()
    {
        const QList<RouteEntry> &routes = RoutePages::routes();
        QVERIFY(!routes.isEmpty());
        QSet<QString> names;
        for (const RouteEntry &entry : routes) {
            QVERIFY2(entry.name.startsWith(u'/'), qPrintable(entry.name));
            // One slash, and not at the end: "Main/MainPage" passes, while "MainPage" and "Main/"
            // fail.
            QVERIFY2(entry.page.count(u'/') == 1 && !entry.page.endsWith(u'/'), qPrintable(entry.page));
            QVERIFY2(!names.contains(entry.name), qPrintable(entry.name + u" is declared twice"_s));
            names.insert(entry.name);
        }
        QCOMPARE(names.size(), routes.size());
        QVERIFY(names.contains(u"/WelcomePage"_s));
        QVERIFY(!names.contains(u"/welcomePage"_s)); // names keep their case
    }

    void bindingRegistersLazily()
    {
        Fixture f;
        // Every controller type of the table, once each, in declaration order.
        const QStringList types = f.table.controllerTypes();
        QVERIFY(!types.isEmpty());
        // A set drops repeats, so equal sizes mean that no type is listed twice.
        QCOMPARE(QSet<QString>(types.cbegin(), types.cend()).size(), types.size());
        QCOMPARE(f.registry.registeredTypes(), types);
        QVERIFY(f.created.isEmpty());
        // Every controller the table names is registered.
        for (const RouteEntry &entry : RoutePages::routes()) {
            // A route may have no controller, as /splashPage does, and then there is nothing to
            // register.
            if (!entry.controller.isEmpty())
                QVERIFY2(f.registry.isRegistered(entry.controller), qPrintable(entry.controller));
        }
    }

    void lifeCycle_data()
    {
        // The stack is listed from the bottom up, created and closed in the order the signals
        // came. Each warning is a regular expression that must match a message.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("stack");
        QTest::addColumn<QStringList>("created");
        QTest::addColumn<QStringList>("closed");
        QTest::addColumn<QStringList>("warnings");

        QTest::newRow("splash has no controller")
            << QStringList{u"open /splashPage"_s} << QStringList{u"/splashPage"_s} << QStringList{}
            << QStringList{} << QStringList{};
        QTest::newRow("open")
            << QStringList{u"open /guideSelect"_s, u"open /walletCreate"_s, u"settle"_s}
            << QStringList{u"/guideSelect"_s, u"/walletCreate"_s}
            << QStringList{u"GuideSelectController"_s, u"WalletCreateController"_s} << QStringList{} << QStringList{};
        // The settle before the second open lets the first controller close completely, so the
        // type has to be usable again after its closing.
        QTest::newRow("pop closes, reopening makes a fresh one")
            << QStringList{u"open /guideSelect"_s, u"open /walletCreate"_s, u"back"_s, u"settle"_s,
                           u"open /walletCreate"_s}
            << QStringList{u"/guideSelect"_s, u"/walletCreate"_s}
            << QStringList{u"GuideSelectController"_s, u"WalletCreateController"_s,
                           u"WalletCreateController"_s}
            << QStringList{u"WalletCreateController"_s} << QStringList{};
        // The same lists as in the row above, but the second open comes while the first page is
        // still sliding out. The leaving controller must not be handed to the new page: two are
        // created and only the old one is closed.
        QTest::newRow("reopened during the closing slide")
            << QStringList{u"open /guideSelect"_s, u"open /walletCreate"_s, u"back"_s,
                           u"open /walletCreate"_s, u"settle"_s}
            << QStringList{u"/guideSelect"_s, u"/walletCreate"_s}
            << QStringList{u"GuideSelectController"_s, u"WalletCreateController"_s,
                           u"WalletCreateController"_s}
            << QStringList{u"WalletCreateController"_s} << QStringList{};
        // The replaced screens close from the bottom of the stack up, the select screen before the
        // create screen.
        QTest::newRow("replace all")
            << QStringList{u"open /guideSelect"_s, u"open /walletCreate"_s, u"replaceAll /mainHome"_s,
                           u"settle"_s}
            << QStringList{u"/mainHome"_s}
            << QStringList{u"GuideSelectController"_s, u"WalletCreateController"_s,
                           u"MainController"_s}
            << QStringList{u"GuideSelectController"_s, u"WalletCreateController"_s} << QStringList{};
        // The target's type is already alive at the bottom of the stack, yet it is not taken over:
        // a second MainController is made, and the one in the closed list is the first.
        QTest::newRow("replace all by a screen alive further down")
            << QStringList{u"open /mainHome"_s, u"open /walletSend"_s, u"replaceAll /mainHome"_s,
                           u"settle"_s}
            << QStringList{u"/mainHome"_s}
            << QStringList{u"MainController"_s, u"SendController"_s, u"MainController"_s}
            << QStringList{u"MainController"_s, u"SendController"_s} << QStringList{};
        // Opening the route already on top does nothing and gives no warning, which the test would
        // report as a failure.
        QTest::newRow("duplicate open is ignored")
            << QStringList{u"open /walletCreate"_s, u"open /walletCreate"_s}
            << QStringList{u"/walletCreate"_s} << QStringList{u"WalletCreateController"_s}
            << QStringList{} << QStringList{};
        // Unlike open, push puts the same route on the stack twice. Both pages use one controller,
        // and going back must leave it open because the lower page still needs it.
        QTest::newRow("second page of a screen shares its controller")
            << QStringList{u"open /walletCreate"_s, u"push /walletCreate"_s, u"back"_s, u"settle"_s}
            << QStringList{u"/walletCreate"_s} << QStringList{u"WalletCreateController"_s}
            << QStringList{} << QStringList{};
        // The names differ, so the second open is no duplicate and both stay on the stack; the
        // controller goes by type and is made once.
        QTest::newRow("second route name of one page")
            << QStringList{u"open /successCreatePage"_s, u"open /createSuccess"_s}
            << QStringList{u"/successCreatePage"_s, u"/createSuccess"_s}
            << QStringList{u"SuccessCreateController"_s} << QStringList{} << QStringList{};
        QTest::newRow("page looks its controller up")
            << QStringList{u"open /mainHome"_s, u"open /addressBook"_s, u"back"_s, u"settle"_s}
            << QStringList{u"/mainHome"_s}
            << QStringList{u"MainController"_s, u"AddressBookController"_s}
            << QStringList{u"AddressBookController"_s} << QStringList{};
        // The controller is first asked for while a page outside the table is on top, so no route
        // owns it. It outlives both the back and the replacement: it appears under created and
        // never under closed.
        QTest::newRow("made under a non-table route: never closed")
            << QStringList{u"open /mainHome"_s, u"pushPage"_s, u"find WalletHomeController"_s,
                           u"back"_s, u"settle"_s, u"replaceAll /guideSelect"_s, u"settle"_s}
            << QStringList{u"/guideSelect"_s}
            << QStringList{u"MainController"_s, u"WalletHomeController"_s,
                           u"GuideSelectController"_s}
            << QStringList{u"MainController"_s} << QStringList{};
        QTest::newRow("binding run twice")
            << QStringList{u"binding"_s, u"binding"_s, u"open /mainHome"_s}
            << QStringList{u"/mainHome"_s} << QStringList{u"MainController"_s} << QStringList{} << QStringList{};
        // /welcomePage differs from the real /WelcomePage in case alone and is still unknown. A
        // replacement by an unknown route must not clear the stack first, so /mainHome remains.
        QTest::newRow("unknown route")
            << QStringList{u"open /mainHome"_s, u"open /welcomePage"_s, u"replaceAll /nowhere"_s}
            << QStringList{u"/mainHome"_s} << QStringList{u"MainController"_s} << QStringList{}
            << QStringList{u"no route named /welcomePage"_s, u"no route named /nowhere"_s};
        // With a single route on the stack, back() only warns; page and controller stay.
        QTest::newRow("the first route stays")
            << QStringList{u"open /mainHome"_s, u"back"_s, u"settle"_s}
            << QStringList{u"/mainHome"_s} << QStringList{u"MainController"_s} << QStringList{}
            << QStringList{u"the first route is not closed"_s};
    }

    void lifeCycle()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, stack);
        QFETCH(QStringList, created);
        QFETCH(QStringList, closed);
        QFETCH(QStringList, warnings);

        // An expected message must also arrive, or the row fails, and it is exempt from the
        // failOnWarning() below.
        for (const QString &warning : std::as_const(warnings))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        Fixture f;
        for (const QString &step : std::as_const(steps))
            f.run(step);
        QCOMPARE(f.navigator.stack(), stack);
        QCOMPARE(f.created, created);
        QCOMPARE(f.closed, closed);
        // Closed types are registered again by the next binding, and only once.
        f.bind(f.registry);
        // Types closed during the steps may come back at another place in the list, so both sides
        // are sorted before comparing.
        QStringList registered = f.registry.registeredTypes();
        QStringList declared = f.table.controllerTypes();
        registered.sort();
        declared.sort();
        QCOMPARE(registered, declared);
        // The extra binding must register only: a controller made by it would lengthen this list.
        QCOMPARE(f.created, created);
    }

    void walletSelectIsOnePageObject()
    {
        Fixture f;
        QVERIFY(f.navigator.open(u"/mainHome"_s));
        QVERIFY(f.navigator.open(u"/walletSelect"_s));
        // A QPointer turns null when its object is deleted, which makes the check after settle()
        // meaningful; a raw pointer would dangle.
        QPointer<QObject> first = f.navigator.topPage();
        // Marks the object itself, since a new page could happen to be allocated at the same
        // address.
        first->setProperty("kept", 42);
        f.navigator.back();
        QVERIFY(f.settle());
        QVERIFY(first); // kept for the whole process
        QVERIFY(f.navigator.open(u"/walletSelect"_s));
        QCOMPARE(f.navigator.topPage(), first.data());
        QCOMPARE(first->property("kept").toInt(), 42);
        // It can be on the stack once only.
        QVERIFY(f.navigator.open(u"/walletSend"_s));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"is already open"_s));
        // The page object already sits below /walletSend, and one object cannot be at two places,
        // so even push is refused.
        QVERIFY(!f.navigator.push(u"/walletSelect"_s));
        QCOMPARE(f.navigator.current(), u"/walletSend"_s);
        // One page each for the main, select and send routes; neither the second open of
        // /walletSelect nor the refused push made another.
        QCOMPARE(f.pages.made, 3);
    }

    void resultArrivesWhenThePageCloses()
    {
        Fixture f;
        QObject context;
        QVariantList results;
        QVERIFY(f.navigator.open(u"/mainHome"_s));
        QVERIFY(f.navigator.open(u"/walletSelect"_s, {}, &context,
                                 [&](const QVariant &result) { results.append(result); }));
        f.navigator.back(u"wallet 7"_s);
        QVERIFY(results.isEmpty()); // later, never inside the call
        // The comparison is retried while events run, which gives the postponed result its chance
        // to arrive.
        QTRY_COMPARE(results, QVariantList{u"wallet 7"_s});
    }

    // The result comes while the closed screen's controllers are still
    // open, also when the slide's time has passed before any event ran: its
    // opener may read them then. They close after it.
    void closedScreenIsReadableWithItsResult()
    {
        Fixture f;
        QObject context;
        QVERIFY(f.navigator.open(u"/mainHome"_s));
        QPointer<QObject> screen;
        bool readable = false;
        // The handler captures the pointer by reference because the controller is looked up only
        // after this call. Should the controller be gone when the result comes, the QPointer is
        // null and readable stays false.
        QVERIFY(f.navigator.open(u"/crossNode"_s, {}, &context, [&](const QVariant &) {
            const auto *controller = qobject_cast<const PageController *>(screen.data());
            readable = controller && !controller->isClosed();
        }));
        screen = f.registry.find(u"WalletCrossCaseController"_s);
        QVERIFY(screen);
        f.navigator.back(true);
        // Sleeping handles no events, so the end of the slide and the result are both due when the
        // loop next runs. Only then does the order between them show.
        QThread::msleep(Navigator::TransitionMs + 50);   // the slide's time passes before any event runs
        // Waits for the closing, not for the result: if the result had not come before it with the
        // controller open, the next check fails.
        QTRY_VERIFY(f.closed.contains(u"WalletCrossCaseController"_s));
        QVERIFY(readable);
    }

    void resultNeverArrives_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("stack replaced") << u"replaceAll"_s;
        QTest::newRow("context gone") << u"contextGone"_s;
        QTest::newRow("duplicate ignored") << u"duplicate"_s;
    }

    void resultNeverArrives()
    {
        QFETCH(QString, ending);
        Fixture f;
        // Held by a pointer so that one row can destroy it while the page is still open.
        auto context = std::make_unique<QObject>();
        int calls = 0;
        const auto handler = [&calls](const QVariant &) { ++calls; };
        QVERIFY(f.navigator.open(u"/mainHome"_s));
        if (ending == u"duplicate") {
            // The refused open must not leave its handler behind, neither on the /mainHome already
            // there nor on the next page to close, which the open and back below try out.
            QVERIFY(!f.navigator.open(u"/mainHome"_s, {}, context.get(), handler));
            f.navigator.open(u"/walletSend"_s);
            f.navigator.back();
        } else {
            QVERIFY(f.navigator.open(u"/walletSend"_s, {}, context.get(), handler));
            if (ending == u"replaceAll") {
                QVERIFY(f.navigator.replaceAll(u"/guideSelect"_s));
            } else {
                context.reset();
                // A value is given, but the object the handler was tied to no longer exists, so
                // the call is dropped.
                f.navigator.back(true);
            }
        }
        // Results come late, so counting before the events have run would find zero calls even if
        // one were on its way.
        QVERIFY(f.settle());
        QCOMPARE(calls, 0);
    }

    // The future form: the page's result, or cancelled when none can come.
    void resultAsAFuture_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("closed with a value") << u"back"_s << false;
        QTest::newRow("stack replaced") << u"replaceAll"_s << true;
        QTest::newRow("no such route") << u"unknown"_s << true;
        QTest::newRow("already on top") << u"duplicate"_s << true;
    }

    void resultAsAFuture()
    {
        QFETCH(QString, ending);
        QFETCH(bool, cancelled);
        Fixture f;
        QVERIFY(f.navigator.open(u"/mainHome"_s));
        // Picks the case through the route: one that is not in the table, the one already on top,
        // or one that really opens.
        const QString route = ending == u"unknown"_s ? u"/nowhere"_s
                              : ending == u"duplicate"_s ? u"/mainHome"_s
                                                         : u"/walletSelect"_s;
        QFuture<QVariant> result = f.navigator.openForResult(route, {});
        if (ending == u"back"_s)
            f.navigator.back(u"wallet 7"_s);
        else if (ending == u"replaceAll"_s)
            QVERIFY(f.navigator.replaceAll(u"/guideSelect"_s));
        // A cancelled future has to finish too; otherwise whoever waits for it would wait forever.
        QTRY_VERIFY(result.isFinished());
        QCOMPARE(result.isCanceled(), cancelled);
        // The value is read only in the row that was not cancelled, since a cancelled future holds
        // none.
        if (!cancelled)
            QCOMPARE(result.result(), QVariant(u"wallet 7"_s));
    }

    void routeChangesAreAnnounced()
    {
        Fixture f;
        QSignalSpy changes(&f.navigator, &Navigator::routeChanged);
        f.navigator.open(u"/mainHome"_s);
        f.navigator.open(u"/walletSend"_s);
        f.navigator.open(u"/walletSend"_s); // ignored
        f.navigator.back();
        f.navigator.replaceAll(u"/guideSelect"_s);
        auto *dialog = new QObject;
        f.navigator.showDialog(dialog);
        f.navigator.back();
        // Two opens, a back, a replacement, a dialog shown and a dialog closed make six; the
        // ignored open adds none. No event ran in between, so the signal comes within each call.
        QCOMPARE(changes.size(), 6);
    }

    // A replacement whose page cannot be made leaves the stack as it was:
    // its screens keep their controllers and their openers' results.
    void failedReplacementKeepsTheStack()
    {
        Fixture f;
        QObject context;
        QVariantList results;
        QVERIFY(f.navigator.open(u"/mainHome"_s));
        QVERIFY(f.navigator.open(u"/walletSend"_s, {}, &context,
                                 [&](const QVariant &result) { results.append(result); }));
        // Kept to compare identity later: another controller of the same type would satisfy a
        // check by name.
        QObject *main = f.registry.find(u"MainController"_s);
        QObject *send = f.registry.find(u"SendController"_s);

        // Set only now, so that the first open of /mainHome succeeds and just the replacement
        // fails. It names the page, not the route.
        f.pages.broken = u"Main/MainPage"_s;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"no page for /mainHome"_s));
        QVERIFY(!f.navigator.replaceAll(u"/mainHome"_s));
        f.run(u"settle"_s);
        QCOMPARE(f.navigator.stack(), (QStringList{u"/mainHome"_s, u"/walletSend"_s}));
        // For a moment two controllers of this type existed; after the failure the registry must
        // again give out the first one.
        QCOMPARE(f.registry.find(u"MainController"_s), main);
        QCOMPARE(f.registry.find(u"SendController"_s), send);
        // Only the controller made for the page that failed is gone.
        QCOMPARE(f.closed, QStringList{u"MainController"_s});
        QCOMPARE(f.created, (QStringList{u"MainController"_s, u"SendController"_s, u"MainController"_s}));

        // The opener's handler must have survived the failed replacement, so the screen still
        // delivers its value and then closes its own controller.
        f.navigator.back(u"sent"_s);
        f.run(u"settle"_s);
        QCOMPARE(results, QVariantList{u"sent"_s});
        QCOMPARE(f.closed, (QStringList{u"MainController"_s, u"SendController"_s}));
        QCOMPARE(f.registry.find(u"MainController"_s), main);
    }

    void dialogOwnsItsControllers()
    {
        Fixture f;
        f.navigator.open(u"/mainHome"_s);
        f.navigator.showDialog(new QObject);
        // Asked for while the dialog is on top, so it belongs to the dialog and closes with it,
        // unlike one found over a page added with pushPage. The main controller below stays open.
        f.registry.find(u"WalletSelectController"_s);
        f.navigator.back();
        QVERIFY(f.settle());
        QCOMPARE(f.closed, QStringList{u"WalletSelectController"_s});
    }

    void argumentsReachTheController()
    {
        Fixture f;
        f.navigator.open(u"/walletSend"_s, {{u"tokenId"_s, 9}});
        auto *send = qobject_cast<PageController *>(f.registry.find(u"SendController"_s));
        QVERIFY(send);
        QCOMPARE(send->arguments().value(u"tokenId"_s).toInt(), 9);
        // The same map is available from the navigator while the route is on top.
        QCOMPARE(f.navigator.arguments().value(u"tokenId"_s).toInt(), 9);
    }
};

QTEST_MAIN(TstNavigation)
#include "tst_navigation.moc"
