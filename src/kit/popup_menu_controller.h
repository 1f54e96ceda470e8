#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The open-or-closed state of one popup menu, kept by the screen's
// controller so that it can close the menu after a pick. The menu view
// follows `showing` and is laid out again on every show.
class PopupMenuController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showing READ isShowing NOTIFY showingChanged)

public:
    using QObject::QObject;

    bool isShowing() const { return m_showing; }
    Q_INVOKABLE void show();
    Q_INVOKABLE void hide();

signals:
    void showingChanged();

private:
    void setShowing(bool showing);

    bool m_showing = false;
};
