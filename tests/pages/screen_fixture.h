#pragma once

// The screens' world without a window: settings and the store in a temporary
// folder, the real route table and binding, and pages as plain objects that
// hold what the navigator gives them. Controllers run exactly as in the
// application; their pages are not drawn.

#include "app/global_data_sp.h"
#include "app/global_define.h"
#include "devnet_process.h"
#include "shell/route_pages.h"
#include "store/db_util.h"
#include "store/store_fixture.h"
#include "ui/navigation/controller_registry.h"
#include "ui/navigation/navigator.h"

#include <QTemporaryDir>
#include <QTest>

class ObjectPages : public PageFactory
{
public:
    QObject *createPage(const RouteEntry &entry, const QVariantMap &properties) override
    {
        auto *page = new QObject;
        page->setObjectName(entry.page);
        for (auto it = properties.cbegin(); it != properties.cend(); ++it)
            page->setProperty(it.key().toLatin1().constData(), it.value());
        // A page that looks its controller up does so while it is made.
        if (entry.pageLooksUp)
            page->setProperty("controller", QVariant::fromValue(ControllerRegistry::instance()->find(entry.controller)));
        return page;
    }
};

struct ScreenFixture
{
    QTemporaryDir dir;
    RouteTable table = RoutePages::table();
    ControllerRegistry registry;
    ObjectPages pages;
    Navigator navigator{&registry, &pages};

    ScreenFixture()
    {
        if (!GlobalDataSp::init(dir.filePath(QStringLiteral("settings.ini"))))
            qFatal("settings did not open");
        DBUtil &db = DBUtil::instance();
        db.close();
        if (const auto opened = db.init(dir.filePath(QStringLiteral("Documents"))); !opened)
            qFatal("store did not open: %s", qPrintable(opened.error().detail));
        navigator.setRoutes(table.routes(), [this](ControllerRegistry &r) { table.bind(r); });
        // Screens that call services (the main page's upgrade check) reach
        // nothing: no test here waits on the network.
        GlobalDefine::setCurrentDomainUrl(DevnetProcess::closedBase());
    }

    ~ScreenFixture() { DBUtil::instance().close(); }

    // Opens the route and hands back its controller.
    template<typename T>
    T *open(const QString &route, const QVariantMap &arguments = {})
    {
        if (!navigator.replaceAll(route, arguments))
            return nullptr;
        return qobject_cast<T *>(navigator.topPage()->property("controller").value<QObject *>());
    }

    // The closing slides are over; removed routes' controllers are closed.
    static void settle() { QTest::qWait(Navigator::TransitionMs * 2); }
};
