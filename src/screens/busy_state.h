#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

// Whether any work holds the loading overlay. Holders count: the overlay
// shows with the first and goes with the last, so overlapping work never
// hides it early. Each holder names what is waited for (a translation key);
// the newest holder's key is the one shown. The shell ties `busy` and
// `textKey` to the overlay.
class BusyState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)
    Q_PROPERTY(QString textKey READ textKey NOTIFY textKeyChanged)

public:
    static constexpr auto DefaultTextKey = "loading_process_text";   // "Processing, please wait…"

    using QObject::QObject;

    bool isBusy() const { return m_holders > 0; }
    QString textKey() const { return m_keys.isEmpty() ? QString() : m_keys.constLast(); }
    void acquire(const QString &textKey = QString::fromLatin1(DefaultTextKey));
    void release(const QString &textKey = QString::fromLatin1(DefaultTextKey));

signals:
    void busyChanged(bool busy);
    void textKeyChanged();

private:
    int m_holders = 0;
    QStringList m_keys;   // one per holder, oldest first
};

// Holds the overlay while it lives: shown once, always dismissed, also when
// a continuation holding it is dropped (failure, cancel, closed screen).
class BusyScope
{
public:
    explicit BusyScope(BusyState *state, QString textKey = QString::fromLatin1(BusyState::DefaultTextKey));
    ~BusyScope();
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    QPointer<BusyState> m_state;
    QString m_textKey;
};
