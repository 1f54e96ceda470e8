// Every built screen as a screen reader sees it, through Qt's QAccessible
// interfaces on the real route stage: each control has a role and a name,
// a password field gives away nothing but its mask, and a dialog hides the
// page behind it from readers and from the Tab key, handing the focus back
// to the control that opened it when it closes. Run with a reader's
// accessibility bus turned on (tests/support/run_with_reader.sh), so Qt
// builds the tree as it does for Orca, and a password is also read back
// over AT-SPI as another program on the bus would. Over the same bus a
// reader that keeps the names it read hears every toast, and a wallet is
// made with a reader's presses alone.

#include "pages/page_fixture.h"
#include "pages/discover/full_node_step_args.h"
#include "net/models/get_tx_list_content.h"
#include "pages/wallet_create/word_list_model.h"
#include "pages/wallet_create/word_save_controller.h"
#include "shell/app_shell.h"
#include "wallets/wallet_backup.h"
#include "shell/route_pages.h"
#include "kit/services/dialogs.h"
#include "support/accessible_tree.h"
#include "support/layout_check.h"
#include "ui/loading_overlay.h"
#include "ui/toast_util.h"
#include "app/translator.h"
#include "net/http_util.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QPointer>
#include <QProcess>
#include <QQmlComponent>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QQuickView>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// A screen reader as it hears the wallet over the accessibility bus: it
// asks to be told of objects shown (as a listener of notifications does),
// and keeps the name it read of an object until a name-change event tells
// it otherwise, as libatspi's cache does. What it heard of each
// notification shown is in `heard`.
class CachingReader : public QObject
{
    Q_OBJECT

public:
    QStringList heard;
    // While off, shown objects are not looked at (nothing heard).
    bool listening = true;

    bool listen(const QString &address)
    {
        m_bus = QDBusConnection::connectToBus(address, u"caching-reader"_s);
        if (!m_bus.isConnected())
            return false;
        for (const QString &member : {u"StateChanged"_s, u"PropertyChange"_s}) {
            if (!m_bus.connect(QString(), QString(), u"org.a11y.atspi.Event.Object"_s, member, this,
                               SLOT(event(QDBusMessage))))
                return false;
        }
        QDBusMessage registration = QDBusMessage::createMethodCall(
                u"org.a11y.atspi.Registry"_s, u"/org/a11y/atspi/registry"_s, u"org.a11y.atspi.Registry"_s,
                u"RegisterEvent"_s);
        registration << u"object:state-changed:showing"_s << QStringList() << QString();
        return answer(registration).type() == QDBusMessage::ReplyMessage;
    }

    ~CachingReader() override { QDBusConnection::disconnectFromBus(u"caching-reader"_s); }

private slots:
    void event(const QDBusMessage &message)
    {
        const QList<QVariant> arguments = message.arguments();
        const QString detail = arguments.value(0).toString();
        const QString path = message.path();
        if (message.member() == u"PropertyChange"_s && detail == u"accessible-name"_s)
            m_names[message.service() + path] = qdbus_cast<QDBusVariant>(arguments.value(3)).variant().toString();
        if (listening && message.member() == u"StateChanged"_s && detail == u"showing"_s
            && arguments.value(1).toInt() == 1)
            shown(message.service(), path);
    }

private:
    // The answer to a call into this very process: the event loop turns
    // while it is out, so the wallet can give it.
    QDBusMessage answer(const QDBusMessage &call)
    {
        QDBusPendingCallWatcher watcher(m_bus.asyncCall(call));
        if (!QTest::qWaitFor([&] { return watcher.isFinished(); }, 10000))
            return {};
        return watcher.reply();
    }

    QVariant property(const QString &app, const QString &path, const QString &name)
    {
        QDBusMessage get = QDBusMessage::createMethodCall(app, path, u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
        get << u"org.a11y.atspi.Accessible"_s << name;
        return qdbus_cast<QDBusVariant>(answer(get).arguments().value(0)).variant();
    }

    void shown(const QString &app, const QString &path)
    {
        const QString key = app + path;
        if (!m_roles.contains(key)) {
            m_roles[key] = answer(QDBusMessage::createMethodCall(app, path, u"org.a11y.atspi.Accessible"_s,
                                                                 u"GetRoleName"_s))
                                   .arguments()
                                   .value(0)
                                   .toString();
        }
        if (m_roles.value(key) != u"notification"_s)
            return;
        if (!m_names.contains(key))
            m_names[key] = property(app, path, u"Name"_s).toString();
        heard << m_names.value(key);
    }

    QDBusConnection m_bus{QString()};
    QHash<QString, QString> m_names;
    QHash<QString, QString> m_roles;
};

class TstAccessiblePages : public QObject
{
    Q_OBJECT

    PageFixture m_app;
    std::unique_ptr<QQuickView> m_view;   // goes before the fixture's engine
    QString m_busAddress;                 // the accessibility bus, once asked
    QString m_busName;                    // this process's name on it

    Navigator *navigator() const { return m_app.shell()->navigator(); }
    QQuickItem *top() const { return qobject_cast<QQuickItem *>(navigator()->topPage()); }
    static void settle() { QVERIFY(StageStill::wait()); }
    Dialogs *dialogs() const
    {
        return m_app.engine()->singletonInstance<Dialogs *>(qmlTypeId("Corvid.Services", 1, 0, "Dialogs"));
    }

    // Something in every password field, so a leak would show.
    static void typeSecrets(QQuickItem *page)
    {
        for (QQuickItem *field : AccessibleTree::passwordFields(page)) {
            if (field->property("text").toString().isEmpty())
                field->setProperty("text", u"Secret12"_s);
        }
    }

    static QString counts(const AccessibleTree &tree, QQuickItem *page)
    {
        const auto controls = tree.controlsIn(page);
        const auto named = std::count_if(controls.begin(), controls.end(), AccessibleTree::named);
        return u"%1 controls exposed, %2 named, %3 usable with the mouse"_s.arg(controls.size()).arg(named).arg(
            AccessibleTree::clickableItems(page).size());
    }

    // Items that take the focus by Tab, from the focused one on, once round.
    QList<QQuickItem *> tabChain() const
    {
        QList<QQuickItem *> chain;
        QQuickItem *start = m_view->activeFocusItem();
        for (QQuickItem *at = start; at && chain.size() < 200;) {
            at = at->nextItemInFocusChain(true);
            if (!at || at == start || chain.contains(at))
                break;
            chain << at;
        }
        return chain;
    }

    // gdbus's answer to a call (its printed GVariant), "" when it failed
    // (said in the log unless `quiet`).
    static QString gdbus(const QStringList &arguments, bool quiet = false)
    {
        QProcess process;
        process.start(u"gdbus"_s, arguments);
        // The event loop turns meanwhile: the answer may come from this process.
        if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000)
            || process.exitCode() != 0) {
            if (!quiet)
                qWarning().noquote() << "gdbus" << arguments.join(u' ') << process.readAllStandardError();
            return {};
        }
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    static QString firstQuoted(const QString &answer)
    {
        static const QRegularExpression quoted(u"'([^']*)'"_s);
        return quoted.match(answer).captured(1);
    }

    // The accessibility bus's address, "" when there is none.
    static QString accessibilityBus()
    {
        return firstQuoted(gdbus({u"call"_s, u"--session"_s, u"--dest"_s, u"org.a11y.Bus"_s, u"--object-path"_s,
                                  u"/org/a11y/bus"_s, u"--method"_s, u"org.a11y.Bus.GetAddress"_s}));
    }

    // A reader's press sent over the accessibility bus, as a reader sends
    // it: the press's index among the control's actions, on its path.
    bool pressOverTheBus(QAccessibleInterface *control)
    {
        if (m_busAddress.isEmpty()) {
            m_busAddress = accessibilityBus();
            m_busName = ownBusName(m_busAddress);
        }
        QAccessibleActionInterface *actions = control ? control->actionInterface() : nullptr;
        const int index = actions ? int(actions->actionNames().indexOf(QAccessibleActionInterface::pressAction())) : -1;
        if (m_busName.isEmpty() || index < 0)
            return false;
        const QString path = u"/org/a11y/atspi/accessible/"_s + QString::number(QAccessible::uniqueId(control));
        return gdbus({u"call"_s, u"--address"_s, m_busAddress, u"--dest"_s, m_busName, u"--object-path"_s, path,
                      u"--method"_s, u"org.a11y.atspi.Action.DoAction"_s, QString::number(index)})
               == u"(true,)"_s;
    }

    // This process's name on the accessibility bus at `address`: the one
    // that serves its tree (a reader made by the test is on the bus too).
    static QString ownBusName(const QString &address)
    {
        static const QRegularExpression unique(u"':[0-9.]+'"_s);
        const QString names = gdbus({u"call"_s, u"--address"_s, address, u"--dest"_s, u"org.freedesktop.DBus"_s,
                                     u"--object-path"_s, u"/org/freedesktop/DBus"_s, u"--method"_s,
                                     u"org.freedesktop.DBus.ListNames"_s});
        const QString pid = QString::number(QCoreApplication::applicationPid());
        for (auto it = unique.globalMatch(names); it.hasNext();) {
            const QString name = it.next().captured().mid(1).chopped(1);
            // A name listed may be gone already (a gdbus call's own).
            const QString owner = gdbus({u"call"_s, u"--address"_s, address, u"--dest"_s, u"org.freedesktop.DBus"_s,
                                         u"--object-path"_s, u"/org/freedesktop/DBus"_s, u"--method"_s,
                                         u"org.freedesktop.DBus.GetConnectionUnixProcessID"_s, name},
                                        true);
            if ((owner.contains(u' ' + pid + u',') || owner.contains(u'(' + pid + u','))
                && !gdbus({u"call"_s, u"--address"_s, address, u"--dest"_s, name, u"--object-path"_s,
                           u"/org/a11y/atspi/accessible/root"_s, u"--method"_s,
                           u"org.a11y.atspi.Accessible.GetRoleName"_s},
                          true)
                            .isEmpty())
                return name;
        }
        return {};
    }

    // What a reader still reaches outside the top route once the pages
    // under it are pictures (a frame after it opened, at the latest when
    // its slide ends).
    QStringList reachableBehind(const QQuickItem *top) const
    {
        QStringList behind;
        // Whatever is still reachable when the wait ends is the answer.
        std::ignore = QTest::qWaitFor([&] {
            behind = AccessibleTree(m_view.get()).reachableOutside(top);
            return behind.isEmpty();
        }, 5000);
        return behind;
    }

    // The page's Tab stops, in Tab order, once round from the page.
    static QList<QQuickItem *> tabStops(QQuickItem *page)
    {
        QList<QQuickItem *> stops;
        for (QQuickItem *at = page->nextItemInFocusChain(true); at && stops.size() < 300;
             at = at->nextItemInFocusChain(true)) {
            if (stops.contains(at))
                break;
            if (inside(at, page))
                stops << at;
        }
        return stops;
    }

    // The shown item at the end of a path of object names ("form/area").
    static QQuickItem *at(QQuickItem *root, const QString &path)
    {
        for (const QString &name : path.split(u'/')) {
            root = findShown(root, name);
            if (!root)
                return nullptr;
        }
        return root;
    }

    QQuickItem *openPage(const QString &route)
    {
        if (!navigator()->replaceAll(u"/mainHome"_s) || !StageStill::wait())
            return nullptr;
        if (!navigator()->push(route, {{u"from"_s, u"tst_accessible_pages"_s}}) || !StageStill::wait())
            return nullptr;
        return top();
    }

    QQuickItem *focused() const { return m_view->activeFocusItem(); }

    // A control the keyboard can act on, as it is now.
    static bool isStop(const QQuickItem *item)
    {
        return item && item->activeFocusOnTab() && item->isVisible() && item->isEnabled();
    }

    static QString translated(const QString &key, const QVariantList &args = {})
    {
        return args.isEmpty() ? Translator::instance().translate(key) : Translator::instance().translate(key, args);
    }

    // Types into the focused field, and waits until the field has it: with
    // a reader on the bus the keys reach the window later, by way of the
    // reader's registry, and the next field must not get them.
    void type(const QString &text)
    {
        QQuickItem *field = focused();
        const QString before = field ? field->property("text").toString() : QString();
        for (const QChar c : text)
            QTest::keyClick(m_view.get(), c.toLatin1());
        if (field && field->property("text").isValid())
            QTRY_VERIFY_WITH_TIMEOUT(field->property("text").toString().size() >= before.size() + text.size(), 10000);
    }

    static QAccessible::State stateOf(QQuickItem *item)
    {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
        return iface ? iface->state() : QAccessible::State();
    }

    // What the QML toast view shows, in the test's window.
    std::unique_ptr<QQuickItem> makeToastView() { return makeLayer(u"Corvid.Shell"_s, u"ToastView"_s); }

    // One of the root view's layers over the pages (the toasts, the
    // loading views), in the test's window.
    std::unique_ptr<QQuickItem> makeLayer(const QString &module, const QString &type)
    {
        QQmlComponent component(m_app.engine());
        component.setData(u"import %1\n%2 {}"_s.arg(module, type).toUtf8(),
                          QUrl(u"qrc:/tst_accessible_pages/%1.qml"_s.arg(type)));
        auto *item = qobject_cast<QQuickItem *>(component.create());
        if (!item) {
            qWarning() << component.errors();
            return nullptr;
        }
        item->setParentItem(m_view->contentItem());
        item->setSize(m_view->contentItem()->size());
        item->setZ(1e9);
        return std::unique_ptr<QQuickItem>(item);
    }

    // Dialogs, sheets and popup lists a reader reaches without a name.
    QStringList namelessPopups() const
    {
        QStringList found;
        const AccessibleTree tree(m_view.get());
        for (QAccessibleInterface *iface : tree.reachable()) {
            const QAccessible::Role role = iface->role();
            if ((role == QAccessible::Dialog || role == QAccessible::PopupMenu || role == QAccessible::Window)
                && iface->object() != m_view.get() && !AccessibleTree::named(iface))
                found << AccessibleTree::describe(iface->object());
        }
        return found;
    }

    // A reader listening on the bus that the wallet already tells (it
    // tells once it learns someone listens). One reader stays on the bus
    // for the whole case (a reader going away while the wallet talks to it
    // can take the bus's thread down); a test turns it on, and it is off
    // again for the next. Turned on, it has heard a toast shown just then,
    // so nothing said before (it may lag behind) counts as heard.
    std::unique_ptr<CachingReader> m_reader;
    int m_readerMarks = 0;

    CachingReader *listeningReader()
    {
        if (!m_reader) {
            m_reader = std::make_unique<CachingReader>();
            if (!m_reader->listen(accessibilityBus())) {
                m_reader.reset();
                return nullptr;
            }
        }
        const auto toastView = makeToastView();
        if (!toastView)
            return nullptr;
        m_reader->listening = true;
        const QString mark = u"Listening %1"_s.arg(++m_readerMarks);
        const bool told = QTest::qWaitFor([&] {
            if (!m_reader->heard.contains(mark))
                ToastUtil::showToast(mark);
            return QTest::qWaitFor([&] { return m_reader->heard.contains(mark); }, 500);
        }, 10000);
        if (!told)
            return nullptr;
        m_reader->heard.clear();
        return m_reader.get();
    }

