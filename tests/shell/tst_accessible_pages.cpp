// Every built screen as a screen reader sees it, through Qt's QAccessible
// interfaces on the real route stage: each control has a role and a name,
// a password field gives away nothing but its mask, and a dialog hides the
// page behind it from readers and from the Tab key, handing the focus back
// to the control that opened it when it closes. Run with a reader's
// accessibility bus turned on (tests/support/run_with_reader.sh), so Qt
// builds the tree as it does for Orca, and a password is also read back
// over AT-SPI as another program on the bus would.

#include "pages/page_fixture.h"
#include "shell/app_shell.h"
#include "shell/route_pages.h"
#include "kit/services/dialogs.h"
#include "support/accessible_tree.h"

#include <QCoreApplication>
#include <QProcess>
#include <QQuickView>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

class TstAccessiblePages : public QObject
{
    Q_OBJECT

    PageFixture m_app;
    std::unique_ptr<QQuickView> m_view;   // goes before the fixture's engine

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

    // gdbus's answer to a call (its printed GVariant), "" when it failed.
    static QString gdbus(const QStringList &arguments)
    {
        QProcess process;
        process.start(u"gdbus"_s, arguments);
        // The event loop turns meanwhile: the answer may come from this process.
        if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000)
            || process.exitCode() != 0) {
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

    // This process's name on the accessibility bus at `address`.
    static QString ownBusName(const QString &address)
    {
        static const QRegularExpression unique(u"':[0-9.]+'"_s);
        const QString names = gdbus({u"call"_s, u"--address"_s, address, u"--dest"_s, u"org.freedesktop.DBus"_s,
                                     u"--object-path"_s, u"/org/freedesktop/DBus"_s, u"--method"_s,
                                     u"org.freedesktop.DBus.ListNames"_s});
        const QString pid = QString::number(QCoreApplication::applicationPid());
        for (auto it = unique.globalMatch(names); it.hasNext();) {
            const QString name = it.next().captured().mid(1).chopped(1);
            const QString owner = gdbus({u"call"_s, u"--address"_s, address, u"--dest"_s, u"org.freedesktop.DBus"_s,
                                         u"--object-path"_s, u"/org/freedesktop/DBus"_s, u"--method"_s,
                                         u"org.freedesktop.DBus.GetConnectionUnixProcessID"_s, name});
            if (owner.contains(u' ' + pid + u',') || owner.contains(u'(' + pid + u','))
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

    static bool inside(const QQuickItem *item, const QQuickItem *root)
    {
        for (; item; item = item->parentItem()) {
            if (item == root)
                return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        GlobalDataSp::putIsNetSelected();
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
        if (page->property("routeName").toString() == route) {
            const QStringList behind = reachableBehind(page);
            QVERIFY2(behind.isEmpty(), qPrintable(u"reachable behind "_s + route + u":\n"_s + behind.join(u'\n')));
        }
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

        const QString address = firstQuoted(gdbus({u"call"_s, u"--session"_s, u"--dest"_s, u"org.a11y.Bus"_s,
                                                   u"--object-path"_s, u"/org/a11y/bus"_s, u"--method"_s,
                                                   u"org.a11y.Bus.GetAddress"_s}));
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

private:
    static QQuickItem *findShown(QQuickItem *root, const QString &name)
    {
        if (!root || root->objectName() == name)
            return root;
        for (QQuickItem *item : root->childItems()) {
            if (QQuickItem *found = findShown(item, name))
                return found;
        }
        return nullptr;
    }
};

QTEST_MAIN(TstAccessiblePages)
#include "tst_accessible_pages.moc"
