#pragma once

#include <QObject>
#include <QPointer>

// Whether any work holds the loading overlay. Holders count: the overlay
// shows with the first and goes with the last, so overlapping work never
// hides it early. The shell ties `busy` to the overlay.
class BusyState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)

public:
    using QObject::QObject;

    bool isBusy() const { return m_holders > 0; }
    void acquire();
    void release();

signals:
    void busyChanged(bool busy);

private:
    int m_holders = 0;
};

// Holds the overlay while it lives: shown once, always dismissed, also when
// a continuation holding it is dropped (failure, cancel, closed screen).
class BusyScope
{
public:
    explicit BusyScope(BusyState *state);
    ~BusyScope();
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    QPointer<BusyState> m_state;
};
