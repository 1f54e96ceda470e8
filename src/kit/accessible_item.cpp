/*
 * Places an item among the interfaces readers walk: up the item tree for its parent, down it for
 * its children, and through the scene for its screen rectangle. Nothing is cached, so each call
 * reflects the items as they stand.
 */
#include "kit/accessible_item.h"

#include "kit/accessible_attached.h"

#include <QQuickWindow>

QAccessibleInterface *accessibleParentOf(const QQuickItem *item)
{
    QQuickWindow *window = item->window();
    for (QQuickItem *above = item->parentItem(); above; above = above->parentItem()) {
        // Tested before the item's own interface, so that the scene's root is answered by the
        // window.
        if (window && above == window->contentItem())
            return QAccessible::queryAccessibleInterface(window);
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(above))
            return iface;
    }
    return nullptr;
}

namespace {

// Set ignored after its interface was made, an item stays out of the tree
// (what it holds stays in), as Qt Quick has it.
bool ignored(const QQuickItem *item)
{
    const QObject *attached = accessibleAttached(item);
    return attached && attached->property("ignored").toBool();
}

void gatherChildren(const QQuickItem *item, QList<QQuickItem *> *found)
{
    for (QQuickItem *child : item->childItems()) {
        // An item left out gives its place to its descendants, at any depth, which keeps the order
        // of childItems().
        if (!ignored(child) && QAccessible::queryAccessibleInterface(child))
            *found << child;
        else
            gatherChildren(child, found);
    }
}

}

QList<QQuickItem *> accessibleChildrenOf(const QQuickItem *item)
{
    QList<QQuickItem *> found;
    gatherChildren(item, &found);
    return found;
}

QRect screenRectOf(const QQuickItem *item, const QRectF &itemRect)
{
    const QRectF scene = item->mapRectToScene(itemRect);
    QQuickWindow *window = item->window();
    // With no window there is no screen position, so scene coordinates are returned.
    if (!window)
        return scene.toRect();
    return QRect(window->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
}
