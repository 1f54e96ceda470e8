#pragma once

// Waiting for the screens to stand still instead of sleeping for a while:
// no route of the navigator is still leaving (once one has left, its
// controllers are closed), and no page of a route stage on screen still
// slides or fades (the stage drops input meanwhile).

#include "screens/navigator.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace StageStill {

inline bool moving(QQuickItem *item)
{
    if (!item)
        return false;
    // MouseArea's own "enabled" (whether it takes the mouse), not the item's.
    if (item->objectName() == QLatin1String("transitionShield"))
        return item->property("enabled").toBool();
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.cbegin(), children.cend(), [](QQuickItem *child) { return moving(child); });
}

// Whether a page of a stage in any window moves now.
inline bool anyMoving()
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.cbegin(), windows.cend(), [](QWindow *window) {
        auto *quick = qobject_cast<QQuickWindow *>(window);
        return quick && moving(quick->contentItem());
    });
}

inline bool wait(int timeoutMs = 5000)
{
    return QTest::qWaitFor([] {
        const Navigator *navigator = Navigator::instance();
        return (!navigator || !navigator->hasLeavingRoutes()) && !anyMoving();
    }, timeoutMs);
}

}
