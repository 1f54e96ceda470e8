#pragma once

#include <QMetaObject>
#include <QObject>

class BusyState;

// Whether one of the modal spinners shows. It comes up two ways: by hand
// (setShownByHand, which every route change takes back, so a spinner shown
// for a page never outlives it) and while the holds of a BusyState last
// (follow; only their release takes it down, never a route change). A held
// spinner gives way to a dialog on top, whose barrier keeps the page beneath
// from input, and is back once the dialog has gone: work that holds the
// screen through a dialog it opened (the password gate of a transfer) keeps
// it covered.
class SpinnerState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool showing READ isShowing NOTIFY showingChanged)
    // Shown, or held while a dialog is on top: the work it covers goes on.
    Q_PROPERTY(bool waiting READ isWaiting NOTIFY waitingChanged)

public:
    bool isShowing() const { return m_showing; }
    bool isWaiting() const { return m_waiting; }

    void setShownByHand(bool shown);
    // Held while `holds` is busy (nothing: never); the state followed
    // before is let go.
    void follow(BusyState *holds);
    void setBeneathDialog(bool beneath);

signals:
    void showingChanged(bool showing);
    void waitingChanged();

protected:
    using QObject::QObject;

private:
    void update();

    bool m_byHand = false;
    bool m_held = false;
    bool m_beneathDialog = false;
    bool m_showing = false;
    bool m_waiting = false;
    QMetaObject::Connection m_holds;
};
