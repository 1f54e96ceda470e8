#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

// One row of the route table.
struct RouteEntry
{
    QString name;            // "/walletSend": exact, case-sensitive
    QString page;            // the page's QML type as "<Area>/<Page>", e.g. "Guide/SplashPage"
    QString controller;      // the controller type the page works with, empty when none
    bool pageLooksUp = false; // the page looks its controller up itself
    bool sharedPage = false;  // one page object serves every opening
    bool built = true;        // false: the screen is not built yet and opens as a placeholder
};

// Makes page objects for the navigator; the shell's makes QML pages.
class PageFactory
{
public:
    virtual ~PageFactory() = default;
    // A new page for the entry with the given initial properties (those the
    // page declares: "routeName", "routeArguments", "controller"); nullptr when
    // it cannot be made (the factory says why in the log).
    virtual QObject *createPage(const RouteEntry &entry, const QVariantMap &properties) = 0;
};
