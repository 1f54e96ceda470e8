#pragma once

// What assistive technology sees of a window, read through Qt's QAccessible
// interfaces (the same ones the AT-SPI bridge serves), and the checks every
// screen must pass:
//
//   AccessibleTree tree(window);
//   QStringList faults = tree.faultsIn(page);          // unnamed or role-less controls, a wrong enabled
//                                                      // state, clear passwords
//   QStringList leaks = tree.reachableOutside(page);   // with a dialog up: controls behind it
//
// A control is what a mouse user sees as one: a button of the controls, an
// editable text, or a mouse area that shows the pointing hand.

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

class AccessibleTree
{
public:
    explicit AccessibleTree(QQuickWindow *window) { collect(QAccessible::queryAccessibleInterface(window)); }

    static bool isInteractive(QAccessible::Role role)
    {
        switch (role) {
        case QAccessible::Button:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::EditableText:
        case QAccessible::PageTab:
        case QAccessible::ComboBox:
        case QAccessible::Link:
        case QAccessible::MenuItem:
        case QAccessible::SpinBox:
        case QAccessible::Slider:
        case QAccessible::ButtonMenu:
        case QAccessible::ButtonDropDown:
            return true;
        default:
            return false;
        }
    }

    // Interfaces a reader reaches from the window, hidden branches left out.
    const QList<QAccessibleInterface *> &reachable() const { return m_reachable; }

    // The reachable controls inside `root` (its own interface included).
    QList<QAccessibleInterface *> controlsIn(const QQuickItem *root) const
    {
        QList<QAccessibleInterface *> found;
        for (QAccessibleInterface *iface : m_reachable) {
            if (isInteractive(iface->role()) && inside(iface, root))
                found << iface;
        }
        return found;
    }

    static bool named(QAccessibleInterface *iface) { return !iface->text(QAccessible::Name).trimmed().isEmpty(); }

    // Items of `root` that a mouse user can use as controls.
    static QList<QQuickItem *> clickableItems(QQuickItem *root)
    {
        QList<QQuickItem *> found;
        gatherClickable(root, &found);
        return found;
    }

    // A name that is a translation key no map had ("scan_code"): readers
    // would spell it out.
    static bool looksLikeKey(const QString &name)
    {
        static const QRegularExpression key(QStringLiteral("^[a-z][a-z0-9]*(_[a-z0-9]+)+$"));
        return key.match(name.trimmed()).hasMatch();
    }

    // Exposed controls under `root` whose enabled state, as a reader hears
    // it, is not the control's: a greyed button read as usable, or the
    // other way round.
    QStringList enabledStateFaults(const QQuickItem *root) const
    {
        QStringList faults;
        for (QAccessibleInterface *iface : controlsIn(root)) {
            const auto *item = qobject_cast<const QQuickItem *>(iface->object());
            if (item && item->isEnabled() == bool(iface->state().disabled))
                faults << QStringLiteral("exposed as %1: %2")
                              .arg(item->isEnabled() ? u"disabled" : u"enabled", describe(item));
        }
        return faults;
    }

