/*
 * Answers QAccessible's requests for text inputs through a factory and the interface object it
 * creates. The object keeps no copy of the input's state: its methods read the live item by
 * property name or call its methods through the meta-object, so no private Qt header is needed.
 * Offsets count positions in the displayed text, and changes to the selection or cursor are passed
 * on to the input itself.
 */
#include "kit/shown_text_accessible.h"

#include "kit/accessible_attached.h"
#include "kit/accessible_item.h"

#include <QQuickWindow>

namespace {

QAccessibleInterface *shownTextFactory(const QString &className, QObject *object)
{
    // Qt asks with each class name up the inheritance chain, so a QML type derived from TextInput
    // matches once its base class is reached. Returning nullptr leaves the object to the other
    // factories. The name check is also what makes the static_cast below valid.
    if (className != QLatin1String("QQuickTextInput") || !accessibleAttached(object))
        return nullptr;
    return new ShownTextAccessible(static_cast<QQuickItem *>(object));
}

}

ShownTextAccessible::ShownTextAccessible(QQuickItem *input)
    : QAccessibleObject(input)
{
}

void ShownTextAccessible::install()
{
    // The initializer of a function-local static runs on the first call only, so calling install()
    // again does not register the factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(shownTextFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QVariant ShownTextAccessible::accessibleProperty(const char *name) const
{
    // Without an attached object the result is an invalid QVariant, which reads as an empty
    // string; text() relies on that for its fallback.
    const QObject *attached = accessibleAttached(object());
    return attached ? attached->property(name) : QVariant();
}

QString ShownTextAccessible::shown() const
{
    // Value, text(startOffset, endOffset) and characterCount() all read through here. Switching to
    // the "text" property would hand out a typed password in all three.
    return input()->property("displayText").toString();
}

QAccessibleInterface *ShownTextAccessible::parent() const
{
    return accessibleParentOf(input());
}

QWindow *ShownTextAccessible::window() const
{
    return input()->window();
}

QString ShownTextAccessible::text(QAccessible::Text type) const
{
    switch (type) {
    case QAccessible::Name: {
        // Qt Quick gives no name for a password field; the kit's fields
        // keep theirs in readerName.
        const QString name = accessibleProperty("name").toString();
        // A name set through Accessible wins over readerName; with neither set the name is empty.
        return name.isEmpty() ? input()->property("readerName").toString() : name;
    }
    case QAccessible::Description:
        return accessibleProperty("description").toString();
    case QAccessible::Value:
        return shown();
    default:
        return {};
    }
}

QRect ShownTextAccessible::rect() const
{
    return screenRectOf(input(), QRectF(0, 0, input()->width(), input()->height()));
}

// These flags come from the item and its window, not from the Accessible properties.
QAccessible::State ShownTextAccessible::state() const
{
    QAccessible::State state;
    QQuickItem *item = input();
    // isVisible() already takes the parents into account, while opacity() is the item's own value.
    // The window test must come before the last one, which dereferences the window.
    state.invisible = !item->isVisible() || qFuzzyIsNull(item->opacity()) || !item->window()
                      || !item->window()->isVisible();
    state.disabled = !item->isEnabled();
    state.focusable = true;
    state.focused = item->hasActiveFocus();
    state.readOnly = item->property("readOnly").toBool();
    state.editable = !state.readOnly;
    // TextInput.Normal is 0; every other echo mode hides what was typed.
    state.passwordEdit = item->property("echoMode").toInt() != 0;
    state.selectableText = true;
    // Compared in scene coordinates: in a window 600 high, an input at y = 600 is offscreen and
    // one at y = 590 is not. An item without a window skips this, being marked invisible above.
    if (QQuickWindow *window = item->window())
        state.offscreen = !QRect(QPoint(), window->size()).intersects(
            item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toRect());
    return state;
}

void *ShownTextAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast is needed because the text interface is a second base class at its own address
    // inside the object; a plain this, turned into void *, would point at the wrong base.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleObject::interface_cast(type);
}

void ShownTextAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // An input has at most one selection, number 0. For any other index the caller gets the empty
    // range 0 to 0 set above.
    if (selectionIndex != 0)
        return;
    *startOffset = input()->property("selectionStart").toInt();
    *endOffset = input()->property("selectionEnd").toInt();
}

int ShownTextAccessible::selectionCount() const
{
    return input()->property("selectionStart").toInt() != input()->property("selectionEnd").toInt() ? 1 : 0;
}

void ShownTextAccessible::addSelection(int startOffset, int endOffset)
{
    // With a single selection to hold, adding one replaces the current one.
    setSelection(0, startOffset, endOffset);
}

void ShownTextAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        QMetaObject::invokeMethod(input(), "deselect");
}

void ShownTextAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        QMetaObject::invokeMethod(input(), "select", Q_ARG(int, startOffset), Q_ARG(int, endOffset));
}

int ShownTextAccessible::cursorPosition() const
{
    return input()->property("cursorPosition").toInt();
}

void ShownTextAccessible::setCursorPosition(int position)
{
    input()->setProperty("cursorPosition", position);
}

QString ShownTextAccessible::text(int startOffset, int endOffset) const
{
    // A range reversed by one would give mid() the length -1, which it takes as "up to the end",
    // so such ranges are refused first. An end past the text is cut off by mid(): 3 to 10 of a
    // 5-character text gives the last 2.
    if (startOffset < 0 || endOffset < startOffset)
        return {};
    return shown().mid(startOffset, endOffset - startOffset);
}

int ShownTextAccessible::characterCount() const
{
    return int(shown().size());
}

QRect ShownTextAccessible::characterRect(int offset) const
{
    QRectF at;
    QMetaObject::invokeMethod(input(), "positionToRectangle", Q_RETURN_ARG(QRectF, at), Q_ARG(int, offset));
    QRectF next;
    QMetaObject::invokeMethod(input(), "positionToRectangle", Q_RETURN_ARG(QRectF, next), Q_ARG(int, offset + 1));
    // A character's width is the distance to the next cursor position: 20 and 28 give 8. Where the
    // next position is the same or further left, the width becomes 1, so the rectangle is never
    // empty.
    at.setWidth(qMax(qreal(1), next.x() - at.x()));
    return screenRectOf(input(), at);
}

int ShownTextAccessible::offsetAtPoint(const QPoint &point) const
{
    // Measures the characters one by one until a rectangle holds the screen point, so the cost
    // grows with the text's length. A point beside the characters gives -1.
    for (int offset = 0; offset < characterCount(); ++offset) {
        if (characterRect(offset).contains(point))
            return offset;
    }
    return -1;
}

QString ShownTextAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    return {};
}
