/*
 * Answers a reader's questions about a control from its `Accessible` attached object and the
 * item's live state, keeping no copy of either. install() registers a factory, which wraps an item
 * that has the attached object, is not ignored, and is a kit control or has a control role. The
 * child queries share one filtered list, so their indexes agree as long as the content stays the
 * same. Actions go to QML's handlers first and to the control's own press last.
 */
#include "kit/control_accessible.h"

#include "kit/accessible_attached.h"
#include "kit/accessible_item.h"

#include <QMetaMethod>
#include <QQuickWindow>

#include <algorithm>

namespace {

// Used for two choices: which items the factory takes by role, and which interfaces around a
// control lend their name in shownChildren().
bool isControlRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::Link:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ComboBox:
        return true;
    default:
        return false;
    }
}

// A kit control (a PressableItem or a kit Button). Its interface may be
// asked for while it is being made, its role not set yet (a binding that
// disables it tells readers at once): told by its type, not its role.
bool isKitControl(const QObject *object)
{
    if (object->inherits("QQuickAbstractButton"))
        return true;
    // QML builds a component's class name from its file name and a generated suffix, so only the
    // prefix can be matched. The superclasses are walked so that components based on PressableItem
    // count too.
    for (const QMetaObject *type = object->metaObject(); type; type = type->superClass()) {
        if (QByteArrayView(type->className()).startsWith("PressableItem_QMLTYPE_"))
            return true;
    }
    return false;
}

QAccessibleInterface *controlFactory(const QString &, QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    const QObject *attached = item ? accessibleAttached(item) : nullptr;
    // Null declines the item, and QAccessible goes on to the other factories.
    if (!attached || attached->property("ignored").toBool())
        return nullptr;
    if (!isKitControl(item) && !isControlRole(QAccessible::Role(attached->property("role").toInt())))
        return nullptr;
    // QAccessible keeps the new interface in its cache and owns it from here on.
    return new ControlAccessible(item);
}

// QObject::isSignalConnected is for the object's own class; reached
// through a member pointer taken in a subclass, as the language allows.
struct SignalPeek : QObject
{
    static bool connected(const QObject *object, const QMetaMethod &signal)
    {
        return (object->*&SignalPeek::isSignalConnected)(signal);
    }
};

}

ControlAccessible::ControlAccessible(QQuickItem *control)
    : QAccessibleObject(control)
{
}

void ControlAccessible::install()
{
    // The initialiser runs on the first call only, so calling install() again does not register
    // the factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(controlFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QVariant ControlAccessible::accessibleProperty(const char *name) const
{
    const QObject *attached = accessibleAttached(object());
    // Without an attached object the result is an invalid QVariant, which the callers' conversions
    // turn into false, an empty string or role 0.
    return attached ? attached->property(name) : QVariant();
}

// The labels a control shows are its name already (a row's symbol and
// balance, an action's word), or the name of a control around it (a
// wallet card's name holds the address its copy button shows): a reader
// going line by line would hear them twice. What it shows beyond those
// names stays.
QList<QQuickItem *> ControlAccessible::shownChildren() const
{
    QList<QQuickItem *> children = accessibleChildrenOf(control());
    QStringList names;
    if (const QString own = accessibleProperty("name").toString().trimmed(); !own.isEmpty())
        names << own;
    // Climbs until no parent is left, not just to the nearest control, since the name that repeats
    // a label may belong to one further out.
    for (QAccessibleInterface *around = parent(); around; around = around->parent()) {
        const QString name = isControlRole(around->role()) ? around->text(QAccessible::Name).trimmed() : QString();
        if (!name.isEmpty())
            names << name;
    }
    if (names.isEmpty())
        return children;
    children.removeIf([&](QQuickItem *child) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(child);
        // Only a static text without children may be dropped; removing anything else could hide a
        // control or further content from the reader.
        if (!iface || iface->role() != QAccessible::StaticText || iface->childCount() > 0)
            return false;
        const QString label = iface->text(QAccessible::Name).trimmed();
        // A label goes when it is part of a name, case included: with the name "ETH 1.5", the
        // labels "ETH" and "1.5" go and "2.0" stays. An empty label is kept explicitly, because
        // contains() is true for an empty string.
        return !label.isEmpty()
               && std::any_of(names.cbegin(), names.cend(), [&](const QString &name) { return name.contains(label); });
    });
    return children;
}

QAccessibleInterface *ControlAccessible::parent() const
{
    return accessibleParentOf(control());
}

QAccessibleInterface *ControlAccessible::child(int index) const
{
    // The list is built afresh on each call, so an index taken before the content changed can be
    // out of range; that gives null.
    const QList<QQuickItem *> children = shownChildren();
    return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index))
                                                 : nullptr;
}

int ControlAccessible::childCount() const
{
    return int(shownChildren().size());
}

int ControlAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Matched by the object behind the interface; a label that shownChildren() dropped gives -1,
    // like null.
    return child ? int(shownChildren().indexOf(child->object())) : -1;
}

QAccessibleInterface *ControlAccessible::childAt(int x, int y) const
{
    const QList<QQuickItem *> children = shownChildren();
    // Goes from last to first, since of two overlapping siblings with equal z the later one is
    // drawn on top. The point is in screen coordinates, as rect() is; null means no child is hit.
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(*it);
        if (iface && !iface->state().invisible && iface->rect().contains(x, y))
            return iface;
    }
    return nullptr;
}

QWindow *ControlAccessible::window() const
{
    return control()->window();
}

QString ControlAccessible::text(QAccessible::Text type) const
{
    switch (type) {
    case QAccessible::Name:
        return accessibleProperty("name").toString();
    case QAccessible::Description:
        return accessibleProperty("description").toString();
    case QAccessible::Value:
        // A combo box of Qt Quick Controls tells its pick.
        return control()->property("displayText").toString();
    default:
        return {};
    }
}

QRect ControlAccessible::rect() const
{
    return screenRectOf(control(), QRectF(0, 0, control()->width(), control()->height()));
}

QAccessible::Role ControlAccessible::role() const
{
    return QAccessible::Role(accessibleProperty("role").toInt());
}

QAccessible::State ControlAccessible::state() const
{
    QAccessible::State state;
    const QQuickItem *item = control();
    // isVisible() already takes the ancestors into account, while the opacity is the item's own.
    state.invisible = !item->isVisible() || qFuzzyIsNull(item->opacity()) || !item->window()
                      || !item->window()->isVisible();
    state.disabled = !item->isEnabled();
    // For focus, either source is enough: what the item reports itself or what QML set on
    // `Accessible`.
    state.focusable = item->activeFocusOnTab() || accessibleProperty("focusable").toBool();
    state.focused = item->hasActiveFocus() || accessibleProperty("focused").toBool();
    state.checkable = accessibleProperty("checkable").toBool();
    state.checked = accessibleProperty("checked").toBool();
    state.checkStateMixed = accessibleProperty("checkStateMixed").toBool();
    state.selectable = accessibleProperty("selectable").toBool();
    state.selected = accessibleProperty("selected").toBool();
    state.pressed = accessibleProperty("pressed").toBool();
    state.defaultButton = accessibleProperty("defaultButton").toBool();
    state.editable = role() == QAccessible::ComboBox && control()->property("editable").toBool();
    return state;
}

void *ControlAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The action interface is a second base class, so its address differs from this object's. The
    // cast has to adjust it here, as the void pointer returned no longer carries the type.
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return QAccessibleObject::interface_cast(type);
}

bool ControlAccessible::toggles() const
{
    const QAccessible::Role shown = role();
    return shown == QAccessible::CheckBox || shown == QAccessible::RadioButton;
}

QStringList ControlAccessible::actionNames() const
{
    QStringList names;
    // A focusable check box offers toggle, press and set focus; a button that cannot take focus
    // offers press alone.
    if (toggles())
        names << toggleAction();
    names << pressAction();
    if (state().focusable)
        names << setFocusAction();
    return names;
}

// Whether QML handles the `Accessible` signal ("pressAction()").
bool ControlAccessible::handled(const char *signal) const
{
    const QObject *attached = accessibleAttached(object());
    if (!attached)
        return false;
    // The signal is looked up by its full signature, parentheses included; an unknown one gives -1
    // and counts as not handled.
    const int index = attached->metaObject()->indexOfSignal(signal);
    return index >= 0 && SignalPeek::connected(attached, attached->metaObject()->method(index));
}

bool ControlAccessible::emitAction(const char *signal)
{
    // Emitting a signal nobody handles would still report success, so this check comes first;
    // false tells doAction() to try its next way.
    if (!handled(signal))
        return false;
    QByteArray name(signal);
    name.chop(2);   // "()"
    return QMetaObject::invokeMethod(accessibleAttached(object()), name.constData());
}

void ControlAccessible::doAction(const QString &actionName)
{
    // Covers every action, so a disabled control does not take the focus from a reader either.
    if (!control()->isEnabled())
        return;
    if (actionName == setFocusAction()) {
        control()->forceActiveFocus(Qt::OtherFocusReason);
        return;
    }
    if (actionName != pressAction() && !(actionName == toggleAction() && toggles()))
        return;
    // The order matters. A toggle on a check box whose QML handles only the press fails here and
    // reaches the press handler below; were both tried regardless, one request could act twice.
    if (actionName == toggleAction() && emitAction("toggleAction()"))
        return;
    if (emitAction("pressAction()"))
        return;
    // A control of Qt Quick Controls that QML left to itself presses itself.
    QMetaObject::invokeMethod(control(), "accessiblePressAction");
}