    // Answers the wallet-password dialog as a reader does: the password in
    // its field, then Confirm pressed.
    bool answerPassword()
    {
        QQuickItem *field = nullptr;
        if (!QTest::qWaitFor([&] { return (field = at(top(), u"passwordInput"_s)) != nullptr; }, 10000)
            || !StageStill::wait())
            return false;
        QObject *dialog = top();
        field->setProperty("text", CoreFixture::kPassword);
        QQuickItem *confirm = at(top(), u"rightButton"_s);
        QAccessibleInterface *button = confirm ? QAccessible::queryAccessibleInterface(confirm) : nullptr;
        if (!button || !button->actionInterface())
            return false;
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        return QTest::qWaitFor([&] { return top() != dialog; }, 10000);
    }

    // The name the window has for readers.
    QString windowName() const { return QAccessible::queryAccessibleInterface(m_view.get())->text(QAccessible::Name); }

    static bool inside(const QQuickItem *item, const QQuickItem *root)
    {
        for (; item; item = item->parentItem()) {
            if (item == root)
                return true;
        }
        return false;
    }

    // A late step (4 or 5) of the wallet's own application 101 over the
    // home, the service's record showing its second payment (paidTovc
    // units) or not, the chain holding the full-node instance; the record
    // and the instances go back as they were when it goes.
    class LateStep
    {
    public:
        explicit LateStep(TstAccessiblePages &test) : m_test(test) {}
        ~LateStep()
        {
            m_test.m_app.chain.admin(u"/admin/fixture"_s, {{"fullNode", {{"records", Json::array()}}},
                                                           {"tokens", Json::array({{{"id", 1}, {"symbol", "TOVC"}},
                                                                                   {{"id", 2}, {"symbol", "MUVO"}}})},
                                                           {"instances", Json::array({instanceRow(1, "TOVC", "Core", 1000000),
                                                                                      instanceRow(2, "MUVO", "Token", 2000000)})}});
            if (m_kept)
                QVERIFY(DBUtil::instance().replaceInstanceList(*m_kept));
        }
        bool record(qint64 paidTovc) const
        {
            const std::string me = Session::instance()->wallet().walletAddress.toStdString();
            const Json application = {
                    {"id", 101}, {"beneficiaryAddress", me}, {"ownerAddress", me},
                    {"applyType", "MUVO_TOVC"}, {"deviceProjectName", "TOVC"}, {"paidMuvo", 3000000000},
                    {"paidToken", 3000000000}, {"requiredTovc", 10000000000}, {"requiredMixedToken", 10000000000},
                    {"paidTovc", paidTovc}, {"paidMixedToken", paidTovc}, {"enabled", false}};
            return !m_test.m_app.chain
                            .admin(u"/admin/fixture"_s, {{"fullNode", {{"records", Json::array({application})}}}})
                            .is_null();
        }
        // The step's page (4, or the activation's 5), once it has read the
        // record and the fee.
        QQuickItem *open(qint64 paidTovc, int step = 4)
        {
            const auto kept = DBUtil::instance().findAllInstanceList();
            const Json chain = {{"tokens", Json::array({{{"id", 1}, {"symbol", "TOVC"}}, {{"id", 2}, {"symbol", "MUVO"}},
                                                        {{"id", 4}, {"symbol", "FNC"}}})},
                                {"instances", Json::array({instanceRow(1, "TOVC", "Core", 1000000),
                                                           instanceRow(2, "MUVO", "Token", 2000000),
                                                           instanceRow(4, "FNC", "DApp", 2000000)})}};
            if (!record(paidTovc) || !kept || m_test.m_app.chain.admin(u"/admin/fixture"_s, chain).is_null())
                return nullptr;
            m_kept = *kept;
            // The instances the step pays on.
            QList<InstanceListEntity> instances;
            for (const auto &[id, symbol] : {std::pair{1, u"TOVC"_s}, {2, u"MUVO"_s}, {4, u"FNC"_s}}) {
                InstanceListEntity instance;
                instance.instanceId = id;
                instance.tokenId = id;
                instance.symbol = instance.name = instance.appName = symbol;
                instances << instance;
            }
            if (!DBUtil::instance().replaceInstanceList(instances) || !m_test.navigator()->replaceAll(u"/mainHome"_s)
                || !StageStill::wait())
                return nullptr;
            m_test.listeningReader();   // hears the page come
            const QString me = Session::instance()->wallet().walletAddress;
            const QString route = step == 4 ? u"/applyFullNodeFour"_s : u"/applyFullNodeFifth"_s;
            if (!m_test.navigator()->push(route, FullNodeStepArgs{101, u"MUVO_TOVC"_s, me}.toArgs())
                || !StageStill::wait())
                return nullptr;
            QQuickItem *page = m_test.top();
            QObject *controller = page->property("controller").value<QObject *>();
            const bool read = QTest::qWaitFor([&] {
                return step == 4 ? at(page, u"referrerBox"_s) || controller->property("isPaid").toBool()
                                 : controller->property("gasLoaded").toBool();
            }, 10000);
            return read ? page : nullptr;
        }

    private:
        // An instance of the chain on the token of its own number.
        static Json instanceRow(qint64 id, const char *symbol, const char *type, qint64 gas)
        {
            return {{"id", id}, {"symbol", symbol}, {"appName", symbol}, {"instanceType", type}, {"tokenId", id},
                    {"gas", gas}};
        }

        TstAccessiblePages &m_test;
        std::optional<QList<InstanceListEntity>> m_kept;
    };

    // Each control that takes the keyboard while it watches, as a reader
    // is told of it; and each one that was greyed as it took it, or by the
    // time a reader told of it asks what it is (the next turn of events).
    class FocusWatch
    {
    public:
        explicit FocusWatch(QQuickWindow *window)
        {
            QObject::connect(window, &QQuickWindow::activeFocusItemChanged, &m_context, [this, window] {
                QPointer<QQuickItem> item = window->activeFocusItem();
                if (!item)
                    return;
                focused << item;
                if (!item->isEnabled())
                    greyed << u"greyed as it took the keyboard: "_s + AccessibleTree::describe(item);
                QTimer::singleShot(0, &m_context, [this, item] {
                    if (item && !item->isEnabled())
                        greyed << u"greyed as a reader asks: "_s + AccessibleTree::describe(item);
                });
            });
        }
        QList<QPointer<QQuickItem>> focused;
        QStringList greyed;

    private:
        QObject m_context;
    };

private slots:
    void init()
    {
        if (m_reader)
            m_reader->listening = false;
    }

    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        GlobalDataSp::putIsNetSelected();
        QVERIFY(GlobalDataSp::putLanguage(1));   // English, chosen in the settings
        m_app.addWallet({.name = u"Alice"_s, .words = CoreFixture::kMnemonic, .units = 5000000000});
        m_app.useAppShell();
        m_view = std::make_unique<QQuickView>(m_app.engine(), nullptr);
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->setSource(QUrl(u"qrc:/qt/qml/Corvid/Shell/RouteStage.qml"_s));
        QCOMPARE(m_view->status(), QQuickView::Ready);
        m_view->resize(406, 884);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        // A reader is on: Qt serves the tree over the accessibility bus.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    }

    void everyPage_data()
    {
        QTest::addColumn<QString>("route");
        for (const RouteEntry &entry : RoutePages::routes()) {
            if (entry.built && entry.name != u"/splashPage"_s)   // the splash page hands over at once
                QTest::newRow(qPrintable(entry.name)) << entry.name;
        }
    }

    // Each page over the main page: its controls named and with a role, its
    // passwords masked, the main page beneath out of a reader's reach.
    void everyPage()
    {
        QFETCH(QString, route);
        QVERIFY(navigator()->replaceAll(u"/mainHome"_s));
        settle();
        QVERIFY2(navigator()->push(route, {{u"from"_s, u"tst_accessible_pages"_s}}), qPrintable(route));
        settle();
        QQuickItem *page = top();
        QVERIFY(page);
        typeSecrets(page);
        const AccessibleTree tree(m_view.get());
        qInfo().noquote() << route << counts(tree, page);
        const QStringList faults = tree.faultsIn(page);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QVERIFY2(!tree.controlsIn(page).isEmpty(), "a dark screen: a reader reaches nothing on it");
        if (page->property("routeName").toString() == route) {
            const QStringList behind = reachableBehind(page);
            QVERIFY2(behind.isEmpty(), qPrintable(u"reachable behind "_s + route + u":\n"_s + behind.join(u'\n')));
        }
    }

    // The main page's four tabs (the market has no route of its own), as
    // each route above.
    void everyMainTab_data()
    {
        QTest::addColumn<int>("tab");
        for (int tab = 0; tab < 4; ++tab)
            QTest::newRow(qPrintable(QString::number(tab))) << tab;
    }

    void everyMainTab()
    {
        QFETCH(int, tab);
        QQuickItem *page = openPage(u"/mainHome"_s);
        QVERIFY(page);
        QObject *controller = page->property("controller").value<QObject *>();
        QVERIFY(controller);
        QVERIFY(QMetaObject::invokeMethod(controller, "selectIndex", Q_ARG(int, tab)));
        QTRY_COMPARE(controller->property("selectedIndex").toInt(), tab);
        settle();
        // A tab's page is built as it is first chosen: its names follow its texts in.
        QStringList faults;
        std::ignore = QTest::qWaitFor([&] {
            faults = AccessibleTree(m_view.get()).faultsIn(page);
            return faults.isEmpty();
        }, 5000);
        const AccessibleTree tree(m_view.get());
        qInfo().noquote() << "main tab" << tab << counts(tree, page);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QVERIFY(tree.controlsIn(page).size() >= 4);   // the tab bar at least
    }