    // Every fault of the screen under `root`: a control not exposed with a
    // role, an exposed control without a name, named by a raw key or with
    // blanks around its name, or with another enabled state than it has, a
    // text under a control repeating its name, a text read twice in a row,
    // a label said again by the control after it, a bullet read aloud, an
    // empty heading, a password field that gives its text away.
    QStringList faultsIn(QQuickItem *root) const
    {
        QStringList faults;
        for (QQuickItem *item : clickableItems(root)) {
            if (!exposedAsControl(item, root))
                faults << QStringLiteral("no role: %1").arg(describe(item));
        }
        for (QAccessibleInterface *iface : controlsIn(root)) {
            if (!named(iface))
                faults << QStringLiteral("no name: %1").arg(describe(iface->object()));
            else if (looksLikeKey(iface->text(QAccessible::Name)))
                faults << QStringLiteral("key as name (%1): %2").arg(iface->text(QAccessible::Name),
                                                                     describe(iface->object()));
            else if (iface->text(QAccessible::Name) != iface->text(QAccessible::Name).trimmed())
                faults << QStringLiteral("blanks around the name (\"%1\"): %2")
                              .arg(iface->text(QAccessible::Name), describe(iface->object()));
        }
        faults << enabledStateFaults(root);
        faults << echoesIn(root);
        faults << textsReadTwice(root);
        for (QAccessibleInterface *iface : m_reachable) {
            // A bullet or dot drawn before a line says nothing to a reader.
            if (inside(iface, root) && isDecoration(iface->text(QAccessible::Name)))
                faults << QStringLiteral("decoration read (\"%1\"): %2")
                              .arg(iface->text(QAccessible::Name), describe(iface->object()));
            if (iface->role() == QAccessible::ScrollBar && inside(iface, root) && !named(iface))
                faults << QStringLiteral("no name: scroll bar %1").arg(describe(iface->object()));
            // A reader lists headings to find its way: an empty one is a dead stop.
            if (iface->role() == QAccessible::Heading && inside(iface, root) && !named(iface))
                faults << QStringLiteral("empty heading: %1").arg(describe(iface->object()));
        }
        for (QQuickItem *field : passwordFields(root)) {
            const QString leak = passwordLeak(field);
            if (!leak.isEmpty())
                faults << leak;
        }
        return faults;
    }

    // Texts under a named control that say again what its name says: a
    // reader going line by line would hear the name twice.
    QStringList echoesIn(const QQuickItem *root) const
    {
        QStringList faults;
        for (QAccessibleInterface *control : controlsIn(root)) {
            const QString name = control->text(QAccessible::Name);
            // A field's label and hint are its own business.
            if (name.trimmed().isEmpty() || control->role() == QAccessible::EditableText)
                continue;
            QList<QAccessibleInterface *> below;
            for (int i = 0; i < control->childCount(); ++i)
                below << control->child(i);
            while (!below.isEmpty()) {
                QAccessibleInterface *iface = below.takeFirst();
                if (!iface || iface->state().invisible)
                    continue;
                const QString said = iface->text(QAccessible::Name).trimmed();
                if (!isInteractive(iface->role()) && !said.isEmpty() && name.contains(said))
                    faults << QStringLiteral("\"%1\" repeated under %2").arg(said, describe(control->object()));
                for (int i = 0; i < iface->childCount(); ++i)
                    below << iface->child(i);
            }
        }
        return faults;
    }

    // Texts a reader meets twice in a row, one line after the other (a
    // form's heading and the label under it that say the same), or a label
    // met right before the control it names (a form's "Wallet name" over
    // the field called "Wallet name"): the same words heard twice.
    QStringList textsReadTwice(const QQuickItem *root) const
    {
        QStringList faults;
        QAccessibleInterface *previous = nullptr;
        for (QAccessibleInterface *iface : m_reachable) {
            if (!named(iface))
                continue;
            const QString name = iface->text(QAccessible::Name).trimmed();
            if (previous && previous->role() == QAccessible::StaticText && inside(iface, root)
                && name == previous->text(QAccessible::Name).trimmed()) {
                if (iface->role() == QAccessible::StaticText)
                    faults << QStringLiteral("\"%1\" read twice in a row: %2").arg(name, describe(iface->object()));
                else if (isInteractive(iface->role()))
                    faults << QStringLiteral("\"%1\" said by its label and again by %2")
                                  .arg(name, describe(iface->object()));
            }
            previous = iface;
        }
        return faults;
    }

    // A name made of bullets and dots alone.
    static bool isDecoration(const QString &name)
    {
        static const QRegularExpression marks(QStringLiteral("^[\\s\u2022\u00B7\u2219\u25CF\u25E6\u25AA\u2027]+$"));
        return !name.isEmpty() && marks.match(name).hasMatch();
    }

    // Reachable, showing controls outside `top`: what a reader could still
    // reach behind a dialog.
    QStringList reachableOutside(const QQuickItem *top) const
    {
        QStringList found;
        for (QAccessibleInterface *iface : m_reachable) {
            if (isInteractive(iface->role()) && !inside(iface, top))
                found << describe(iface->object());
        }
        return found;
    }

