#include "kit/focus_trail.h"

#include "kit/accessible_attached.h"

#include <QAccessible>
#include <QQuickWindow>
#include <QSet>

bool FocusTrail::isStop(QQuickItem *item) const
{
    return item && item->activeFocusOnTab() && item->isVisible() && item->isEnabled();
}

template<typename Wanted>
QQuickItem *FocusTrail::firstStopWhere(QQuickItem *scope, Wanted wanted) const
{
    if (!scope || !scope->window() || !scope->isVisible() || !scope->isEnabled())
        return nullptr;
    // The chain runs in tree order, the scope's items first, and round the
    // window: the first stop outside the scope ends the search.
    QSet<QQuickItem *> seen;
    for (QQuickItem *at = scope->nextItemInFocusChain(true); at && at != scope && !seen.contains(at);
         at = at->nextItemInFocusChain(true)) {
        seen.insert(at);
        if (!scope->isAncestorOf(at))
            return nullptr;
        if (isStop(at) && wanted(at))
            return at;
    }
    return nullptr;
}

QQuickItem *FocusTrail::firstStop(QQuickItem *scope) const
{
    return firstStopWhere(scope, [](QQuickItem *) { return true; });
}

namespace {

// Whether `item` comes after `other` in the order of the item tree, which
// the Tab order follows.
bool comesAfter(QQuickItem *item, QQuickItem *other)
{
    QList<QQuickItem *> itemPath;
    QList<QQuickItem *> otherPath;
    for (QQuickItem *at = item; at; at = at->parentItem())
        itemPath.prepend(at);
    for (QQuickItem *at = other; at; at = at->parentItem())
        otherPath.prepend(at);
    qsizetype shared = 0;
    while (shared < itemPath.size() && shared < otherPath.size() && itemPath.at(shared) == otherPath.at(shared))
        ++shared;
    if (shared == 0 || shared == itemPath.size())
        return false;   // apart, or `other` lies inside `item`
    if (shared == otherPath.size())
        return true;    // inside `other`
    const QList<QQuickItem *> siblings = itemPath.at(shared - 1)->childItems();
    return siblings.indexOf(itemPath.at(shared)) > siblings.indexOf(otherPath.at(shared));
}

}

QQuickItem *FocusTrail::nextStop(QQuickItem *item, QQuickItem *scope) const
{
    if (!item)
        return nullptr;
    return firstStopWhere(scope, [item](QQuickItem *at) { return comesAfter(at, item); });
}

bool FocusTrail::holdsFocus(QQuickItem *root) const
{
    QQuickItem *focused = root && root->window() ? root->window()->activeFocusItem() : nullptr;
    return focused && isStop(focused) && root->isAncestorOf(focused);
}

QString FocusTrail::firstText(QQuickItem *root) const
{
    if (!root || !root->isVisible())
        return {};
    const QObject *attached = accessibleAttached(root);
    if (attached && attached->property("ignored").toBool())
        return {};
    if (attached && attached->property("role").toInt() == QAccessible::StaticText)
        return attached->property("name").toString().simplified();
    if (root->inherits("QQuickText"))
        return root->property("text").toString().simplified();
    for (QQuickItem *child : root->childItems()) {
        const QString text = firstText(child);
        if (!text.isEmpty())
            return text;
    }
    return {};
}

void FocusTrail::nameIfNameless(QQuickItem *dialog, const QString &name) const
{
    QObject *attached = dialog ? accessibleAttached(dialog) : nullptr;
    if (attached && attached->property("name").toString().trimmed().isEmpty())
        attached->setProperty("name", name.isEmpty() ? firstText(dialog) : name);
}

void FocusTrail::notePressed(QQuickItem *control)
{
    m_lastPressed = control;
    m_focusAtPress = control && control->window() ? control->window()->activeFocusItem() : nullptr;
}

QQuickItem *FocusTrail::lastPressed() const
{
    // The press counts while the keyboard's focus stays where it was: once
    // it moves, the keys act from there, and a route opened from there
    // goes back there.
    if (!m_lastPressed || !m_lastPressed->window()
        || m_lastPressed->window()->activeFocusItem() != m_focusAtPress.data())
        return nullptr;
    return m_lastPressed;
}