    void dialogHidesThePageBehind_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QVariantMap>("properties");
        QTest::newRow("password") << u"CustomEditDialogWidget"_s
                                  << QVariantMap{{u"title"_s, u"Password"_s}, {u"hint"_s, u"Password"_s}};
        QTest::newRow("result") << u"WalletCommonDialog"_s << QVariantMap{{u"title"_s, u"Done"_s}};
        QTest::newRow("question") << u"TovAlertDialog"_s
                                  << QVariantMap{{u"title"_s, u"Sure?"_s}, {u"cancelText"_s, u"No"_s},
                                                 {u"confirmText"_s, u"Yes"_s}, {u"message"_s, u"Really"_s}};
        QTest::newRow("input") << u"TovInputDialog"_s
                               << QVariantMap{{u"title"_s, u"Name"_s}, {u"cancelText"_s, u"No"_s},
                                              {u"confirmText"_s, u"Yes"_s}, {u"hint"_s, u"Name"_s}};
        QTest::newRow("sheet") << u"ShowModelBottomSheetWidget"_s
                               << QVariantMap{{u"items"_s, QStringList{u"Copy"_s, u"Edit"_s}}};
    }

    // A dialog over the send page: only the dialog is reachable, by a reader
    // and by Tab, and closing it gives the focus back to its opener.
    void dialogHidesThePageBehind()
    {
        QFETCH(QString, dialog);
        QFETCH(QVariantMap, properties);
        QVERIFY(navigator()->replaceAll(u"/walletSend"_s));
        settle();
        QQuickItem *page = top();
        QQuickItem *opener = findShown(findShown(page, u"addressField"_s), u"input"_s);
        QVERIFY(opener);
        opener->forceActiveFocus(Qt::TabFocusReason);
        QQuickItem *focused = m_view->activeFocusItem();
        QVERIFY(focused);

        QVERIFY(dialogs()->show(dialog, properties));
        settle();
        QQuickItem *shown = top();
        QVERIFY(shown && shown != page);
        typeSecrets(shown);

        const AccessibleTree tree(m_view.get());
        qInfo().noquote() << dialog << counts(tree, shown);
        const QStringList behind = reachableBehind(shown);
        QVERIFY2(behind.isEmpty(), qPrintable(u"reachable behind the dialog:\n"_s + behind.join(u'\n')));
        const QStringList faults = tree.faultsIn(shown);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QVERIFY(!tree.controlsIn(shown).isEmpty());

        const QList<QQuickItem *> chain = tabChain();
        QVERIFY(!chain.isEmpty());
        for (QQuickItem *item : chain)
            QVERIFY2(inside(item, shown), qPrintable(u"Tab reaches "_s + AccessibleTree::describe(item)));

        navigator()->back();
        settle();
        QCOMPARE(top(), page);
        QCOMPARE(m_view->activeFocusItem(), focused);
    }

    // The walk's keyboard road: each form's fields, drop-downs and pickers
    // are Tab stops.
    void tabReaches_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("listing") << u"/applyAdmission"_s
                                 << QStringList{u"categoryDropdown/dropdownButton"_s, u"urlField/input"_s,
                                                u"descField/area"_s, u"enDescField/area"_s, u"emailField/input"_s,
                                                u"logoTile/addLogo"_s};
        QTest::newRow("free lock") << u"/lockPosition"_s
                                   << QStringList{u"amountField/input"_s, u"periodMenu/dropdownButton"_s,
                                                  u"priceMenu/dropdownButton"_s, u"confirmLockButton"_s};
        QTest::newRow("vote") << u"/nodeVoting"_s << QStringList{u"coinMenu/menuAnchor"_s, u"amountField/input"_s};
        QTest::newRow("policy") << u"/terms"_s << QStringList{u"termsText"_s};
        QTest::newRow("group") << u"/addWalletGroup"_s << QStringList{u"nameField/input"_s, u"saveButton"_s};
    }

    void tabReaches()
    {
        QFETCH(QString, route);
        QFETCH(QStringList, stops);
        QQuickItem *page = openPage(route);
        QVERIFY(page);
        const QList<QQuickItem *> chain = tabStops(page);
        for (const QString &path : stops) {
            QQuickItem *item = at(page, path);
            QVERIFY2(item, qPrintable(path));
            QVERIFY2(chain.contains(item), qPrintable(u"Tab skips "_s + path));
        }
    }

    // The listing's logo picked by keyboard alone: the picker opens on the
    // list, Enter opens a folder and the list keeps the keyboard, Enter on
    // the file picks it. Everything in the picker is named.
    void logoPickedByKeyboard()
    {
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkpath(u"Pictures"_s));
        QFile logo(home.filePath(u"Pictures/logo.png"_s));
        QVERIFY(logo.open(QIODevice::WriteOnly));
        logo.write("png");
        logo.close();
        QQuickItem *page = openPage(u"/applyAdmission"_s);
        QVERIFY(page);
        QObject *picker = page->findChild<QObject *>(u"logoPicker"_s);
        QVERIFY(picker);
        picker->setProperty("folder", QUrl::fromLocalFile(home.path()));
        QSignalSpy picked(picker, SIGNAL(picked(QUrl)));
        QVERIFY(QMetaObject::invokeMethod(picker, "open"));
        QTRY_VERIFY(picker->property("opened").toBool());
        const auto focusedName = [&] {
            QAccessibleInterface *iface = focused() ? QAccessible::queryAccessibleInterface(focused()) : nullptr;
            return iface ? iface->text(QAccessible::Name) : QString();
        };
        // Tab round the picker (Down inside a list) until `name` has the focus.
        const auto reach = [&](const QString &name) {
            for (int presses = 0; presses < 20; ++presses) {
                if (QTest::qWaitFor([&] { return focusedName() == name; }, 300))
                    return true;
                QTest::keyClick(m_view.get(), Qt::Key_Tab);
            }
            qWarning().noquote() << "the keyboard never reached" << name << "- last on"
                                 << AccessibleTree::describe(focused()) << focusedName();
            return false;
        };
        QVERIFY(reach(u"Pictures"_s));
        const QStringList faults = AccessibleTree(m_view.get()).faultsIn(m_view->contentItem());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        QVERIFY(reach(u"logo.png"_s));
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        QTRY_COMPARE(picked.size(), 1);
        QCOMPARE(picked.first().first().toUrl().fileName(), u"logo.png"_s);
        QTRY_VERIFY(!picker->property("opened").toBool());
    }

    // Tab in a multi-line field moves on; it types nothing.
    void tabLeavesTheIntroduction()
    {
        QQuickItem *page = openPage(u"/applyAdmission"_s);
        QVERIFY(page);
        QQuickItem *intro = at(page, u"descField/area"_s);
        QVERIFY(intro);
        intro->forceActiveFocus(Qt::TabFocusReason);
        type(u"Ab"_s);
        QTest::keyClick(m_view.get(), Qt::Key_Tab);
        QCOMPARE(intro->property("text").toString(), u"Ab"_s);
        QCOMPARE(focused(), at(page, u"enDescField/area"_s));
        QTest::keyClick(m_view.get(), Qt::Key_Backtab);
        QCOMPARE(focused(), intro);
        // A text longer than the box: its scroll bar shows, named.
        intro->setProperty("text", QStringList(40, u"A line of the introduction"_s).join(u'\n'));
        QTRY_VERIFY([&] {
            const AccessibleTree tree(m_view.get());
            return std::any_of(tree.reachable().begin(), tree.reachable().end(),
                               [](QAccessibleInterface *iface) { return iface->role() == QAccessible::ScrollBar; });
        }());
        const QStringList faults = AccessibleTree(m_view.get()).faultsIn(page);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // A drop-down from the keyboard: Space opens it on a row that is a menu
    // item with a press action, Down moves, Escape closes only the list and
    // gives the focus back; Enter picks.
    void dropDownByKeyboard_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<QString>("shown");   // what the button shows, "" to skip picking
        QTest::newRow("lock period") << u"/lockPosition"_s << u"periodMenu/dropdownButton"_s << u"periodMenu"_s;
        QTest::newRow("listing category") << u"/applyAdmission"_s << u"categoryDropdown/dropdownButton"_s
                                          << u"categoryDropdown/categoryText"_s;
        QTest::newRow("vote instance") << u"/nodeVoting"_s << u"coinMenu/menuAnchor"_s << QString();
    }

    void dropDownByKeyboard()
    {
        QFETCH(QString, route);
        QFETCH(QString, anchor);
        QFETCH(QString, shown);
        QQuickItem *page = openPage(route);
        QVERIFY(page);
        QQuickItem *button = at(page, anchor);
        QVERIFY(button);
        QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), 10000);
        // The open list holds the focus, outside the page (in the window's overlay).
        const auto listOpen = [&] { return focused() && !inside(focused(), page); };
        button->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_view.get(), Qt::Key_Space);
        QTRY_VERIFY2(listOpen(), qPrintable(AccessibleTree::describe(focused())));
        QAccessibleInterface *row = QAccessible::queryAccessibleInterface(focused());
        QVERIFY(row);
        QCOMPARE(row->role(), QAccessible::MenuItem);
        QVERIFY(!row->text(QAccessible::Name).isEmpty());
        // The open list is named, by the button's name.
        QCOMPARE(namelessPopups(), QStringList());
        QVERIFY(row->actionInterface()
                && row->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        QTRY_COMPARE(focused(), button);
        QCOMPARE(top(), page);
        QVERIFY(!listOpen());

        if (shown.isEmpty())
            return;
        QQuickItem *view = at(page, shown);
        QVERIFY(view);
        const char *property = view->property("shownText").isValid() ? "shownText" : "text";
        const QString before = view->property(property).toString();
        QTest::keyClick(m_view.get(), Qt::Key_Down);
        QTRY_VERIFY(listOpen());
        QQuickItem *first = focused();
        QTest::keyClick(m_view.get(), Qt::Key_Down);
        QVERIFY(focused() != first);
        const QString picked = QAccessible::queryAccessibleInterface(focused())->text(QAccessible::Name);
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        QTRY_COMPARE(focused(), button);
        QCOMPARE(top(), page);
        QCOMPARE(view->property(property).toString(), picked);
        QVERIFY(picked != before);
    }

    // A toast is a notification in the tree while it shows, announced as
    // it comes (shown to readers), a second one too.
    void toastIsAnnounced()
    {
        QQuickItem *page = openPage(u"/addWalletGroup"_s);
        QVERIFY(page);
        const auto toastView = makeToastView();
        QVERIFY(toastView);
        static QStringList heard;
        static QAccessible::UpdateHandler bridge = nullptr;
        heard.clear();
        bridge = QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
            if (event->type() == QAccessible::ObjectShow) {
                QAccessibleInterface *iface = event->accessibleInterface();
                if (iface && iface->role() == QAccessible::Notification)
                    heard << iface->text(QAccessible::Name);
            }
            if (bridge)
                bridge(event);
        });
        const auto restore = qScopeGuard([] { QAccessible::installUpdateHandler(bridge); });

        // Enter with no name: the form's toast.
        at(page, u"nameField/input"_s)->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        const QString first = Translator::instance().translate(u"please_enter_content"_s);
        QTRY_COMPARE(heard, QStringList{first});
        const auto notifications = [&] {
            QStringList names;
            const AccessibleTree tree(m_view.get());
            for (QAccessibleInterface *iface : tree.reachable()) {
                if (iface->role() == QAccessible::Notification)
                    names << iface->text(QAccessible::Name);
            }
            return names;
        };
        QCOMPARE(notifications(), QStringList{first});
        ToastUtil::showToast(u"Second"_s);
        QTRY_COMPARE(heard, (QStringList{first, u"Second"_s}));
        QCOMPARE(notifications(), QStringList{u"Second"_s});
        QTRY_VERIFY_WITH_TIMEOUT(notifications().isEmpty(), 10000);   // gone with the bubble
    }

    // A toast leaves the page's top clear: its title and first row (the
    // full-node step banner, the network form's name); with the keyboard
    // low on the page it keeps off the focused control and the top both.
    // Where the low control is a button that says why it refuses, its own
    // toast, after Space, keeps off it too.
    void toastLeavesThePageTopClear_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("pressLow");
        QTest::newRow("network form") << u"/addNetwork"_s << false;
        QTest::newRow("full-node step") << u"/applyFullNodeSecond"_s << false;
        QTest::newRow("batch create") << u"/batchCreate"_s << false;
        QTest::newRow("listing") << u"/applyAdmission"_s << false;
        QTest::newRow("free lock") << u"/lockPosition"_s << true;   // its amount field
    }

    void toastLeavesThePageTopClear()
    {
        QFETCH(QString, route);
        QFETCH(bool, pressLow);
        QQuickItem *page = openPage(route);
        QVERIFY(page);
        const auto toastView = makeToastView();
        QVERIFY(toastView);
        QQuickItem *bubble = toastView->findChild<QQuickItem *>(u"toastBubble"_s);
        QVERIFY(bubble);
        const auto bubbleShown = [&] { return bubble->isVisible() && bubble->opacity() == 1.0; };
        ToastUtil::showToast(u"Please enter the node address"_s);
        QTRY_VERIFY(bubbleShown());
        const QStringList problems = LayoutCheck::toastOverPageTop(m_view->contentItem(), page);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));

        // The last control of the page holds the keyboard: the toast is off it.
        const QList<QQuickItem *> stops = tabStops(page);
        QVERIFY(!stops.isEmpty());
        QQuickItem *low = *std::max_element(stops.begin(), stops.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene(QPointF(0, a->height())).y() < b->mapToScene(QPointF(0, b->height())).y();
        });
        if (pressLow) {   // an amount too fine: the reason takes two lines
            at(page, u"amountField/input"_s)->forceActiveFocus(Qt::TabFocusReason);
            type(u"0.0000000001"_s);
        }
        low->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY_WITH_TIMEOUT(!bubbleShown(), 10000);
        if (pressLow)
            QTest::keyClick(m_view.get(), Qt::Key_Space);
        else
            ToastUtil::showToast(u"Saved"_s);
        QTRY_VERIFY(bubbleShown());
        const QRectF control = low->mapRectToScene(QRectF(0, 0, low->width(), low->height()));
        const QRectF toast = bubble->mapRectToScene(QRectF(0, 0, bubble->width(), bubble->height()));
        QVERIFY2(!toast.intersects(control), qPrintable(AccessibleTree::describe(low)));
        // Off the focused control, and still off the page's top.
        const QStringList moved = LayoutCheck::toastOverPageTop(m_view->contentItem(), page);
        QVERIFY2(moved.isEmpty(), qPrintable(moved.join(u'\n')));
    }

    // Enter in the group's name saves it, as Save does.
    void enterSavesTheGroup()
    {
        QQuickItem *page = openPage(u"/addWalletGroup"_s);
        QVERIFY(page);
        at(page, u"nameField/input"_s)->forceActiveFocus(Qt::TabFocusReason);
        type(u"Team K"_s);
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        QTRY_VERIFY(top() != page);
        const auto same = DBUtil::instance().getGroupExitByName(u"Team K"_s);
        QVERIFY(same && !same->isEmpty());
    }

    // The group list's buttons are told apart by name: each "Modify" names
    // its group.
    void groupButtonsNameTheirGroup()
    {
        for (const QString &name : {u"Team X"_s, u"Team Y"_s}) {
            WalletGroupEntity group;
            group.groupName = name;
            group.addTime = u"1700000000000"_s;
            QVERIFY(DBUtil::instance().putOneWalletGroupEntity(group));
        }
        QQuickItem *page = openPage(u"/walletGroup"_s);
        QVERIFY(page);
        const auto modifyNames = [&] {
            QStringList found;
            for (QAccessibleInterface *iface : AccessibleTree(m_view.get()).controlsIn(page)) {
                if (iface->object()->objectName() == u"modifyButton"_s)
                    found << iface->text(QAccessible::Name);
            }
            return found;
        };
        QTRY_VERIFY(modifyNames().size() >= 2);
        QStringList once = modifyNames();
        once.removeDuplicates();
        QCOMPARE(modifyNames(), once);
        QVERIFY2(modifyNames().filter(u"Team Y"_s).size() == 1, qPrintable(modifyNames().join(u" | "_s)));
    }

    // One row of a choice is checked (a tab selected), as the page shows it.
    void choicesTellTheirState_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("tabs");
        // Where the row chosen loads a list of its own: the call that answers
        // it, made to answer late.
        QTest::addColumn<QString>("lateList");
        const auto numbered = [](const QString &prefix, int count, const QString &suffix = {}) {
            QStringList rows;
            for (int i = 0; i < count; ++i)
                rows << prefix + QString::number(i) + suffix;
            return rows;
        };
        QTest::newRow("language") << u"/language"_s << numbered(u"languageRow"_s, 6) << false << QString();
        QTest::newRow("currency") << u"/currency"_s << numbered(u"currencyRow"_s, 8) << false << QString();
        QTest::newRow("theme") << u"/theme"_s << QStringList{u"lightRow"_s, u"darkRow"_s} << false << QString();
        QTest::newRow("network") << u"/network"_s << numbered(u"networkCard"_s, 2, u"/switchArea"_s) << false << QString();
        QTest::newRow("catalogue tabs") << u"/walletEcologyPage"_s << numbered(u"topTab"_s, 3) << true
                                        << u"/api/v1/dapp/getByExplore"_s;
    }

    void choicesTellTheirState()
    {
        QFETCH(QString, route);
        QFETCH(QStringList, rows);
        QFETCH(bool, tabs);
        QFETCH(QString, lateList);
        QQuickItem *page = openPage(route);
        QVERIFY(page);
        QStringList chosen;
        for (const QString &path : rows) {
            QQuickItem *row = nullptr;
            QTRY_VERIFY2((row = at(page, path)) != nullptr, qPrintable(path));
            const QAccessible::State state = stateOf(row);
            QVERIFY2(tabs ? bool(state.selectable) : bool(state.checkable), qPrintable(path));
            if (tabs ? state.selected : state.checked)
                chosen << path;
        }
        QCOMPARE(chosen.size(), 1);
        // Choosing another row moves the state.
        const QString other = rows.at(rows.indexOf(chosen.first()) == 0 ? 1 : 0);
        QQuickItem *row = at(page, other);
        row->forceActiveFocus(Qt::TabFocusReason);
        const auto clear = qScopeGuard([&] { m_app.chain.clearFaults(); });
        if (!lateList.isEmpty())
            m_app.chain.fault(lateList, u"delay"_s, {{"delayMs", 1500}, {"times", 1}});
        QTest::keyClick(m_view.get(), Qt::Key_Space);
        QTRY_VERIFY2(tabs ? stateOf(at(page, other)).selected : stateOf(at(page, other)).checked, qPrintable(other));
        QVERIFY(tabs ? !stateOf(at(page, chosen.first())).selected : !stateOf(at(page, chosen.first())).checked);
        // The keyboard stays on the row it chose (a tab shows another list,
        // with tabs of its own), also once that list answers.
        QTRY_COMPARE(focused(), at(page, other));
        if (!lateList.isEmpty()) {
            const auto *controller = page->property("controller").value<QObject *>();
            QTRY_VERIFY(!controller->property("loading").toBool());
            QCOMPARE(focused(), at(page, other));
        }
        // Back as it was, for the pages after.
        at(page, chosen.first())->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_view.get(), Qt::Key_Space);
        QTRY_VERIFY(tabs ? stateOf(at(page, chosen.first())).selected : stateOf(at(page, chosen.first())).checked);
        if (!tabs) {
            // Up and Down move the choice to the row beside, and back.
            const qsizetype first = rows.indexOf(chosen.first());
            const bool down = first + 1 < rows.size();
            const QString beside = rows.at(down ? first + 1 : first - 1);
            QTest::keyClick(m_view.get(), down ? Qt::Key_Down : Qt::Key_Up);
            QTRY_VERIFY2(stateOf(at(page, beside)).checked, qPrintable(beside));
            QTRY_COMPARE(focused(), at(page, beside));
            QTest::keyClick(m_view.get(), down ? Qt::Key_Up : Qt::Key_Down);
            QTRY_VERIFY2(stateOf(at(page, chosen.first())).checked, qPrintable(chosen.first()));
            QTRY_COMPARE(focused(), at(page, chosen.first()));
        }

        // A reader's action on a row (toggle on a radio, press on a tab)
        // chooses it as Space does: one row stays checked, the chosen one.
        const QString action = tabs ? QAccessibleActionInterface::pressAction()
                                    : QAccessibleActionInterface::toggleAction();
        const auto checkedRows = [&] {
            QStringList found;
            for (const QString &path : rows) {
                const QAccessible::State state = stateOf(at(page, path));
                if (tabs ? state.selected : state.checked)
                    found << path;
            }
            return found;
        };
        for (const QString &target : {other, chosen.first()}) {
            QAccessibleActionInterface *actions = QAccessible::queryAccessibleInterface(at(page, target))->actionInterface();
            QVERIFY2(actions && actions->actionNames().contains(action), qPrintable(target));
            actions->doAction(action);
            QTRY_COMPARE(checkedRows(), QStringList{target});
        }
    }

    // A control's visible label is its name, and a line under it its
    // description: neither is met again as a text of its own in the tree.
    void labelsAreNotRepeated_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("described");   // a control whose description is its line; "": none
        QTest::addColumn<QStringList>("descriptions");   // one of which it reads
        QTest::newRow("wallet password") << u"/passwordCreate"_s << QString() << QStringList();
        QTest::newRow("network rows") << u"/network"_s << u"networkCard0/switchArea"_s
                                      << QStringList{translated(u"main_network_des"_s), translated(u"kel_network_des"_s)};
        // A form's label above its field names the field.
        QTest::newRow("create form") << u"/walletCreate"_s << QString() << QStringList();
        QTest::newRow("restore form") << u"/walletImport"_s << QString() << QStringList();
        QTest::newRow("send form") << u"/walletSend"_s << QString() << QStringList();
        QTest::newRow("full-node step 1") << u"/applyFullNodeFirst"_s << QString() << QStringList();
        QTest::newRow("vote form") << u"/nodeVoting"_s << QString() << QStringList();
    }
    void labelsAreNotRepeated()
    {
        QFETCH(QString, route);
        QFETCH(QString, described);
        QFETCH(QStringList, descriptions);
        QQuickItem *page = openPage(route);
        QVERIFY(page);
        QStringList controls;   // names and descriptions of the controls
        QStringList texts;      // the texts on their own
        const AccessibleTree tree(m_view.get());
        for (QAccessibleInterface *iface : tree.reachable()) {
            if (!inside(qobject_cast<QQuickItem *>(iface->object()), page) || !AccessibleTree::named(iface))
                continue;
            if (iface->role() == QAccessible::StaticText || iface->role() == QAccessible::Heading)
                texts << iface->text(QAccessible::Name);
            else if (AccessibleTree::isInteractive(iface->role()))
                controls << iface->text(QAccessible::Name) << iface->text(QAccessible::Description);
            // Nor is a control's name said again by one it holds (a field
            // showing a list's pick).
            for (QAccessibleInterface *around = iface->parent(); around; around = around->parent()) {
                if (AccessibleTree::isInteractive(around->role()))
                    QVERIFY2(around->text(QAccessible::Name) != iface->text(QAccessible::Name),
                             qPrintable(iface->text(QAccessible::Name) + u" is heard twice, in "_s
                                        + AccessibleTree::describe(iface->object())));
            }
        }
        for (const QString &text : std::as_const(texts))
            QVERIFY2(!controls.contains(text), qPrintable(text + u" is heard twice; texts: "_s + texts.join(u" | "_s)));
        if (!described.isEmpty()) {
            QQuickItem *control = at(page, described);
            QVERIFY(control);
            const QString read = QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
            QVERIFY2(descriptions.contains(read), qPrintable(read));
        }
    }

    // The privacy policy's text reaches readers, and the keys scroll it.
    void policyReadsAndScrolls()
    {
        QQuickItem *page = openPage(u"/terms"_s);
        QVERIFY(page);
        QQuickItem *text = at(page, u"termsText"_s);
        QVERIFY(text);
        QTRY_COMPARE(focused(), text);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(text);
        QVERIFY(iface && iface->textInterface());
        QVERIFY(!AccessibleTree(m_view.get()).controlsIn(page).isEmpty());
        QVERIFY2(iface->textInterface()->characterCount() > 1000, "the policy is readable as text");
        QVERIFY(!iface->textInterface()->text(0, 200).contains(u'<'));
        QQuickItem *scroller = at(page, u"termsScroller"_s);
        QCOMPARE(scroller->property("contentY").toReal(), 0.0);
        QTest::keyClick(m_view.get(), Qt::Key_PageDown);
        const qreal paged = scroller->property("contentY").toReal();
        QVERIFY(paged > scroller->height() / 2);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(m_view.get(), Qt::Key_Down);
        QVERIFY(scroller->property("contentY").toReal() >= paged);
        QTest::keyClick(m_view.get(), Qt::Key_PageUp);
        QCOMPARE(scroller->property("contentY").toReal(), 0.0);
    }

    // Tab through the discover hub keeps the focused entry on screen; the
    // banners are no stops.
    void discoverKeepsTheFocusInView()
    {
        QQuickItem *page = openPage(u"/discover"_s);
        QVERIFY(page);
        QQuickItem *list = at(page, u"entryList"_s);
        QVERIFY(list);
        int entries = 0;
        for (QQuickItem *stop : tabStops(page)) {
            QVERIFY2(!stop->objectName().startsWith(u"banner"_s), qPrintable(stop->objectName()));
            if (!stop->objectName().startsWith(u"entry_"_s))
                continue;
            ++entries;
            stop->forceActiveFocus(Qt::TabFocusReason);
            const QRectF shown = stop->mapRectToItem(list, QRectF(0, 0, stop->width(), stop->height()));
            QVERIFY2(shown.top() >= -0.5 && shown.bottom() <= list->height() + 0.5,
                     qPrintable(stop->objectName()));
        }
        QVERIFY(entries > 5);
    }

    // Tab along a tab row that scrolls (the node list's four kinds) brings
    // each tab it focuses into view, whole.
    void tabRowKeepsTheFocusedTabInView()
    {
        QQuickItem *page = openPage(u"/nodeList"_s);
        QVERIFY(page);
        QQuickItem *bar = at(page, u"tabBar"_s);
        QVERIFY(bar);
        int tabs = 0;
        for (QQuickItem *stop : tabStops(page)) {
            if (!inside(stop, bar))
                continue;
            ++tabs;
            stop->forceActiveFocus(Qt::TabFocusReason);
            QTRY_VERIFY2([&] {
                const QRectF shown = stop->mapRectToItem(bar, QRectF(0, 0, stop->width(), stop->height()));
                return shown.left() >= -0.5 && shown.right() <= bar->width() + 0.5;
            }(), qPrintable(stop->objectName() + u" at "_s
                            + QString::number(stop->mapToItem(bar, QPointF()).x()) + u" of "_s
                            + QString::number(bar->width())));
        }
        QCOMPARE(tabs, 4);
    }

    // The line under a field that says what is wrong is read with the field.
    void errorLineIsTheFieldsDescription()
    {
        QQuickItem *page = openPage(u"/batchCreate"_s);
        QVERIFY(page);
        QQuickItem *field = at(page, u"numField/input"_s);
        QVERIFY(field);
        QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description), QString());
        field->forceActiveFocus(Qt::TabFocusReason);
        type(u"0"_s);
        QQuickItem *note = nullptr;
        QTRY_VERIFY((note = at(page, u"numError"_s)) != nullptr);
        QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description),
                 note->property("text").toString());
    }

    // What another program on the accessibility bus reads of the wallet
    // password as it is typed into the password dialog: the mask only.
    void passwordOverTheBus()
    {
        QVERIFY(navigator()->replaceAll(u"/walletSend"_s));
        settle();
        QVERIFY(dialogs()->show(u"CustomEditDialogWidget"_s, {{u"title"_s, u"Password"_s}, {u"hint"_s, u"Password"_s}}));
        settle();
        QQuickItem *field = findShown(findShown(top(), u"passwordInput"_s), u"input"_s);
        QVERIFY(field);
        QTRY_COMPARE(m_view->activeFocusItem(), field);
        const QString typed = u"Secret12"_s;
        for (const QChar c : typed)
            QTest::keyClick(m_view.get(), c.toLatin1());
        QCOMPARE(field->property("text").toString(), typed);

        const QString address = accessibilityBus();
        QVERIFY2(!address.isEmpty(), "no accessibility bus");
        const QString name = ownBusName(address);
        QVERIFY2(!name.isEmpty(), "this process is not on the accessibility bus");
        const QString path = u"/org/a11y/atspi/accessible/"_s
                             + QString::number(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(field)));
        const auto call = [&](const QString &method, const QStringList &arguments = {}) {
            return gdbus(QStringList{u"call"_s, u"--address"_s, address, u"--dest"_s, name, u"--object-path"_s, path,
                                     u"--method"_s, method, u"--"_s}
                         + arguments);
        };
        const QString text = call(u"org.a11y.atspi.Text.GetText"_s, {u"0"_s, u"-1"_s});
        QCOMPARE(text, u"('"_s + QString(typed.size(), QChar(0x2022)) + u"',)"_s);
        const QString heard = gdbus({u"call"_s, u"--address"_s, address, u"--dest"_s, name, u"--object-path"_s, path,
                                    u"--method"_s, u"org.freedesktop.DBus.Properties.Get"_s,
                                    u"org.a11y.atspi.Accessible"_s, u"Name"_s});
        QVERIFY2(!heard.isEmpty() && !heard.contains(typed), qPrintable(heard));
        qInfo().noquote() << "over the bus:" << text << heard;
    }

    // A reader that keeps the names it has read, listening all along,
    // hears every toast with its own text: one replacing another on
    // screen, and one coming after the last has gone.
    void toastsHeardWithTheirOwnText()
    {
        QQuickItem *page = openPage(u"/addWalletGroup"_s);
        QVERIFY(page);
        const auto toastView = makeToastView();
        QVERIFY(toastView);
        QQuickItem *bubble = toastView->findChild<QQuickItem *>(u"toastBubble"_s);
        QVERIFY(bubble);
        CachingReader reader;
        QVERIFY(reader.listen(accessibilityBus()));
        // The wallet starts telling once it learns someone listens.
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            if (reader.heard.isEmpty())
                ToastUtil::showToast(u"Switched node network: Main network"_s);
            return QTest::qWaitFor([&] { return !reader.heard.isEmpty(); }, 500);
        }(), 10000);
        QCOMPARE(reader.heard.first(), u"Switched node network: Main network"_s);

        // Each toast on screen before the next replaces it; the last after
        // the one before has gone.
        const QStringList texts{u"Your earlier transaction of this kind is on its way"_s,
                                u"Only secure (https) pages open in the wallet: example.com"_s,
                                u"Group added successfully"_s};
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (i == texts.size() - 1)
                QTRY_VERIFY_WITH_TIMEOUT(!bubble->isVisible(), 10000);
            ToastUtil::showToast(texts.at(i));
            QTRY_COMPARE(reader.heard.size(), i + 2);
        }
        QCOMPARE(reader.heard.mid(1), texts);
    }

    // A transaction hash is heard by its start and its end, as the screens
    // show it, not as 66 characters: in a toast (whose bubble shows it
    // whole) and in a dialog's message. Its reader stays on the bus: the
    // cases before it run with none listening.
    void hashIsHeardShort_data()
    {
        QTest::addColumn<QString>("dialog");   // "": a toast
        QTest::newRow("toast") << QString();
        QTest::newRow("dialog") << u"WalletCommonDialog"_s;
    }
    void hashIsHeardShort()
    {
        QFETCH(QString, dialog);
        QQuickItem *page = openPage(u"/addWalletGroup"_s);
        QVERIFY(page);
        const QString hash = u"0x74eb0c51d24b6a8e19f0c3d7b2a64e5c8d1f2039ab47c6e5d8f1a2b3c4d5475f"_s;
        const QString shown = translated(u"transaction_kept_height_taken"_s, {hash});
        const QString heard = translated(u"transaction_kept_height_taken"_s, {u"0x74eb\u2026475f"_s});
        if (!dialog.isEmpty()) {
            QVERIFY(dialogs()->show(dialog, {{u"title"_s, u"Earlier transaction"_s}, {u"message"_s, shown}}));
            settle();
            const auto closeDialog = qScopeGuard([&] { navigator()->back(); settle(); });
            QCOMPARE(QAccessible::queryAccessibleInterface(top())->text(QAccessible::Description), heard);
            return;
        }
        const auto toastView = makeToastView();
        QVERIFY(toastView);
        const auto reader = listeningReader();
        QVERIFY2(reader, "no reader on the bus");
        ToastUtil::showToast(shown);
        QTRY_VERIFY2(reader->heard.contains(heard), qPrintable(reader->heard.join(u" | "_s)));
        QCOMPARE(toastView->findChild<QQuickItem *>(u"toastLabel"_s)->property("text").toString(), shown);
    }

    // The first-run network dialog by keyboard and reader alone: it is
    // named; its networks are radio rows named by the network, the one
    // chosen checked; Tab reaches them, Space and Enter choose, and so does
    // a reader's toggle.
    void networkDialogByReader()
    {
        QVERIFY(navigator()->replaceAll(u"/mainHome"_s));
        settle();
        QVERIFY(dialogs()->show(u"SelectNetDialog"_s, {}));
        settle();
        QQuickItem *dialog = top();
        QVERIFY(dialog);
        const auto closeDialog = qScopeGuard([&] { QMetaObject::invokeMethod(dialog, "close", Q_ARG(QVariant, {})); });
        QCOMPARE(QAccessible::queryAccessibleInterface(dialog)->role(), QAccessible::Dialog);
        QCOMPARE(QAccessible::queryAccessibleInterface(dialog)->text(QAccessible::Name), u"Select Network"_s);
        const AccessibleTree tree(m_view.get());
        const QStringList faults = tree.faultsIn(dialog);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

        QList<QAccessibleInterface *> rows;
        for (QAccessibleInterface *iface : tree.controlsIn(dialog)) {
            if (iface->role() == QAccessible::RadioButton)
                rows << iface;
        }
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0)->text(QAccessible::Name), u"Main network"_s);
        QCOMPARE(rows.at(1)->text(QAccessible::Name), u"Kel network"_s);
        const auto checked = [&] {
            QStringList names;
            for (QAccessibleInterface *row : std::as_const(rows)) {
                if (row->state().checkable && row->state().checked)
                    names << row->text(QAccessible::Name);
            }
            return names;
        };
        QCOMPARE(checked(), QStringList{u"Main network"_s});
        // The chosen row shows a mark of its own, not only a shade of its border.
        const auto marked = [&] {
            QStringList names;
            for (int row = 0; row < rows.size(); ++row) {
                QQuickItem *mark = at(dialog, u"networkMark"_s + QString::number(row));
                if (mark && mark->opacity() > 0)
                    names << rows.at(row)->text(QAccessible::Name);
            }
            return names;
        };
        QCOMPARE(marked(), checked());

        const QList<QQuickItem *> chain = tabChain();
        for (QAccessibleInterface *row : std::as_const(rows))
            QVERIFY2(chain.contains(row->object()), qPrintable(row->text(QAccessible::Name)));
        const auto item = [&](int row) { return qobject_cast<QQuickItem *>(rows.at(row)->object()); };
        item(1)->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_view.get(), Qt::Key_Space);
        QTRY_COMPARE(checked(), QStringList{u"Kel network"_s});
        QCOMPARE(marked(), checked());
        item(0)->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        QTRY_COMPARE(checked(), QStringList{u"Main network"_s});
        QCOMPARE(top(), dialog);   // Enter on a row chooses it, and confirms nothing
        rows.at(1)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QTRY_COMPARE(checked(), QStringList{u"Kel network"_s});
        QCOMPARE(dialog->property("selected").toInt(), 1);
    }

    // A page that comes on top, pressed by the reader (on a page or on a
    // dialog over it) or opening by itself (the activation's success
    // page): the keyboard is on one of its controls (on a choice, the
    // checked one), the window is named by the page, by its own name
    // (a step of five, a page whose title bar is a search field), and a
    // reader hears it, a result page with what happened.
    void pageOpenIsHeard_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("over");    // a dialog over `from` that takes the press; "": none
        QTest::addColumn<QString>("press");   // pressed by the reader; "": the page comes by itself
        QTest::addColumn<QString>("to");
        QTest::addColumn<QVariantMap>("arguments");   // of a page that comes by itself
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("heard");      // "": the name
        QTest::addColumn<QString>("startsOn");   // where the keyboard starts; "": any control of the page
        const QVariantMap none;
        const QString stepOne = translated(u"full_node_step_page"_s, {u"1"_s, translated(u"apply_index_number"_s)});
        const QString stepTwo = translated(u"full_node_step_page"_s, {u"2"_s, translated(u"pay_muvo"_s, {u"MUVO"_s})});
        const QVariantMap muvo = FullNodeStepArgs{{}, u"MUVO_TOVC"_s, {}}.toArgs();
        QTest::newRow("welcome, language") << u"/WelcomePage"_s << QString() << u"startButton"_s << u"/language"_s
                                           << none << translated(u"international_language"_s) << QString() << QString();
        QTest::newRow("network dialog, wallet choice")
                << u"/guideSelect"_s << u"SelectNetDialog"_s << u"confirmButton"_s << u"/guideSelect"_s << none
                << translated(u"wallet_select"_s) << QString() << QString();
        // The settings' language is English: the keyboard starts on it.
        QTest::newRow("settings, language") << u"/generalSetting"_s << QString() << u"languageRow"_s << u"/language"_s
                                            << none << translated(u"international_language"_s) << QString()
                                            << u"languageRow1"_s;
        QTest::newRow("settings, theme") << u"/generalSetting"_s << QString() << u"themeRow"_s << u"/theme"_s << none
                                         << translated(u"theme_style"_s) << QString() << QString();
        QTest::newRow("group list, new group") << u"/walletGroup"_s << QString() << u"addButton"_s
                                               << u"/addWalletGroup"_s << none << translated(u"add_group"_s)
                                               << QString() << QString();
        QTest::newRow("full-node step 1, step 2") << u"/applyFullNodeFirst"_s << QString() << u"nextButton"_s
                                                  << u"/applyFullNodeSecond"_s << none << stepTwo << QString()
                                                  << QString();
        QTest::newRow("activation success, by itself")
                << u"/mainHome"_s << QString() << QString() << u"/applyFullNodeSuccess"_s << none
                << translated(u"activate_full_node_success"_s) << QString() << QString();
        QTest::newRow("full-node step 2, by itself") << u"/mainHome"_s << QString() << QString()
                                                     << u"/applyFullNodeSecond"_s << muvo << stepTwo << QString()
                                                     << QString();
        QTest::newRow("full-node step 1, by itself") << u"/mainHome"_s << QString() << QString()
                                                     << u"/applyFullNodeFirst"_s << none << stepOne << QString()
                                                     << QString();
        QTest::newRow("discover, by itself") << u"/mainHome"_s << QString() << QString() << u"/discover"_s << none
                                             << translated(u"discover"_s) << QString() << QString();
        QTest::newRow("discover, DApp search") << u"/discover"_s << QString() << u"searchField"_s << u"/netSearch"_s
                                               << none << translated(u"discovery_search_hint"_s) << QString()
                                               << QString();
        QTest::newRow("home, instance list") << u"/mainHome"_s << QString() << u"instanceBadge"_s << u"/nodeSearch"_s
                                             << none << translated(u"instance_list"_s) << QString() << QString();
        QTest::newRow("wallet made, by itself")
                << u"/mainHome"_s << QString() << QString() << u"/createSuccess"_s << none << translated(u"add_wallet"_s)
                << translated(u"titled_text"_s, {translated(u"add_wallet"_s), translated(u"create_wallet_success"_s)})
                << QString();
    }

    void pageOpenIsHeard()
    {
        QFETCH(QString, from);
        QFETCH(QString, over);
        QFETCH(QString, press);
        QFETCH(QString, to);
        QFETCH(QVariantMap, arguments);
        QFETCH(QString, name);
        QFETCH(QString, heard);
        QFETCH(QString, startsOn);
        // The first run's pages start the stack; the others come over the main page.
        const bool first = QStringList{u"/mainHome"_s, u"/WelcomePage"_s, u"/guideSelect"_s}.contains(from);
        QQuickItem *page = first ? (navigator()->replaceAll(from) && StageStill::wait() ? top() : nullptr)
                                 : openPage(from);
        QVERIFY(page);
        QObject *controller = page->property("controller").value<QObject *>();
        if (from == u"/WelcomePage"_s)   // on the last introduction, where the button leads on
            QVERIFY(QMetaObject::invokeMethod(controller, "pageControllerHandle", Q_ARG(qreal, 2)));
        if (from == u"/applyFullNodeFirst"_s)   // a payee for the credentials
            QVERIFY(QMetaObject::invokeMethod(controller, "editHandle",
                                              Q_ARG(QString, Session::instance()->wallet().walletAddress)));
        if (from == u"/mainHome"_s && !press.isEmpty())   // the wallet tab
            QVERIFY(QMetaObject::invokeMethod(controller, "selectIndex", Q_ARG(int, 0)));
        if (!over.isEmpty()) {
            // The wallet choice asks for a network by itself while none is chosen.
            if (!QTest::qWaitFor([&] { return top() != page; }, 1000))
                QVERIFY(dialogs()->show(over, {}));
            QTRY_VERIFY(top() != page);
            settle();
        }
        QQuickItem *pressedOn = top();
        const auto reader = listeningReader();
        QVERIFY2(reader, "no reader on the bus");
        if (press.isEmpty()) {
            QVERIFY(navigator()->push(to, arguments.isEmpty() ? QVariantMap{{u"from"_s, u"tst_accessible_pages"_s}}
                                                              : arguments));
        } else {
            QQuickItem *control = nullptr;
            QTRY_VERIFY2((control = at(pressedOn, press)) != nullptr, qPrintable(press));
            QVERIFY(pressOverTheBus(QAccessible::queryAccessibleInterface(control)));
        }
        QTRY_VERIFY(top() != pressedOn);
        QTRY_COMPARE(navigator()->current(), to);
        settle();
        QQuickItem *opened = top();
        QTRY_VERIFY2(focused() && inside(focused(), opened), qPrintable(AccessibleTree::describe(focused())));
        QVERIFY2(focused()->activeFocusOnTab() || focused()->objectName() == u"titleText"_s,
                 qPrintable(AccessibleTree::describe(focused())));
        if (!startsOn.isEmpty())
            QCOMPARE(focused()->objectName(), startsOn);
        QCOMPARE(windowName(), name);
        QCOMPARE(m_view->title(), name);
        const QString said = heard.isEmpty() ? name : heard;
        QTRY_VERIFY2(reader->heard.contains(said), qPrintable(u"heard: "_s + reader->heard.join(u" | "_s)));
    }

    // The first Space after a page opens acts on the control the keyboard
    // is on: the success page's "OK" leaves it, the settings' first row
    // opens the language page.
    void firstSpaceActs_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("after");
        QTest::newRow("activation success") << u"/applyFullNodeSuccess"_s << u"/mainHome"_s;
        QTest::newRow("general settings") << u"/generalSetting"_s << u"/language"_s;
    }

    void firstSpaceActs()
    {
        QFETCH(QString, route);
        QFETCH(QString, after);
        QQuickItem *page = openPage(route);
        QVERIFY(page);
        QTest::keyClick(m_view.get(), Qt::Key_Space);
        QTRY_COMPARE(navigator()->current(), after);
        settle();
    }

    // A dialog, sheet or drawer opened by the reader's press is named, and
    // Escape on it gives the focus back to the control that opened it.
    void escapeGivesTheFocusBack_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("nameKey");
        QTest::newRow("wallet switcher") << u"/mainHome"_s << u"walletMenuButton"_s << u"wallet_select"_s;
        QTest::newRow("words' QR code") << u"/wordSave"_s << u"qrButton"_s << u"mnemonicword"_s;
        QTest::newRow("create drawer") << u"/guideSelect"_s << u"guideTile0"_s << u"add_wallet"_s;
        QTest::newRow("restore drawer") << u"/guideSelect"_s << u"guideTile1"_s << u"wallet_restore"_s;
    }

    void escapeGivesTheFocusBack()
    {
        QFETCH(QString, route);
        QFETCH(QString, opener);
        QFETCH(QString, nameKey);
        QQuickItem *page = route == u"/mainHome"_s
                                   ? (navigator()->replaceAll(route) && StageStill::wait() ? top() : nullptr)
                                   : openPage(route);
        QVERIFY(page);
        if (route == u"/mainHome"_s) {   // the wallet tab
            QObject *controller = page->property("controller").value<QObject *>();
            QVERIFY(controller && QMetaObject::invokeMethod(controller, "selectIndex", Q_ARG(int, 0)));
        }
        QQuickItem *control = nullptr;
        QTRY_VERIFY2((control = at(page, opener)) != nullptr, qPrintable(opener));
        QVERIFY(pressOverTheBus(QAccessible::queryAccessibleInterface(control)));
        QTRY_VERIFY(top() != page);
        settle();
        QQuickItem *dialog = top();
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(dialog);
        QCOMPARE(iface->role(), QAccessible::Dialog);
        QCOMPARE(iface->text(QAccessible::Name), Translator::instance().translate(nameKey));
        const QStringList faults = AccessibleTree(m_view.get()).faultsIn(dialog);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QCOMPARE(namelessPopups(), QStringList());
        QTRY_VERIFY2(focused() && inside(focused(), dialog), qPrintable(AccessibleTree::describe(focused())));

        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        QTRY_COMPARE(top(), page);
        settle();
        QCOMPARE(focused(), control);
    }

    // Every dialog and sheet of the kit is named for readers, by its title
    // or by what it is; a close mark is a button. A question starts the
    // keyboard on the button Enter presses.
    void dialogsAreNamed_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QVariantMap>("properties");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("startsOn");   // "": anywhere in the dialog
        QTest::newRow("QR code") << u"WalletQrDialog"_s << QVariantMap{{u"address"_s, u"NVb9"_s}}
                                 << translated(u"qr_code"_s) << QString();
        QTest::newRow("QR code with a title")
                << u"WalletQrDialog"_s << QVariantMap{{u"address"_s, u"NVb9"_s}, {u"title"_s, u"Words"_s}}
                << u"Words"_s << QString();
        QTest::newRow("drawer") << u"TovBottomDrawer"_s << QVariantMap{{u"title"_s, u"Create"_s}} << u"Create"_s
                                << QString();
        QTest::newRow("action sheet") << u"ShowModelBottomSheetWidget"_s
                                      << QVariantMap{{u"items"_s, QStringList{u"Copy"_s, u"Edit"_s}}}
                                      << translated(u"operate"_s) << QString();
        QTest::newRow("result") << u"WalletCommonDialog"_s << QVariantMap{{u"title"_s, u"Done"_s}} << u"Done"_s
                                << u"rightButton"_s;
        QTest::newRow("warm tips") << u"WalletCommonDialog"_s
                                   << QVariantMap{{u"title"_s, translated(u"reminder_title"_s)},
                                                  {u"message"_s, translated(u"if_fill_recommender"_s)},
                                                  {u"type"_s, 2},
                                                  {u"rightText"_s, translated(u"fill_in"_s)},
                                                  {u"leftText"_s, translated(u"not_fill_in"_s)}}
                                   << translated(u"reminder_title"_s) << u"rightButton"_s;
        QTest::newRow("notice") << u"WalletCommonDialog"_s
                                << QVariantMap{{u"title"_s, u"Notice"_s}, {u"singleButton"_s, true},
                                               {u"rightText"_s, u"OK"_s}}
                                << u"Notice"_s << u"leftButton"_s;
    }

    void dialogsAreNamed()
    {
        QFETCH(QString, dialog);
        QFETCH(QVariantMap, properties);
        QFETCH(QString, name);
        QFETCH(QString, startsOn);
        QVERIFY(navigator()->replaceAll(u"/mainHome"_s));
        settle();
        QVERIFY(dialogs()->show(dialog, properties));
        settle();
        QQuickItem *shown = top();
        QVERIFY(shown);
        const auto closeDialog = qScopeGuard([&] { navigator()->back(); settle(); });
        QCOMPARE(QAccessible::queryAccessibleInterface(shown)->text(QAccessible::Name), name);
        QCOMPARE(namelessPopups(), QStringList());
        const QStringList faults = AccessibleTree(m_view.get()).faultsIn(shown);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        if (QQuickItem *close = at(shown, u"closeMark"_s))
            QCOMPARE(QAccessible::queryAccessibleInterface(close)->role(), QAccessible::Button);
        if (!startsOn.isEmpty())
            QTRY_COMPARE(focused(), at(shown, startsOn));
    }

    // The wallet cards' buttons are told apart by name: each "Copy address"
    // and "QR code" names its wallet.
    void walletCardsNameTheirWallet()
    {
        // Beside Alice, in whatever her group is called by now.
        m_app.addWallet({.name = u"Walker B"_s, .group = Session::instance()->wallet().groupName, .select = false});
        // Profile, "Manage wallets", as a reader presses it.
        QQuickItem *main = openPage(u"/mainHome"_s);
        QVERIFY(main);
        QObject *controller = main->property("controller").value<QObject *>();
        QVERIFY(QMetaObject::invokeMethod(controller, "selectIndex", Q_ARG(int, 3)));
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = at(main, u"manageWalletsRow"_s)) != nullptr);
        QAccessible::queryAccessibleInterface(row)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(navigator()->current(), u"/walletSelect"_s);
        settle();
        QQuickItem *page = top();
        const auto names = [&](const QString &objectName) {
            QStringList found;
            for (QAccessibleInterface *iface : AccessibleTree(m_view.get()).controlsIn(page)) {
                if (iface->object()->objectName() == objectName)
                    found << iface->text(QAccessible::Name);
            }
            found.sort();
            return found;
        };
        QTRY_COMPARE(names(u"addressTap"_s).size(), 2);
        QCOMPARE(names(u"addressTap"_s), (QStringList{u"Copy address, Alice"_s, u"Copy address, Walker B"_s}));
        QCOMPARE(names(u"qrTap"_s), (QStringList{u"QR code, Alice"_s, u"QR code, Walker B"_s}));
    }

    // A wallet made by the reader's actions alone: the forms filled from
    // the keyboard, every button pressed by the reader, the twelve words
    // heard one by one on the page that shows them and pressed back in
    // that order. No name or description lists the words.
    void walletMadeByTheReader()
    {
        const CreateWalletEntity before = Session::instance()->wallet();
        Session::instance()->setIsFromGuide(true);   // the first run's road, which ends on the success page
        const auto restore = qScopeGuard([&] {
            Session::instance()->setIsFromGuide(false);
            GlobalDefine::setSelectedWalletId(before.id);
            Session::instance()->setWallet(before);
        });
        const auto press = [&](QQuickItem *page, const QString &path) {
            QQuickItem *control = at(page, path);
            if (!control || !pressOverTheBus(QAccessible::queryAccessibleInterface(control))) {
                qWarning().noquote() << "no press for a reader:" << path;
                return false;
            }
            return true;
        };
        const auto reach = [&](const QString &route) {
            const bool reached = QTest::qWaitFor([&] {
                m_app.clock.advance(200);   // the password step leaves on the fixture's clock
                return navigator()->current() == route;
            }, 20000);
            return reached && StageStill::wait() ? top() : nullptr;
        };

        QQuickItem *page = openPage(u"/walletCreate"_s);
        QVERIFY(page);
        at(page, u"nameField/input"_s)->forceActiveFocus(Qt::TabFocusReason);
        type(u"Walker"_s);
        QVERIFY(press(page, u"nextButton"_s));
        QVERIFY(page = reach(u"/passwordCreate"_s));
        for (const QString &field : {u"passwordField/input"_s, u"repeatField/input"_s}) {
            at(page, field)->forceActiveFocus(Qt::TabFocusReason);
            type(CoreFixture::kPassword);
        }
        QVERIFY(press(page, u"addButton"_s));
        QVERIFY(page = reach(u"/wordAdvise"_s));
        // Three pages of advice, each press once the last one's slide has ended.
        for (int advice = 0; advice < 5 && navigator()->current() == u"/wordAdvise"_s; ++advice) {
            QVERIFY(press(page, u"adviseButton"_s));
            std::ignore = QTest::qWaitFor([&] { return navigator()->current() == u"/wordSave"_s; }, 600);
        }
        QVERIFY(page = reach(u"/wordSave"_s));

        // The words as a reader walks them, in the tree's order.
        const QStringList shown = qobject_cast<WordSaveController *>(
                page->property("controller").value<QObject *>())->words()->words();
        QCOMPARE(shown.size(), 12);
        QStringList heard;
        QQuickItem *words = at(page, u"words"_s);
        QVERIFY(words);
        const AccessibleTree onWords(m_view.get());
        for (QAccessibleInterface *iface : onWords.reachable()) {
            if (iface->object() != words && inside(qobject_cast<QQuickItem *>(iface->object()), words)
                && AccessibleTree::named(iface))
                heard << iface->text(QAccessible::Name);
        }
        QStringList expected;
        for (int i = 0; i < shown.size(); ++i)
            expected << u"%1 %2"_s.arg(i + 1).arg(shown.at(i));
        // Compared without printing them: the words stay out of the log.
        QVERIFY2(heard == expected, qPrintable(u"%1 of 12 heard, in order up to %2"_s.arg(heard.size()).arg(
                                            std::mismatch(heard.begin(), heard.end(), expected.begin(), expected.end())
                                                    .first - heard.begin())));
        // Names and descriptions that hold two of the words one after the
        // other (a list of them, however joined).
        const auto wordsGivenAway = [&](QQuickItem *root) {
            QList<QRegularExpression> pairs;
            for (int i = 0; i + 1 < shown.size(); ++i)
                pairs << QRegularExpression(u"\\b%1\\b[^a-z]{0,6}\\b%2\\b"_s.arg(shown.at(i), shown.at(i + 1)));
            QStringList found;
            const AccessibleTree tree(m_view.get());
            for (QAccessibleInterface *iface : tree.reachable()) {
                if (!inside(qobject_cast<QQuickItem *>(iface->object()), root))
                    continue;
                const QString said = iface->text(QAccessible::Name) + u'\n' + iface->text(QAccessible::Description);
                if (std::any_of(pairs.begin(), pairs.end(), [&](const auto &pair) { return pair.match(said).hasMatch(); }))
                    found << AccessibleTree::describe(iface->object());
            }
            return found;
        };
        QCOMPARE(wordsGivenAway(m_view->contentItem()), QStringList());
        QVERIFY(press(page, u"qrButton"_s));
        QTRY_VERIFY(top() != page);
        settle();
        QCOMPARE(wordsGivenAway(top()), QStringList());
        navigator()->back();
        QTRY_COMPARE(top(), page);
        settle();

        QVERIFY(press(page, u"backupedButton"_s));
        QVERIFY(page = reach(u"/wordConfirm"_s));
        QQuickItem *shuffled = at(page, u"shuffled"_s);
        QVERIFY(shuffled);
        // Each word as a reader finds it: the first item of that name it
        // meets among the shuffled ones, which it presses.
        for (const QString &word : shown) {
            QAccessibleInterface *choice = nullptr;
            const AccessibleTree tree(m_view.get());
            for (QAccessibleInterface *iface : tree.reachable()) {
                if (inside(qobject_cast<QQuickItem *>(iface->object()), shuffled)
                    && iface->text(QAccessible::Name) == word && !iface->state().disabled) {
                    choice = iface;
                    break;
                }
            }
            QVERIFY2(choice, "a word to press is missing");
            QVERIFY2(pressOverTheBus(choice), "the first item named by the word takes no press");
            QTRY_VERIFY(choice->state().disabled);   // chosen: greyed
        }
        QCOMPARE(wordsGivenAway(m_view->contentItem()), QStringList());
        QTRY_VERIFY(at(page, u"nextButton"_s)->isEnabled());
        QVERIFY(press(page, u"nextButton"_s));
        QVERIFY(page = reach(u"/createSuccess"_s));
        const auto stored = DBUtil::instance().findAllCreateWalletEntity();
        QVERIFY(stored);
        const auto made = std::find_if(stored->begin(), stored->end(),
                                       [](const CreateWalletEntity &w) { return w.name == u"Walker"_s; });
        QVERIFY(made != stored->end());
        QVERIFY(made->isBackUp);
        const auto record = Wallet::WalletRecord::parse(Wallet::generateWithWords(shown.join(u' '), QString()));
        QVERIFY(record);
        QCOMPARE(made->walletAddress, record->walletAddress);
        QVERIFY(press(page, u"enterButton"_s));
        // The main page, with the switcher over it when there are several wallets.
        QTRY_COMPARE(navigator()->stack().value(0), u"/mainHome"_s);
    }

    // On the confirm page a chosen word is named as chosen, with its place,
    // apart from its greyed twin among the shuffled ones.
    void chosenWordsNamedApart()
    {
        const QStringList words{u"coast"_s, u"gloom"_s, u"obvious"_s, u"abandon"_s};
        QVERIFY(navigator()->replaceAll(u"/mainHome"_s));
        settle();
        const auto backup = std::make_shared<const WalletBackup>(words.join(u' '), CreateWalletEntity());
        QVERIFY(navigator()->push(u"/wordConfirm"_s, {{u"wordList"_s, WalletBackups::toArgument(backup)}}));
        settle();
        QQuickItem *page = top();
        QVERIFY(page);
        auto *controller = page->property("controller").value<QObject *>();
        QVERIFY(controller);
        for (const QString &word : {u"coast"_s, u"obvious"_s})   // the second out of its place
            QVERIFY(QMetaObject::invokeMethod(controller, "selectWord", Q_ARG(QString, word)));
        const auto namesIn = [&](const QString &area) {
            QStringList found;
            QQuickItem *root = at(page, area);
            for (QAccessibleInterface *iface : AccessibleTree(m_view.get()).controlsIn(root))
                found << iface->text(QAccessible::Name) + (iface->state().disabled ? u" (greyed)"_s : QString());
            return found;
        };
        const QString chosen = Translator::instance().translate(u"mnemonic_word_chosen"_s);
        const auto chosenName = [&](const QString &word, int place) {
            return QString(chosen).replace(u"%1$s"_s, word).replace(u"%2$s"_s, QString::number(place));
        };
        QTRY_COMPARE(namesIn(u"chips"_s), (QStringList{chosenName(u"coast"_s, 1), chosenName(u"obvious"_s, 2)}));
        QVERIFY2(chosenName(u"coast"_s, 1).startsWith(u"coast"_s), qPrintable(chosenName(u"coast"_s, 1)));
        QStringList twins = namesIn(u"shuffled"_s);
        twins.sort();
        QCOMPARE(twins, (QStringList{u"abandon"_s, u"coast (greyed)"_s, u"gloom"_s, u"obvious (greyed)"_s}));
        // Removing the first moves the other up.
        QVERIFY(QMetaObject::invokeMethod(controller, "selectWord", Q_ARG(QString, u"coast"_s)));
        QTRY_COMPARE(namesIn(u"chips"_s), QStringList{chosenName(u"obvious"_s, 1)});
        const QStringList faults = AccessibleTree(m_view.get()).faultsIn(page);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // On the home the top bar's "Switch wallet" and instance button come
    // first, by Tab and to a reader, before the header and the asset list.
    void homeTopBarComesFirst()
    {
        QQuickItem *page = openPage(u"/mainHome"_s);
        QVERIFY(page);
        QQuickItem *firstRow = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((firstRow = at(page, u"assetRow0"_s)) != nullptr, 10000);
        const QStringList first{u"walletMenuButton"_s, u"instanceBadge"_s};
        const QStringList after{u"walletName"_s, u"assetRow0"_s};
        QStringList tabOrder;
        for (QQuickItem *stop : tabStops(page)) {
            if (first.contains(stop->objectName()) || after.contains(stop->objectName()))
                tabOrder << stop->objectName();
        }
        QCOMPARE(tabOrder, first + after);
        QStringList readingOrder;
        const AccessibleTree tree(m_view.get());
        for (QAccessibleInterface *iface : tree.reachable()) {
            const QString name = iface->object() ? iface->object()->objectName() : QString();
            if (first.contains(name) || after.contains(name))
                readingOrder << name;
        }
        QCOMPARE(readingOrder, first + after);
    }

    // After another instance is chosen, the instance button takes the focus
    // back with its name, never a moment without it.
    void instanceButtonNamedOnReturn()
    {
        QQuickItem *page = openPage(u"/mainHome"_s);
        QVERIFY(page);
        QQuickItem *badge = at(page, u"instanceBadge"_s);
        QVERIFY(badge);
        const QString before = Session::instance()->instanceRecord().symbol;
        QTRY_COMPARE(QAccessible::queryAccessibleInterface(badge)->text(QAccessible::Name), before);
        badge->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_view.get(), Qt::Key_Space);
        QTRY_COMPARE(navigator()->current(), u"/nodeSearch"_s);
        settle();
        QQuickItem *picker = top();
        int other = -1;
        for (int row = 0; other < 0; ++row) {
            QQuickItem *item = nullptr;
            QTRY_VERIFY2((item = at(picker, u"instanceRow"_s + QString::number(row))) != nullptr, "no other instance");
            if (item->property("symbolText").toString() != before)
                other = row;
        }
        QQuickItem *row = at(picker, u"instanceRow"_s + QString::number(other));
        const QString chosen = row->property("symbolText").toString();
        const auto restore = qScopeGuard([&] {
            const auto instances = DBUtil::instance().findAllInstanceList();
            for (const InstanceListEntity &instance : instances ? *instances : QList<InstanceListEntity>()) {
                if (instance.symbol == before && DBUtil::instance().updateInstanceIsSelectedExceptId(instance.instanceId))
                    Session::instance()->setInstance(instance);
            }
        });
        // What a reader is told of each item as it takes the focus.
        QStringList heard;
        const auto watch = connect(m_view.get(), &QQuickWindow::activeFocusItemChanged, this, [&] {
            QQuickItem *item = focused();
            QAccessibleInterface *iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
            if (item && item->objectName() == u"instanceBadge"_s)
                heard << (iface ? iface->text(QAccessible::Name) : QString());
        });
        const auto unwatch = qScopeGuard([&] { disconnect(watch); });
        row->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_view.get(), Qt::Key_Space);
        QVERIFY(QTest::qWaitFor([&] {
            m_app.clock.advance(200);
            return navigator()->current() == u"/mainHome"_s;
        }, 10000));
        settle();
        QTRY_COMPARE(focused(), badge);
        QVERIFY(!heard.isEmpty());
        QVERIFY2(!heard.contains(QString()), qPrintable(heard.join(u" | "_s)));
        QTRY_COMPARE(QAccessible::queryAccessibleInterface(badge)->text(QAccessible::Name), chosen);
    }

    // A transfer row reads its amount and date before its hash; a pending
    // one says it is pending first.
    void transferRowReadsAmountFirst()
    {
        const std::string me = Session::instance()->wallet().walletAddress.toStdString();
        const std::string hash = "0x7f3a9e0c51d24b6a8e19f0c3d7b2a64e5c8d1f2039ab47c6e5d8f1a2b3c4d5e6";
        const Json transfer = {{"instance", 1}, {"token", 1}, {"status", 1}, {"eventStatus", 1},
                               {"hash", hash}, {"fromAddress", me}, {"toAddress", "NOther"},
                               {"amountText", "12.5"}, {"tokenSymbol", "TOVC"},
                               {"txTime", "12/16/2026 16:24:09"}, {"blockHeight", 7}};
        m_app.chain.admin(u"/admin/fixture"_s, {{"transfers", Json::array({transfer})}});
        QVERIFY(navigator()->replaceAll(u"/mainHome"_s));
        settle();
        QVERIFY(navigator()->push(u"/walletTransaction"_s,
                                  {{u"model"_s, QVariantMap{{u"symbol"_s, u"TOVC"_s}, {u"tokenId"_s, u"1"_s},
                                                            {u"tokenBalance"_s, u"50.0"_s}}}}));
        settle();
        QQuickItem *page = top();
        QVERIFY(page);
        QQuickItem *list = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((list = at(page, u"transferList0"_s)) != nullptr, 10000);
        QStringList names;
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            names.clear();
            for (QAccessibleInterface *iface : AccessibleTree(m_view.get()).controlsIn(list))
                names << iface->text(QAccessible::Name);
            return !names.isEmpty() && !names.first().isEmpty();
        }(), 10000);
        // The hash as the row shows it: its start and its end.
        QCOMPARE(names.first(), u"-12.5000, 12/16/2026 16:24:09, 0x7f3a\u2026d5e6"_s);
        const QStringList faults = AccessibleTree(m_view.get()).faultsIn(page);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The loading overlay reaches a reader: in the tree while it shows,
    // named by what is waited for, heard as busy as it comes and as what
    // it waits for changes, and heard again as it goes. A press on a
    // control beneath it does nothing and says why.
    void busyOverlayIsHeard()
    {
        QQuickItem *page = openPage(u"/addWalletGroup"_s);
        QVERIFY(page);
        const auto layer = makeLayer(u"Corvid.Kit"_s, u"LoadingLayer"_s);
        QVERIFY(layer);
        const auto reader = listeningReader();
        QVERIFY2(reader, "no reader on the bus");
        const auto log = [&] { return (u"heard: "_s + reader->heard.join(u" | "_s)).toUtf8(); };
        const QString checking = translated(u"busy_checking_balance"_s);
        const QString sending = translated(u"busy_broadcasting"_s);
        const auto dismiss = qScopeGuard([] { LoadingOverlay::dismiss(); });
        LoadingOverlay::show(u"busy_checking_balance"_s);
        QTRY_VERIFY2(reader->heard.contains(translated(u"busy_heard"_s, {checking})), log().constData());
        LoadingOverlay::show(u"busy_broadcasting"_s);   // what it waits for now
        QTRY_VERIFY2(reader->heard.contains(translated(u"busy_heard"_s, {sending})), log().constData());
        const auto namesIn = [&](const QQuickItem *root) {
            QStringList names;
            const AccessibleTree tree(m_view.get());
            for (QAccessibleInterface *iface : tree.reachable()) {
                if (inside(qobject_cast<QQuickItem *>(iface->object()), root) && AccessibleTree::named(iface))
                    names << iface->text(QAccessible::Name);
            }
            return names;
        };
        QVERIFY2(namesIn(layer.get()).contains(sending), qPrintable(namesIn(layer.get()).join(u" | "_s)));

        // Save beneath it: nothing is saved, and the reader is told to wait.
        at(page, u"nameField/input"_s)->forceActiveFocus(Qt::TabFocusReason);
        type(u"Team Busy"_s);
        QVERIFY(pressOverTheBus(QAccessible::queryAccessibleInterface(at(page, u"saveButton"_s))));
        QTRY_VERIFY2(reader->heard.contains(translated(u"busy_press_refused"_s, {sending})), log().constData());
        QCOMPARE(top(), page);
        const auto saved = DBUtil::instance().getGroupExitByName(u"Team Busy"_s);
        QVERIFY(saved && saved->isEmpty());

        LoadingOverlay::dismiss();
        QTRY_VERIFY2(reader->heard.contains(translated(u"busy_over_heard"_s, {sending})), log().constData());
        QCOMPARE(namesIn(layer.get()), QStringList());
    }

    // A transfer sent by a reader's presses. The sheet is heard with what
    // goes where; after the password the reader hears what the overlay
    // waits for (and not the send page again), a press meanwhile says to
    // wait, and the result page says how it ended. Escape from there
    // leaves the keyboard on a control of the form, cleared.
    void paymentIsHeard_data()
    {
        QTest::addColumn<bool>("lost");   // the node's answer is lost and the chain never took the mail
        QTest::addColumn<QString>("outcomeKey");
        QTest::addColumn<QString>("next");   // where the keyboard is once the outcome is told
        QTest::newRow("sent") << false << u"broadcast_success_tips"_s << u"mainButton"_s;
        QTest::newRow("lost") << true << u"status_not_taken_yet"_s << u"resendButton"_s;
    }

    void paymentIsHeard()
    {
        QFETCH(bool, lost);
        QFETCH(QString, outcomeKey);
        QFETCH(QString, next);
        const auto layer = makeLayer(u"Corvid.Kit"_s, u"LoadingLayer"_s);
        QVERIFY(layer);
        const QString receiver = PageFixture::addressOf(
                u"legal winner thank year wave sausage worth useful legal winner thank yellow"_s);
        // Coins for the wallet in use (the tests before may have chosen another), settled.
        QVERIFY(m_app.fund(Session::instance()->wallet().walletAddress, 5000000000));
        QVERIFY(!m_app.chain.admin(u"/admin/advance"_s, {{"blocks", 1}}).is_null());
        // Sent on the core instance, where the wallet's coins are.
        const InstanceListEntity before = Session::instance()->instanceRecord();
        InstanceListEntity core;
        core.instanceId = 1;
        core.tokenId = 1;
        core.symbol = core.name = core.appName = u"TOVC"_s;
        Session::instance()->setInstance(core);
        const auto restore = qScopeGuard([&] { Session::instance()->setInstance(before); });
        QVERIFY(navigator()->replaceAll(u"/mainHome"_s));
        settle();
        QVERIFY(navigator()->push(u"/walletSend"_s, {{u"tokenId"_s, 1}, {u"symbol"_s, u"TOVC"_s}}));
        settle();
        QQuickItem *page = top();
        QVERIFY(page);
        QObject *send = page->property("controller").value<QObject *>();
        QVERIFY(send);
        QTRY_VERIFY_WITH_TIMEOUT(send->property("feeLoaded").toBool(), 10000);
        const QList<std::pair<QString, QString>> typed{
                {u"addressField/input"_s, receiver}, {u"amountField"_s, u"1.5"_s}, {u"remarkField/input"_s, u"lunch"_s}};
        for (const auto &[path, text] : typed) {
            QQuickItem *field = at(page, path);
            QVERIFY2(field, qPrintable(path));
            field->forceActiveFocus(Qt::TabFocusReason);
            type(text);
        }
        QTRY_VERIFY_WITH_TIMEOUT(send->property("isNextEnabled").toBool(), 10000);
        const QString fee = send->property("feeText").toString();
        // The fee is broken into two lines for the eye, read as one.
        QQuickItem *feeText = at(page, u"feeText"_s);
        QVERIFY(feeText);
        const QString feeRead = QAccessible::queryAccessibleInterface(feeText)->text(QAccessible::Name);
        QVERIFY2(feeRead.contains(fee) && !feeRead.contains(u'\n'), qPrintable(feeRead));
        const QString pageName = windowName();
        QVERIFY(!pageName.isEmpty());
        const auto reader = listeningReader();
        QVERIFY2(reader, "no reader on the bus");
        const auto log = [&] { return (u"heard: "_s + reader->heard.join(u" | "_s)).toUtf8(); };
        const auto press = [&](QQuickItem *root, const QString &path) {
            QQuickItem *control = at(root, path);
            return control && pressOverTheBus(QAccessible::queryAccessibleInterface(control));
        };

        QVERIFY(press(page, u"nextButton"_s));
        QTRY_VERIFY(top() != page);
        settle();
        QQuickItem *sheet = top();
        const QString described = QAccessible::queryAccessibleInterface(sheet)->text(QAccessible::Description);
        for (const QString &part : {u"1.5"_s, receiver, Session::instance()->wallet().walletAddress, fee})
            QVERIFY2(described.contains(part), qPrintable(part + u" is not in the sheet's description: "_s + described));
        QVERIFY2(!described.contains(u'\n'), qPrintable(described));

        if (lost)
            m_app.chain.fault(u"/broadcast/mail/tx/v2"_s, u"unserved"_s, {{"delayMs", 3000}, {"times", 1}});
        const auto clear = qScopeGuard([&] { m_app.chain.clearFaults(); });
        reader->heard.clear();
        QVERIFY(press(sheet, u"completeButton"_s));
        QQuickItem *field = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((field = at(top(), u"passwordInput/input"_s)) != nullptr, 10000);
        QTRY_COMPARE(focused(), field);
        // Nothing is busy before a password is given: no wait is told yet.
        const QString busy = translated(u"busy_heard"_s, {QString()});
        const QString over = translated(u"busy_over_heard"_s, {QString()});
        const auto busyLines = [&] {
            QStringList lines;
            for (const QString &said : std::as_const(reader->heard))
                if (said.startsWith(busy) || said.startsWith(over))
                    lines << said;
            return lines;
        };
        QTest::qWait(500);   // what the dialog's coming would have set off is said by now
        QVERIFY2(busyLines().isEmpty(), log().constData());
        type(CoreFixture::kPassword);
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!at(top(), u"passwordInput"_s), 10000);   // the dialog has gone

        const QString sending = translated(u"busy_broadcasting"_s);
        if (lost) {   // the node keeps the mail a while: the wait is told, and a press meanwhile
            QTRY_VERIFY2_WITH_TIMEOUT(reader->heard.contains(translated(u"busy_heard"_s, {sending})),
                                      log().constData(), 10000);
            QVERIFY(press(page, u"nextButton"_s));
            QTRY_VERIFY2(reader->heard.contains(translated(u"busy_press_refused"_s, {sending})), log().constData());
        }
        const QString outcome = translated(outcomeKey);
        const auto ended = [&] {
            return std::any_of(reader->heard.cbegin(), reader->heard.cend(),
                               [&](const QString &said) { return said.endsWith(outcome); });
        };
        // A lost mail the counter reads one below is "not taken yet", never "not sent".
        QTRY_VERIFY2_WITH_TIMEOUT(ended(), log().constData(), 75000);
        QCOMPARE(navigator()->current(), u"/successSend"_s);
        // The keyboard is on what the user will press next.
        QTRY_VERIFY2(focused() && focused()->objectName() == next, qPrintable(AccessibleTree::describe(focused())));
        if (lost)
            QTRY_VERIFY2(reader->heard.contains(translated(u"busy_over_heard"_s, {sending})), log().constData());
        QVERIFY2(!reader->heard.contains(pageName), log().constData());
        // Each wait told once, in turn, and an end told only of the wait told
        // last: never a row of steps that were over as they were said.
        QTest::qWait(500);
        const QStringList lines = busyLines();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QVERIFY2(lines.count(lines.at(i)) == 1, log().constData());
            if (lines.at(i).startsWith(over))
                QVERIFY2(i > 0 && lines.at(i - 1).mid(busy.size()) == lines.at(i).mid(over.size()), log().constData());
            else if (i > 0)
                QVERIFY2(lines.at(i - 1).startsWith(busy), log().constData());
        }
        QVERIFY2(lines.size() <= (lost ? 3 : 2), log().constData());

        settle();
        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        QTRY_COMPARE(top(), page);
        settle();
        QTRY_VERIFY2(focused() && inside(focused(), page) && isStop(focused()),
                     qPrintable(AccessibleTree::describe(focused())));
    }

    // A change in place is heard: the next slide of the welcome pages and
    // of the advice on the words (its security advice included), reached
    // with the button that keeps the focus. The window is named by it.
    void slideIsHeard_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("slides");   // the second and third, as heard
        const auto slide = [](const QString &title, const QString &text) {
            return translated(u"titled_text"_s, {translated(title), translated(text)});
        };
        QTest::newRow("welcome") << u"/WelcomePage"_s << u"startButton"_s
                                 << QStringList{slide(u"welcome_title2"_s, u"welcome_subtitle2"_s),
                                                slide(u"welcome_title3"_s, u"welcome_subtitle3"_s)};
        QTest::newRow("advice") << u"/wordAdvise"_s << u"adviseButton"_s
                                << QStringList{slide(u"mnemonic_word_tips_two_title"_s,
                                                     u"mnemonic_word_tips_two_content"_s),
                                               slide(u"mnemonic_word_tips_three_title"_s,
                                                     u"mnemonic_word_tips_three_content"_s)};
    }

    void slideIsHeard()
    {
        QFETCH(QString, route);
        QFETCH(QString, button);
        QFETCH(QStringList, slides);
        QQuickItem *page = route == u"/WelcomePage"_s
                                   ? (navigator()->replaceAll(route) && StageStill::wait() ? top() : nullptr)
                                   : openPage(route);
        QVERIFY(page);
        const auto reader = listeningReader();
        QVERIFY2(reader, "no reader on the bus");
        for (const QString &slide : slides) {
            QQuickItem *control = at(page, button);
            QVERIFY(control);
            QVERIFY(pressOverTheBus(QAccessible::queryAccessibleInterface(control)));
            QTRY_VERIFY2(reader->heard.contains(slide), qPrintable(u"heard: "_s + reader->heard.join(u" | "_s)));
            QCOMPARE(windowName(), slide);   // the window follows the slide
            QCOMPARE(m_view->title(), slide);
        }
        QCOMPARE(navigator()->current(), route);
    }

    // After a wallet is chosen on the switcher, a reader hears which
    // wallet is now in use.
    void walletChoiceIsHeard()
    {
        m_app.addWallet({.name = u"Walker S"_s, .group = Session::instance()->wallet().groupName, .select = false});
        const CreateWalletEntity before = Session::instance()->wallet();
        const auto restore = qScopeGuard([&] {
            QVERIFY(DBUtil::instance().selectWalletById(before.id));
            GlobalDefine::setSelectedWalletId(before.id);
            Session::instance()->setWallet(before);
        });
        QVERIFY(navigator()->replaceAll(u"/mainHome"_s));
        settle();
        QQuickItem *page = top();
        QObject *controller = page->property("controller").value<QObject *>();
        QVERIFY(controller && QMetaObject::invokeMethod(controller, "selectIndex", Q_ARG(int, 0)));
        QQuickItem *opener = nullptr;
        QTRY_VERIFY((opener = at(page, u"walletMenuButton"_s)) != nullptr);
        QVERIFY(pressOverTheBus(QAccessible::queryAccessibleInterface(opener)));
        QTRY_VERIFY(top() != page);
        settle();
        QAccessibleInterface *card = nullptr;
        QTRY_VERIFY([&] {
            for (QAccessibleInterface *iface : AccessibleTree(m_view.get()).controlsIn(top())) {
                if (iface->object()->objectName().startsWith(u"walletCard"_s)
                    && iface->text(QAccessible::Name).contains(u"Walker S"_s))
                    card = iface;
            }
            return card != nullptr;
        }());
        const auto reader = listeningReader();
        QVERIFY2(reader, "no reader on the bus");
        QVERIFY(pressOverTheBus(card));
        QTRY_COMPARE(top(), page);
        QTRY_VERIFY2(reader->heard.contains(translated(u"wallet_in_use"_s, {u"Walker S"_s})),
                     qPrintable(u"heard: "_s + reader->heard.join(u" | "_s)));
    }

    // A value picked from a drop-down by the reader: the drop-down takes
    // the keyboard back telling the value just picked.
    void pickedValueIsHeard()
    {
        QQuickItem *page = openPage(u"/nodeVoting"_s);
        QVERIFY(page);
        QQuickItem *anchor = at(page, u"coinMenu/menuAnchor"_s);
        QVERIFY(anchor);
        QTRY_VERIFY_WITH_TIMEOUT(anchor->isEnabled(), 10000);
        QAccessibleInterface *combo = QAccessible::queryAccessibleInterface(anchor);
        const QString before = combo->text(QAccessible::Description);
        // What a reader is told of the drop-down as it takes the keyboard.
        QStringList told;
        const auto watch = connect(m_view.get(), &QQuickWindow::activeFocusItemChanged, this, [&] {
            if (focused() == anchor)
                told << combo->text(QAccessible::Name) + u", "_s + combo->text(QAccessible::Description);
        });
        const auto unwatch = qScopeGuard([&] { disconnect(watch); });
        QVERIFY(pressOverTheBus(combo));
        QTRY_VERIFY(focused() && !inside(focused(), page));   // the list
        QAccessibleInterface *row = nullptr;
        const AccessibleTree list(m_view.get());
        for (QAccessibleInterface *iface : list.reachable()) {
            if (!row && iface->role() == QAccessible::MenuItem && AccessibleTree::named(iface)
                && iface->text(QAccessible::Name) != before)
                row = iface;
        }
        QVERIFY(row);
        const QString picked = row->text(QAccessible::Name);
        QVERIFY(pressOverTheBus(row));
        QTRY_COMPARE(focused(), anchor);
        QTRY_COMPARE(combo->text(QAccessible::Description), picked);
        // Each time it took the keyboard, never with the value it had.
        QVERIFY(!told.isEmpty());
        for (const QString &heard : std::as_const(told))
            QCOMPARE(heard, combo->text(QAccessible::Name) + u", "_s + picked);
    }

    // Step 1's look-up refused: the reader hears why. Once another go
    // finds nothing wrong, the keyboard is on a control of the page,
    // though "Try again" has gone.
    void failedLookUpIsHeard()
    {
        m_app.chain.fault(u"fullnode.getFullNode"_s, u"refuse"_s, {{"message", "access denied"}});
        const auto clear = qScopeGuard([&] { m_app.chain.clearFaults(); });
        QVERIFY(navigator()->replaceAll(u"/mainHome"_s));
        settle();
        const auto reader = listeningReader();
        QVERIFY2(reader, "no reader on the bus");
        QVERIFY(navigator()->push(u"/applyFullNodeFirst"_s, {{u"from"_s, u"tst_accessible_pages"_s}}));
        settle();
        QQuickItem *page = top();
        const QString failure = translated(u"full_node_lookup_failed"_s, {u"access denied"_s});
        QTRY_VERIFY2_WITH_TIMEOUT(std::any_of(reader->heard.cbegin(), reader->heard.cend(),
                                              [&](const QString &said) { return said.contains(failure); }),
                                  qPrintable(u"heard: "_s + reader->heard.join(u" | "_s)), 10000);

        m_app.chain.clearFaults();
        QQuickItem *again = at(page, u"tryAgainButton"_s);
        QVERIFY(again);
        again->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_view.get(), Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(!again->isVisible(), 10000);
        QTRY_VERIFY2(focused() && inside(focused(), page) && isStop(focused()),
                     qPrintable(AccessibleTree::describe(focused())));
    }

    // A reader's press on a bottom tab leaves the keyboard on that tab, and
    // the window is named after the tab shown.
    void bottomTabKeepsTheFocus()
    {
        QVERIFY(navigator()->replaceAll(u"/mainHome"_s));
        settle();
        QQuickItem *page = top();
        QObject *controller = page->property("controller").value<QObject *>();
        QVERIFY(controller && QMetaObject::invokeMethod(controller, "selectIndex", Q_ARG(int, 0)));
        QQuickItem *tab = nullptr;
        QTRY_VERIFY((tab = at(page, u"tabItem3"_s)) != nullptr);
        QVERIFY(pressOverTheBus(QAccessible::queryAccessibleInterface(tab)));
        QTRY_COMPARE(controller->property("selectedIndex").toInt(), 3);
        settle();
        QTRY_COMPARE(focused(), tab);
        QTRY_COMPARE(windowName(), translated(u"my_profile"_s));
        QCOMPARE(m_view->title(), translated(u"my_profile"_s));
        QVERIFY(pressOverTheBus(QAccessible::queryAccessibleInterface(at(page, u"tabItem0"_s))));
        QTRY_COMPARE(windowName(), translated(u"wallet"_s));
    }

    // Step 4 turning "Paid" hides the referrer's check box that held the
    // keyboard and its field: the keyboard moves on to a control still shown.
    void paidStepKeepsTheFocus()
    {
        LateStep four(*this);
        QQuickItem *page = four.open(0);
        QVERIFY(page);
        QObject *step = page->property("controller").value<QObject *>();
        QQuickItem *box = at(page, u"referrerBox"_s);
        QVERIFY(box);
        box->forceActiveFocus(Qt::TabFocusReason);
        QCOMPARE(focused(), box);
        QVERIFY(four.record(10000000000));
        QVERIFY(QMetaObject::invokeMethod(step, "initData"));
        QTRY_VERIFY_WITH_TIMEOUT(step->property("isPaid").toBool(), 10000);
        QTRY_VERIFY(!box->isVisible());
        QTRY_VERIFY2(focused() && inside(focused(), page) && isStop(focused()),
                     qPrintable(AccessibleTree::describe(focused())));
        // Nor is there a referrer to type once paid.
        QVERIFY2(!AccessibleTree::describe(focused()).contains(u"/referrerField/"_s),
                 qPrintable(AccessibleTree::describe(focused())));
        QVERIFY(!at(page, u"referrerField"_s));   // not shown
    }

    // A step's state line is part of what a reader hears as the step comes,
    // and each change of it is told once, with its value (never the bare
    // label first): step 4 found paid, or turning paid; step 4 checking with
    // the chain while the answer of its payment is looked up (not "on its
    // way"); step 5 going from on its way straight to activated.
    void stepStateIsHeard_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<qint64>("paidTovc");
        QTest::addColumn<QString>("arrival");   // the state heard with the page's name
        QTest::addColumn<QString>("act");
        QTest::addColumn<QStringList>("changes");   // the states heard after, in order
        QTest::newRow("paid on arrival") << 4 << qint64(10000000000) << u"has_paid"_s << QString() << QStringList();
        QTest::newRow("turns paid") << 4 << qint64(0) << QString() << u"record shows it paid"_s
                                    << QStringList{u"has_paid"_s};
        QTest::newRow("checking while an unanswered payment is looked up")
                << 4 << qint64(0) << QString() << u"pay, the answer lost"_s << QStringList{u"full_node_checking"_s};
        QTest::newRow("step 5 straight to Activated")
                << 5 << qint64(10000000000) << u"waiting_activation"_s << u"activate"_s
                << QStringList{u"full_node_on_its_way"_s, u"already_activated"_s};
    }
    void stepStateIsHeard()
    {
        QFETCH(int, step);
        QFETCH(qint64, paidTovc);
        QFETCH(QString, arrival);
        QFETCH(QString, act);
        QFETCH(QStringList, changes);
        const auto restore = qScopeGuard([&] { HttpUtil::setTimeout(30s); });
        LateStep late(*this);
        QQuickItem *page = late.open(paidTovc, step);
        QVERIFY(page);
        QObject *controller = page->property("controller").value<QObject *>();
        CachingReader *reader = m_reader.get();
        QVERIFY2(reader, "no reader on the bus");
        const auto log = [&] { return (u"heard: "_s + reader->heard.join(u" | "_s)).toUtf8(); };
        const QString label = translated(u"status"_s);
        const QString name = step == 4 ? translated(u"full_node_step_page"_s, {u"4"_s, translated(u"pay_tovc"_s, {u"TOVC"_s})})
                                       : translated(u"full_node_step_page"_s, {u"5"_s, translated(u"activate_full_node_certificate"_s)});
        const QString arrived = arrival.isEmpty() ? name : translated(u"titled_text"_s, {name, label + translated(arrival)});
        QTRY_VERIFY2_WITH_TIMEOUT(reader->heard.contains(arrived), log().constData(), 10000);
        QStringList expected;
        for (const QString &key : std::as_const(changes))
            expected << label + translated(key);
        const auto statesHeard = [&] {
            QStringList states;
            for (const QString &text : std::as_const(reader->heard))
                if (text.startsWith(label))
                    states << text;
            return states;
        };

        if (act == u"record shows it paid"_s) {
            QVERIFY(late.record(10000000000));
            QVERIFY(QMetaObject::invokeMethod(controller, "initData"));
        } else if (act == u"pay, the answer lost"_s) {
            QVERIFY(m_app.fund(Session::instance()->walletAddress(), 20000000000, 4, 1));   // TOVC on FNC
            m_app.chain.fault(u"/broadcast/mail/tx/v2"_s, u"unserved"_s, {{"delayMs", 1500}, {"times", 1}});
            HttpUtil::setTimeout(500ms);
            QVERIFY(QMetaObject::invokeMethod(controller, "skipReferrer"));
            QVERIFY(answerPassword());
        } else if (act == u"activate"_s) {
            QVERIFY(m_app.fund(Session::instance()->walletAddress(), 1000000000, 4, 1));   // the fee
            QVERIFY(QMetaObject::invokeMethod(controller, "nextAction"));
            QVERIFY(answerPassword());
            QTRY_VERIFY2_WITH_TIMEOUT(statesHeard().contains(expected.first()), log().constData(), 10000);
            m_app.chain.admin(u"/admin/advance"_s, {{"blocks", 1}});   // the chain settles it
        }
        QTRY_VERIFY2_WITH_TIMEOUT(statesHeard() == expected, log().constData(), 10000);
    }

    // A field is never given the keyboard greyed: not the password's as
    // its dialog fades in, nor the DApp search's as its page slides in.
    void noControlFocusedWhileGreyed_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("dialog");   // shown over `from`; "": `to` is pushed
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("field");
        QTest::newRow("password dialog") << u"/walletGroup"_s << u"CustomEditDialogWidget"_s << QString()
                                         << u"passwordInput/input"_s;
        QTest::newRow("DApp search") << u"/discover"_s << QString() << u"/netSearch"_s << QString();
    }

    void noControlFocusedWhileGreyed()
    {
        QFETCH(QString, from);
        QFETCH(QString, dialog);
        QFETCH(QString, to);
        QFETCH(QString, field);
        QQuickItem *page = openPage(from);
        QVERIFY(page);
        FocusWatch watch(m_view.get());
        if (dialog.isEmpty()) {
            QVERIFY(navigator()->push(to, {{u"from"_s, u"tst_accessible_pages"_s}}));
        } else {
            const QString title = translated(u"input_wallet_password"_s);
            QVERIFY(dialogs()->show(dialog, {{u"title"_s, title}, {u"hint"_s, title}}));
        }
        const auto closeDialog = qScopeGuard([&] {
            if (!dialog.isEmpty()) {
                navigator()->back();
                settle();
            }
        });
        QTRY_VERIFY(top() != page);
        settle();
        QQuickItem *opened = top();
        QTRY_VERIFY2(focused() && inside(focused(), opened) && focused()->isEnabled(),
                     qPrintable(AccessibleTree::describe(focused())));
        if (!field.isEmpty())
            QCOMPARE(focused(), at(opened, field));
        QVERIFY2(watch.greyed.isEmpty(), qPrintable(watch.greyed.join(u'\n')));
    }

    // A dialog or sheet that closed as the next one opens (the payment's
    // details as the password is asked, Warm Tips as the step goes on) is
    // not shown to a reader again.
    void closedDialogStaysHidden_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QVariantMap>("properties");
        QTest::newRow("sheet") << u"TovBottomDrawer"_s << QVariantMap{{u"title"_s, u"Payment details"_s}};
        QTest::newRow("Warm Tips") << u"WalletCommonDialog"_s
                                   << QVariantMap{{u"title"_s, translated(u"reminder_title"_s)},
                                                  {u"message"_s, translated(u"if_fill_recommender"_s)}};
    }

    void closedDialogStaysHidden()
    {
        QFETCH(QString, dialog);
        QFETCH(QVariantMap, properties);
        QVERIFY(navigator()->replaceAll(u"/mainHome"_s));
        settle();
        QVERIFY(dialogs()->show(dialog, properties));
        settle();
        QPointer<QQuickItem> closed = top();
        QVERIFY(closed);
        int shownAgain = 0;
        QObject context;
        connect(closed, &QQuickItem::visibleChanged, &context, [&] {
            if (closed && closed->isVisible())
                ++shownAgain;
        });
        navigator()->back();
        const QString title = translated(u"input_wallet_password"_s);
        QVERIFY(dialogs()->show(u"CustomEditDialogWidget"_s, {{u"title"_s, title}, {u"hint"_s, title}}));
        const auto closePassword = qScopeGuard([&] {
            navigator()->back();
            settle();
        });
        settle();
        // Until the closed one is gone.
        QTRY_VERIFY(!closed);
        QCOMPARE(shownAgain, 0);
    }

    // Going back through several pages at once (OK on the activation's
    // success, "Transaction list" on a send's result) lands on the page
    // that ends on top: only it is announced and takes the keyboard, not
    // each page on the way.
    void goingBackLandsOnce_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("lands");
        QTest::newRow("activation success, OK") << u"activation"_s << u"okButton"_s << u"/mainHome"_s;
        QTest::newRow("send result, transaction list") << u"send"_s << u"mainButton"_s << u"/walletTransaction"_s;
    }

    void goingBackLandsOnce()
    {
        QFETCH(QString, road);
        QFETCH(QString, press);
        QFETCH(QString, lands);
        const auto reader = listeningReader();
        QVERIFY2(reader, "no reader on the bus");
        const auto log = [&] { return (u"heard: "_s + reader->heard.join(u" | "_s)).toUtf8(); };
        QVERIFY(navigator()->replaceAll(u"/mainHome"_s));
        settle();
        QQuickItem *home = top();
        QObject *main = home->property("controller").value<QObject *>();
        QVERIFY(main && QMetaObject::invokeMethod(main, "selectIndex", Q_ARG(int, 0)));
        const QVariantMap none{{u"from"_s, u"tst_accessible_pages"_s}};
        const auto pushed = [&](const QString &route, const QVariantMap &arguments) {
            return navigator()->push(route, arguments) && StageStill::wait();
        };
        if (road == u"activation"_s) {
            QVERIFY(pushed(u"/discover"_s, none));
            QVERIFY(pushed(u"/applyFullNodeFirst"_s, none));
            QVERIFY(pushed(u"/applyFullNodeSecond"_s, FullNodeStepArgs{{}, u"MUVO_TOVC"_s, {}}.toArgs()));
            QVERIFY(pushed(u"/applyFullNodeSuccess"_s, none));
        } else {
            QVERIFY(pushed(u"/walletTransaction"_s,
                           {{u"model"_s, QVariantMap{{u"symbol"_s, u"TOVC"_s}, {u"tokenId"_s, u"1"_s},
                                                     {u"tokenBalance"_s, u"50.0"_s}}}}));
            QVERIFY(pushed(u"/walletSend"_s, {{u"tokenId"_s, 1}, {u"symbol"_s, u"TOVC"_s}}));
            GetTxListContent row;
            row.hash = u"0x5eed"_s;
            QVERIFY(pushed(u"/successSend"_s, {{u"txListContent"_s, QVariant::fromValue(row)}}));
        }
        // What each page on the way was heard as when it came.
        QTest::qWait(300);
        const QStringList onTheWay = reader->heard;
        QVERIFY2(!onTheWay.isEmpty(), log().constData());
        reader->heard.clear();
        QQuickItem *pressedOn = top();
        QQuickItem *button = nullptr;
        QTRY_VERIFY2((button = at(pressedOn, press)) != nullptr, qPrintable(press));
        FocusWatch watch(m_view.get());
        QVERIFY(pressOverTheBus(QAccessible::queryAccessibleInterface(button)));
        QTRY_COMPARE_WITH_TIMEOUT(navigator()->current(), lands, 10000);
        settle();
        QQuickItem *landed = top();
        QTRY_VERIFY2(focused() && inside(focused(), landed), qPrintable(AccessibleTree::describe(focused())));
        QTRY_VERIFY2(!reader->heard.isEmpty(), log().constData());
        QTest::qWait(300);   // whatever the pages on the way set off is said by now
        // No page on the way is heard again, but the one that ends on top,
        // once.
        QStringList again;
        for (const QString &said : std::as_const(reader->heard)) {
            if (onTheWay.contains(said))
                again << said;
        }
        QVERIFY2(again.size() <= 1, log().constData());
        QStringList elsewhere;
        for (const QPointer<QQuickItem> &item : std::as_const(watch.focused)) {
            if (item && !inside(item, pressedOn) && !inside(item, landed) && QAccessible::queryAccessibleInterface(item))
                elsewhere << AccessibleTree::describe(item);
        }
        QVERIFY2(elsewhere.isEmpty(), qPrintable(u"the keyboard went by: "_s + elsewhere.join(u" | "_s)));
    }

    // The window is named by the route on top, a dialog too (also over a
    // page that never stood on top, as the switcher over the home after a
    // restore), and by the page again once the dialog has gone.
    void windowNamedByTheTop()
    {
        QVERIFY(navigator()->replaceAll(u"/mainHome"_s));
        settle();
        const QString home = windowName();
        QVERIFY(navigator()->push(u"/language"_s));
        settle();
        const QString language = translated(u"international_language"_s);
        QCOMPARE(windowName(), language);
        QVERIFY(dialogs()->show(u"SelectNetDialog"_s, {}));
        settle();
        QCOMPARE(windowName(), QAccessible::queryAccessibleInterface(top())->text(QAccessible::Name));
        QVERIFY(windowName() != language);
        navigator()->back();
        settle();
        QCOMPARE(windowName(), language);

        QVERIFY(navigator()->replaceAll(u"/mainHome"_s));
        QVERIFY(dialogs()->show(u"TovBottomDrawer"_s, {{u"title"_s, u"Create"_s}}));
        settle();
        QCOMPARE(windowName(), u"Create"_s);
        QCOMPARE(m_view->title(), u"Create"_s);
        navigator()->back();
        settle();
        QCOMPARE(windowName(), home);
    }

    // The browser is named by its page: its title once it has loaded, or
    // why it failed; a reader hears each as it comes.
    void browserNamedByItsPage()
    {
        QVERIFY(navigator()->replaceAll(u"/mainHome"_s));
        settle();
        const auto reader = listeningReader();
        QVERIFY2(reader, "no reader on the bus");
        QVERIFY(navigator()->push(u"/web_view"_s, {{u"url"_s, u"https://swap.example/"_s}}));
        settle();
        QObject *browser = top()->property("controller").value<QObject *>();
        QVERIFY(browser);
        const auto log = [&] { return (u"heard: "_s + reader->heard.join(u" | "_s)).toUtf8(); };
        QVERIFY(QMetaObject::invokeMethod(browser, "reportTitle", Q_ARG(QString, u"Swap Example"_s)));
        QVERIFY(QMetaObject::invokeMethod(browser, "reportProgress", Q_ARG(int, 100)));
        QVERIFY(QMetaObject::invokeMethod(browser, "reportLoadStopped"));
        QTRY_COMPARE(windowName(), u"Swap Example"_s);
        QTRY_VERIFY2(reader->heard.contains(u"Swap Example"_s), log().constData());

        QVERIFY(QMetaObject::invokeMethod(browser, "reportLoadStopped", Q_ARG(bool, true)));
        const QString failed = translated(u"web_view_load_failed"_s, {u"swap.example"_s});
        QTRY_COMPARE(windowName(), failed);
        QTRY_VERIFY2(reader->heard.contains(failed), log().constData());
    }

private:
    static QQuickItem *findShown(QQuickItem *root, const QString &name)
    {
        if (!root || !root->isVisible() || root->objectName() == name)
            return root && root->isVisible() ? root : nullptr;
        for (QQuickItem *item : root->childItems()) {
            if (QQuickItem *found = findShown(item, name))
                return found;
        }
        return nullptr;
    }
};

QTEST_MAIN(TstAccessiblePages)
#include "tst_accessible_pages.moc"
