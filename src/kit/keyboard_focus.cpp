/*
 * Installs itself as an event filter on its item and derives the visible flag from the reason
 * carried by a FocusIn, clearing it on FocusOut.
 */
#include "kit/keyboard_focus.h"

#include <QFocusEvent>

KeyboardFocus::KeyboardFocus(QObject *item)
    : QObject(item)
{
    if (item)
        item->installEventFilter(this);
}

bool KeyboardFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        setVisible(reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                   || reason == Qt::ShortcutFocusReason);
    } else if (event->type() == QEvent::FocusOut) {
        setVisible(false);
    }
    // The base returns false, so the item still receives its focus event.
    return QObject::eventFilter(watched, event);
}

void KeyboardFocus::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    emit visibleChanged();
}
