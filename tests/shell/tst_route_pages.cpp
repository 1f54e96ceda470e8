// The route table against the page files: a built route has its page and
// its real controller, every page file is reached by a route (or a tab of
// the main page), and only
// routes marked not built fall back to the placeholder.

#include "pages/main/main_controller.h"
#include "pages/page_fixture.h"
#include "screens/controller_registry.h"
#include "screens/placeholder_controller.h"
#include "shell/qml_imports.h"
#include "shell/qml_page_factory.h"
#include "shell/route_pages.h"
#include "state/session.h"
#include "store/db_util.h"
#include "ui/toast_util.h"

#include <QDirIterator>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

class TstRoutePages : public QObject
{
    Q_OBJECT

    static QString area(const QString &page) { return page.section(u'/', 0, 0); }

private slots:
    void initTestCase() { corvidImportQmlModules(); }

    void builtRoutesHaveTheirPages()
    {
        for (const RouteEntry &entry : RoutePages::routes()) {
            const bool hasPage = QmlPageFactory::pageUrl(entry.page) != QmlPageFactory::placeholderUrl();
            if (entry.built)
                QVERIFY2(hasPage, qPrintable(entry.name + u" is built but "_s + entry.page + u".qml is missing"_s));
        }
    }

    // "*Page.qml" files of the page areas are pages; each must be a route's.
    void everyPageFileIsRouted()
    {
        QSet<QString> areas, routed;
        for (const RouteEntry &entry : RoutePages::routes()) {
            areas.insert(area(entry.page));
            routed.insert(entry.page);
        }
        // The main page's tabs name their screens' pages too.
        for (const QUrl &page : MainController::tabPages()) {
            const QString url = page.toString();
            if (!url.isEmpty())
                routed.insert(url.section(u'/', -2).chopped(4));
        }
        int pages = 0;
        for (const QString &name : areas) {
            QDirIterator files(u":/qt/qml/Corvid/"_s + name, {u"*Page.qml"_s}, QDir::Files);
            while (files.hasNext()) {
                const QString page = name + u'/' + files.nextFileInfo().completeBaseName();
                QVERIFY2(routed.contains(page), qPrintable(page + u".qml is named by no route"_s));
                ++pages;
            }
        }
        QVERIFY(pages > 0); // the splash page at least: the resources are there
    }

    void builtControllersAreReal()
    {
        const RouteTable table = RoutePages::table();
        // Controllers start with the services the application gives them.
        PageFixture fixture;
        QString error;
        QVERIFY2(fixture.start(&error, false), qPrintable(error));
        ControllerRegistry &registry = fixture.registry;
        table.bind(registry);
        QCOMPARE(registry.registeredTypes(), table.controllerTypes());
        for (const RouteEntry &entry : table.routes()) {
            if (entry.controller.isEmpty())
                continue;
            QObject *controller = registry.find(entry.controller);
            QVERIFY2(controller, qPrintable(entry.controller));
            const bool placeholder = qobject_cast<PlaceholderController *>(controller) != nullptr;
            QVERIFY2(placeholder != entry.built, qPrintable(entry.name));
        }
    }
};

QTEST_MAIN(TstRoutePages)
#include "tst_route_pages.moc"
