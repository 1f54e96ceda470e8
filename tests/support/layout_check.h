#pragma once

#include <QList>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <limits>

// The cut-and-overlap check of photographed screens: every text and picture
// under a root item lies inside the window's width, none overlaps another
// (unless one holds the other), and none is cut short, runs out of its box,
// is cut off at the side by a clipping frame, or shows only part of a
// field's text. The title bar's texts stay on one line, a button is never
// cut by the window's bottom edge, and a toast keeps clear of the title.
namespace LayoutCheck {

struct Ink
{
    QQuickItem *item = nullptr;
    QRectF rect;      // in the window, clipped by clipping ancestors
    QString label;
    QRectF whole = {};   // in the window, unclipped
    // Clipped by a strip the user has scrolled sideways (or that centres a
    // later tab): its neighbours show cut by design.
    bool inScrolledStrip = false;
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

inline void collectInk(QQuickItem *item, QRectF clip, QList<Ink> &ink, bool inScrolledStrip = false)
{
    if (!item->isVisible() || item->opacity() <= 0.01)
        return;
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (item->clip()) {
        clip = clip.intersected(box);
        // A strip scrolled sideways, or one holding more than its width
        // (four long tabs), shows its neighbours cut by design.
        if (item->inherits("QQuickFlickable")
            && (item->property("contentX").toReal() > 0.5
                || item->property("contentWidth").toReal() > item->width() + 1))
            inScrolledStrip = true;
    }
    if (isInk(item)) {
        const QRectF whole = item->mapRectToScene(paintedRect(item));
        const QRectF painted = whole.intersected(clip);
        if (painted.width() > 0.5 && painted.height() > 0.5)
            ink.append({item, painted, describe(item), whole, inScrolledStrip});
    }
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collectInk(child, clip, ink, inScrolledStrip);
}

inline bool isText(QQuickItem *item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

// A one-line field whose text is wider than the room it has: it shows
// only part of it, scrolled.
inline bool fieldShowsPart(QQuickItem *item)
{
    if (!item->inherits("QQuickTextInput"))
        return false;
    const qreal room = item->width() - item->property("leftPadding").toReal()
                       - item->property("rightPadding").toReal();
    return room > 0 && item->property("contentWidth").toReal() > room + 1;
}

// Such a field at rest should show where its text begins: one scrolled
// to a later place (an address missing its first characters) misleads.
inline bool fieldHidesItsStart(QQuickItem *item)
{
    if (!fieldShowsPart(item))
        return false;
    QRectF first;
    QMetaObject::invokeMethod(item, "positionToRectangle", Q_RETURN_ARG(QRectF, first), Q_ARG(int, 0));
    return first.x() < item->property("leftPadding").toReal() - 0.5;
}

inline bool within(QQuickItem *item, const QString &name)
{
    for (QQuickItem *it = item; it; it = it->parentItem())
        if (it->objectName() == name)
            return true;
    return false;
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
// windowWidth wide; empty when nothing is. Ink is collected inside `window`
// (by default the window's width at any height, for a page measured while
// scrolled).
inline QStringList problemsIn(QQuickItem *root, qreal windowWidth, QRectF window = {})
{
    QStringList problems;
    if (window.isNull())
        window = QRectF(0, -1e6, windowWidth, 2e6);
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
        if (fieldHidesItsStart(piece.item))
            problems << QStringLiteral("shows part of its text, not from its start: %1").arg(piece.label);
        // Cut at the side by a clipping frame (a tab strip at rest, a card);
        // the window's own sides are told above.
        const bool cutAtSide = piece.rect.left() > piece.whole.left() + 1 || piece.rect.right() < piece.whole.right() - 1;
        // A field's text longer than its room shows part of it by design;
        // one that would fit and is cut is the fault.
        const bool longerThanItsField = fieldShowsPart(piece.item);
        if (isText(piece.item) && cutAtSide && !piece.inScrolledStrip && !longerThanItsField
            && piece.rect.height() > 0.5 * piece.whole.height())
            problems << QStringLiteral("cut at the side by its frame: %1").arg(piece.label);
        if (piece.item->inherits("QQuickText") && within(piece.item, QStringLiteral("appBar"))
            && piece.item->property("lineCount").toInt() > 1)
            problems << QStringLiteral("takes two lines in the title bar: %1").arg(piece.label);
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

// The kit's buttons under root that the window's bottom edge cuts: partly
// shown, they look like the end of the page. Wholly below it (a form that
// scrolls) is fine.
inline QStringList buttonsCutAtBottom(QQuickItem *root, qreal windowHeight)
{
    QStringList problems;
    std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
        if (!item->isVisible() || item->opacity() <= 0.01)
            return;
        if (QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String("TovFlatButton"))) {
            const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            if (box.top() < windowHeight - 0.5 && box.bottom() > windowHeight + 0.5)
                problems << QStringLiteral("cut by the window's bottom: %1 at %2..%3")
                                    .arg(describe(item)).arg(box.top()).arg(box.bottom());
            return;
        }
        const QList<QQuickItem *> children = item->childItems();
        for (QQuickItem *child : children)
            visit(child);
    };
    visit(root);
    return problems;
}

// The page's first row below its title bar: the shown texts (and fields)
// whose top is the highest, in scene coordinates.
inline QList<QRectF> firstRowOf(QQuickItem *page, const QRectF &title)
{
    QList<QRectF> texts;
    std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
        if (!item->isVisible() || item->opacity() <= 0.01 || item->objectName() == QLatin1String("appBar"))
            return;
        if (isText(item) && !item->property("text").toString().trimmed().isEmpty() && item->height() > 1) {
            const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            if (box.top() >= title.bottom() - 1)
                texts << box;
        }
        for (QQuickItem *child : item->childItems())
            visit(child);
    };
    visit(page);
    qreal top = std::numeric_limits<qreal>::max();
    for (const QRectF &box : std::as_const(texts))
        top = std::min(top, box.top());
    QList<QRectF> row;
    for (const QRectF &box : std::as_const(texts)) {
        if (box.top() <= top + 4)
            row << box;
    }
    return row;
}

// A shown toast (objectName "toastBubble") under `overlay` that lies over
// the title bar ("appBar") of `page` or over the page's first row (a step
// banner, a form's first field).
inline QStringList toastOverPageTop(QQuickItem *overlay, QQuickItem *page)
{
    QStringList problems;
    QList<QQuickItem *> bubbles;
    std::function<void(QQuickItem *)> find = [&](QQuickItem *item) {
        if (item->objectName() == QLatin1String("toastBubble"))
            bubbles << item;
        for (QQuickItem *child : item->childItems())
            find(child);
    };
    find(overlay);
    QQuickItem *bar = page->findChild<QQuickItem *>(QStringLiteral("appBar"));
    if (!bar || !bar->isVisible())
        return problems;
    const QRectF title = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
    const QList<QRectF> firstRow = firstRowOf(page, title);
    const auto overlaps = [](const QRectF &a, const QRectF &b) {
        const QRectF common = a.intersected(b);
        return common.width() > 1 && common.height() > 1;
    };
    for (QQuickItem *bubble : std::as_const(bubbles)) {
        if (!bubble->isVisible() || bubble->opacity() <= 0.01)
            continue;
        const QRectF box = bubble->mapRectToScene(QRectF(0, 0, bubble->width(), bubble->height()));
        if (overlaps(box, title))
            problems << QStringLiteral("a toast lies over the title bar: %1").arg(describe(bubble));
        for (const QRectF &text : firstRow) {
            if (overlaps(box, text)) {
                problems << QStringLiteral("a toast lies over the page's first row (at y %1): %2")
                                .arg(text.top()).arg(describe(bubble));
                break;
            }
        }
    }
    return problems;
}

}