    static QList<QQuickItem *> passwordFields(QQuickItem *root)
    {
        QList<QQuickItem *> found;
        gatherPasswordFields(root, &found);
        return found;
    }

    // Why the field's accessible text gives its content away ("" when it
    // shows only the mask).
    static QString passwordLeak(QQuickItem *field)
    {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(field);
        if (!iface)
            return QStringLiteral("password field not exposed: %1").arg(describe(field));
        if (!iface->state().passwordEdit)
            return QStringLiteral("password field not marked as one: %1").arg(describe(field));
        const QString typed = field->property("text").toString();
        const QString maskText = field->property("passwordCharacter").toString();
        const QChar mask = maskText.isEmpty() ? QChar(0x2022) : maskText.at(0);
        // The name is the field's label, which may share letters with the
        // password, but never holds it; the content is nothing but the mask.
        if (!typed.isEmpty() && iface->text(QAccessible::Name).contains(typed))
            return QStringLiteral("password in the name: %1").arg(describe(field));
        QStringList content{iface->text(QAccessible::Value)};
        if (QAccessibleTextInterface *text = iface->textInterface())
            content << text->text(0, text->characterCount());
        for (const QString &value : std::as_const(content)) {
            for (const QChar c : value) {
                if (c != mask)
                    return QStringLiteral("password readable: %1").arg(describe(field));
            }
        }
        return {};
    }

    static QString describe(const QObject *object)
    {
        QStringList path;
        for (const QObject *o = object; o && path.size() < 4; o = o->parent())
            path.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                                   : o->objectName());
        return path.join(u'/');
    }

private:
    void collect(QAccessibleInterface *iface)
    {
        if (!iface || iface->state().invisible)
            return;
        m_reachable << iface;
        m_objects.insert(iface->object());
        for (int i = 0; i < iface->childCount(); ++i)
            collect(iface->child(i));
    }

    static bool inside(QAccessibleInterface *iface, const QQuickItem *root)
    {
        for (auto *item = qobject_cast<QQuickItem *>(iface->object()); item; item = item->parentItem()) {
            if (item == root)
                return true;
        }
        return false;
    }

    // The item, or one around it below `root`, is a reachable control.
    bool exposedAsControl(QQuickItem *item, const QQuickItem *root) const
    {
        for (QQuickItem *at = item; at; at = at->parentItem()) {
            if (m_objects.contains(at)) {
                QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(at);
                if (iface && isInteractive(iface->role()))
                    return true;
            }
            if (at == root)
                break;
        }
        return false;
    }

    static bool shown(const QQuickItem *item) { return item->isVisible() && item->isEnabled() && item->opacity() > 0; }

    static void gatherClickable(QQuickItem *item, QList<QQuickItem *> *found)
    {
        if (!shown(item))
            return;
        if (isClickable(item))
            *found << item;
        for (QQuickItem *child : item->childItems())
            gatherClickable(child, found);
    }

    static bool isClickable(const QQuickItem *item)
    {
        if (item->inherits("QQuickAbstractButton"))
            return true;
        if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
            return !item->property("readOnly").toBool();
        if (item->inherits("QQuickMouseArea")) {
            const auto buttons = Qt::MouseButtons(item->property("acceptedButtons").toInt());
            return item->cursor().shape() == Qt::PointingHandCursor && (buttons & Qt::LeftButton);
        }
        return false;
    }

    static void gatherPasswordFields(QQuickItem *item, QList<QQuickItem *> *found)
    {
        if (!item->isVisible())
            return;
        // TextInput.Password and TextInput.PasswordEchoOnEdit
        const int echo = item->inherits("QQuickTextInput") ? item->property("echoMode").toInt() : 0;
        if (echo == 2 || echo == 3)
            *found << item;
        for (QQuickItem *child : item->childItems())
            gatherPasswordFields(child, found);
    }

    QList<QAccessibleInterface *> m_reachable;
    QSet<QObject *> m_objects;
};
