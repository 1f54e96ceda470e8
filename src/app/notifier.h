#pragma once

#include <QString>

// Where a message for the user goes (a toast in the application). The
// controllers speak to the one their services carry; the layers below the
// UI (the service client, the data tasks) to the process-wide one, which the
// shell sets at start and tests replace with a recording one.
class Notifier
{
public:
    virtual ~Notifier() = default;
    virtual void toast(const QString &text) = 0;
    // The text of a translation key in the language in effect.
    void toastKey(const QString &key);

    // The process-wide notifier; null until one is set.
    static Notifier *shared();
    // Sets it (null clears it); the caller keeps ownership and clears it
    // before the notifier goes.
    static void setShared(Notifier *notifier);
    // Hands the text to the process-wide notifier; dropped when there is none
    // or the text is blank.
    static void post(const QString &text);
};

// Sets a process-wide notifier for as long as the scope lasts, then puts
// back the one before.
class SharedNotifierScope
{
public:
    explicit SharedNotifierScope(Notifier *notifier)
        : m_previous(Notifier::shared())
    {
        Notifier::setShared(notifier);
    }
    ~SharedNotifierScope() { Notifier::setShared(m_previous); }
    SharedNotifierScope(const SharedNotifierScope &) = delete;
    SharedNotifierScope &operator=(const SharedNotifierScope &) = delete;

private:
    Notifier *m_previous;
};
