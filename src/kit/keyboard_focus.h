#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Whether an item holds the focus it got from the keyboard (Tab, Backtab or
// a shortcut), so its focus ring shows for keyboard users and never after a
// click:
//   FocusRing { target: button }     // visible: button.KeyboardFocus.visible
class KeyboardFocus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("KeyboardFocus is an attached property")
    QML_ATTACHED(KeyboardFocus)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)

public:
    explicit KeyboardFocus(QObject *item);

    static KeyboardFocus *qmlAttachedProperties(QObject *item) { return new KeyboardFocus(item); }

    bool isVisible() const { return m_visible; }

signals:
    void visibleChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setVisible(bool visible);

    bool m_visible = false;
};
