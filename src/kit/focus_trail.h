#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Where the keyboard starts on a page or sheet that has just come on top,
// what a reader calls a page that shows no title, and which control a
// press last went to since the focus last moved (a reader's press or a
// click leaves the focus where it was, but the route it opens still hands
// the focus back to it):
//   FocusTrail.firstStop(body)      // the first Tab stop inside body, or null
//   FocusTrail.nextStop(gone, body) // the stop after a control that went away
//   FocusTrail.firstText(body)      // the first text shown inside body, or ""
//   FocusTrail.notePressed(button)  // in a control's press
class FocusTrail : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // A control the keyboard reaches by Tab, as it is now.
    Q_INVOKABLE bool isStop(QQuickItem *item) const;
    Q_INVOKABLE QQuickItem *firstStop(QQuickItem *scope) const;
    // The first Tab stop inside scope that comes after `item` in Tab order
    // (item itself may be gone from the chain: hidden or greyed), or null.
    Q_INVOKABLE QQuickItem *nextStop(QQuickItem *item, QQuickItem *scope) const;
    // Whether a Tab stop inside root holds the window's focus.
    Q_INVOKABLE bool holdsFocus(QQuickItem *root) const;
    Q_INVOKABLE QString firstText(QQuickItem *root) const;
    // A dialog or popup that has no name for readers gets `name`, or by
    // default the first text it shows.
    Q_INVOKABLE void nameIfNameless(QQuickItem *dialog, const QString &name = QString()) const;

    Q_INVOKABLE void notePressed(QQuickItem *control);
    // The control a press last went to, while the focus has not moved
    // since; else null.
    Q_INVOKABLE QQuickItem *lastPressed() const;

private:
    template<typename Wanted>
    QQuickItem *firstStopWhere(QQuickItem *scope, Wanted wanted) const;

    QPointer<QQuickItem> m_lastPressed;
    QPointer<QQuickItem> m_focusAtPress;
};
