#pragma once

#include <QList>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QStringList>

// The cut-and-overlap check of photographed screens: every text and picture
// under a root item lies inside the window's width, none overlaps another
// (unless one holds the other), and none is cut short or runs out of its box.
namespace LayoutCheck {

struct Ink
{
    QQuickItem *item = nullptr;
    QRectF rect;      // in the window, clipped by clipping ancestors
    QString label;
};

inline QString describe(QQuickItem *item)
{
    QString text = item->property("text").toString();
    text.remove(QChar(0x200B));
    QString where;
    for (QQuickItem *it = item; it; it = it->parentItem()) {
        if (!it->objectName().isEmpty() && it->objectName() != QLatin1String("showcase")) {
            where = it->objectName();
            break;
        }
    }
    return QStringLiteral("%1 \"%2\" (%3)")
            .arg(QString::fromLatin1(item->metaObject()->className()), text.left(40), where);
}

// The rectangle the item paints in: the laid-out text or picture, not the
// whole box around it.
inline QRectF paintedRect(QQuickItem *item)
{
    const QString type = QString::fromLatin1(item->metaObject()->className());
    const qreal contentWidth = item->property("contentWidth").toReal();
    const qreal contentHeight = item->property("contentHeight").toReal();
    if (type.startsWith(QLatin1String("QQuickText")) && !type.startsWith(QLatin1String("QQuickTextInput"))
        && !type.startsWith(QLatin1String("QQuickTextEdit"))) {
        const int h = item->property("effectiveHorizontalAlignment").toInt();
        const int v = item->property("verticalAlignment").toInt();
        qreal x = 0;
        if (h & Qt::AlignHCenter)
            x = (item->width() - contentWidth) / 2;
        else if (h & Qt::AlignRight)
            x = item->width() - contentWidth;
        qreal y = 0;
        if (v & Qt::AlignVCenter)
            y = (item->height() - contentHeight) / 2;
        else if (v & Qt::AlignBottom)
            y = item->height() - contentHeight;
        return {x, y, contentWidth, contentHeight};
    }
    if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) {
        const qreal left = item->property("leftPadding").toReal();
        const qreal top = item->property("topPadding").toReal();
        return {left, top, contentWidth, contentHeight};
    }
    // Pictures fitted into their box, centred.
    const qreal w = item->property("paintedWidth").toReal();
    const qreal h = item->property("paintedHeight").toReal();
    return {(item->width() - w) / 2, (item->height() - h) / 2, w, h};
}

// Card pictures lie under their texts by design.
inline bool isBackground(QQuickItem *item)
{
    for (QQuickItem *it = item; it; it = it->parentItem()) {
        if (it->objectName().endsWith(QLatin1String("Background")))
            return true;
    }
    return false;
}

inline bool isInk(QQuickItem *item)
{
    if (isBackground(item))
        return false;
    if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        return !item->property("text").toString().remove(QChar(0x200B)).trimmed().isEmpty();
    if (item->inherits("QQuickImage"))
        return item->property("status").toInt() == 1 && item->width() > 0;
    return false;
}

inline void collectInk(QQuickItem *item, QRectF clip, QList<Ink> &ink)
{
    if (!item->isVisible() || item->opacity() <= 0.01)
        return;
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (item->clip())
        clip = clip.intersected(box);
    if (isInk(item)) {
        const QRectF painted = item->mapRectToScene(paintedRect(item)).intersected(clip);
        if (painted.width() > 0.5 && painted.height() > 0.5)
            ink.append({item, painted, describe(item)});
    }
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collectInk(child, clip, ink);
}

inline bool related(QQuickItem *a, QQuickItem *b)
{
    for (QQuickItem *it = a; it; it = it->parentItem())
        if (it == b)
            return true;
    for (QQuickItem *it = b; it; it = it->parentItem())
        if (it == a)
            return true;
    return false;
}

// What is wrong with the texts and pictures under root, in a window
// windowWidth wide; empty when nothing is.
inline QStringList problemsIn(QQuickItem *root, qreal windowWidth)
{
    QStringList problems;
    const QRectF window(0, -1e6, windowWidth, 2e6);
    const QRectF box = root->mapRectToScene(QRectF(0, 0, root->width(), root->height()));
    if (box.left() < -0.5 || box.right() > windowWidth + 0.5)
        problems << QStringLiteral("%1 leaves the window: %2").arg(describe(root)).arg(box.left());
    QList<Ink> ink;
    collectInk(root, window, ink);
    for (const Ink &piece : std::as_const(ink)) {
        if (piece.rect.left() < -0.5 || piece.rect.right() > windowWidth + 0.5)
            problems << QStringLiteral("leaves the window: %1 at %2..%3")
                                .arg(piece.label).arg(piece.rect.left()).arg(piece.rect.right());
        if (piece.item->property("truncated").toBool())
            problems << QStringLiteral("cut: %1").arg(piece.label);
        const bool overflows = piece.item->inherits("QQuickText")
                               && piece.item->property("wrapMode").toInt() == 0
                               && piece.item->property("elide").toInt() == 0
                               && piece.item->width() > 0
                               && piece.item->property("contentWidth").toReal() > piece.item->width() + 1;
        if (overflows)
            problems << QStringLiteral("runs out of its box: %1").arg(piece.label);
    }
    for (int i = 0; i < ink.size(); ++i) {
        for (int j = i + 1; j < ink.size(); ++j) {
            if (related(ink[i].item, ink[j].item))
                continue;
            const QRectF common = ink[i].rect.intersected(ink[j].rect);
            if (common.width() > 1 && common.height() > 1)
                problems << QStringLiteral("overlap: %1 and %2").arg(ink[i].label, ink[j].label);
        }
    }
    return problems;
}

}
