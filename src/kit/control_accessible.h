#pragma once

#include <QAccessibleObject>
#include <QQuickItem>

// What assistive technology reads of a pressable control (a button, a
// check box or radio row, a tab, a menu row, a link, a combo box): Qt Quick's own
// interface as far as QML sets it (role, name, description, the states),
// and besides
//  - a disabled control reads as disabled (Qt Quick 6.4 leaves that state
//    out, so a greyed button was read as usable);
//  - a reader's toggle on a check box or radio row does what a press does
//    when QML handles only the press (Qt Quick would flip `checked` itself,
//    behind the page's back, and store nothing);
//  - the labels it shows that only say its name again are left out of its
//    children.
//
// install() puts it in place for every item QML gave one of those roles,
// once per process, before a reader first asks.
class ControlAccessible : public QAccessibleObject, public QAccessibleActionInterface
{
public:
    explicit ControlAccessible(QQuickItem *control);

    static void install();

    // QAccessibleInterface
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QWindow *window() const override;
    QString text(QAccessible::Text type) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleActionInterface
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QQuickItem *control() const { return static_cast<QQuickItem *>(object()); }
    QVariant accessibleProperty(const char *name) const;
    QList<QQuickItem *> shownChildren() const;
    bool toggles() const;
    bool handled(const char *signal) const;
    bool emitAction(const char *signal);
};
