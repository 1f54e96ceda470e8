#pragma once

#include <QColor>
#include <QObject>
#include <QRectF>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The tab bar's and the popup menu's arithmetic for QML (TabBarGeometry,
// MenuPlacement). Cells are rectangles whose left and right edges span a
// tab on the strip; lists come as JavaScript arrays.
class KitGeometry : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE qreal tabBarHeight(const QVariantList &tabHeights) const;
    Q_INVOKABLE qreal changeProgress(qreal value, int index, int previousIndex) const;
    Q_INVOKABLE qreal dragDistance(qreal value, int tab, int count) const;
    Q_INVOKABLE QRectF indicatorRect(const QVariantList &cells, const QVariantList &labelWidths,
                                     qreal value, int index, qreal height) const;
    Q_INVOKABLE qreal centredOffset(const QRectF &cell, qreal viewportWidth, qreal maxScroll) const;
    Q_INVOKABLE qreal followOffset(const QVariantList &cells, int index, qreal value,
                                   qreal viewportWidth, qreal maxScroll) const;
    // from at t = 0 to to at t = 1, channel by channel.
    Q_INVOKABLE QColor blendColor(const QColor &from, const QColor &to, qreal t) const;

    // {x, y, width, height, alignment: "bottomLeft" | "bottomCenter" | "bottomRight"}
    Q_INVOKABLE QVariantMap placeMenu(const QRectF &anchor, qreal menuWidth, qreal menuHeight,
                                      qreal windowWidth, qreal verticalMargin) const;
    Q_INVOKABLE bool menuContainsPress(const QRectF &menu, qreal x, qreal y) const;
};
