#pragma once

#include <QAccessible>
#include <QList>
#include <QQuickItem>
#include <QRect>

// Where an item stands in the tree assistive technology walks, as Qt
// Quick's own interfaces place it: for the kit's interfaces of their own.

// The nearest item above `item` that readers reach, or the window when the
// scene's root comes first.
QAccessibleInterface *accessibleParentOf(const QQuickItem *item);

// The items readers reach right under `item`: each child that has an
// interface, or, for one that has none, what it holds.
QList<QQuickItem *> accessibleChildrenOf(const QQuickItem *item);

// A rectangle of `item` in screen coordinates.
QRect screenRectOf(const QQuickItem *item, const QRectF &itemRect);
