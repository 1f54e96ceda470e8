#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <vector>

// The events screens and data operations announce to each other.
enum class EnumNoticeEventType {
    walletPageShow,
    refreshTransListAfterSend,
    queryWalletName,
    walletSelectRefresh,
    walletSelectWebView,
    networkListChanged,   // a network was stored, changed or deleted
};

// In-process notice bus: synchronous delivery on the UI thread, in
// registration order. Every listener is tied to a context object and is
// dropped when that object is destroyed, so a closed controller is never
// called.
class NoticeUtil
{
public:
    using Listener = std::function<void(const QVariant &payload)>;

    // Appends the listener to the event's list; the same function may be
    // registered twice and is then called twice.
    static void addListener(EnumNoticeEventType event, const QObject *context, Listener listener);
    // Calls every live listener of the event in order. Whatever a listener
    // throws is caught and dropped; the next one still runs.
    static void send(EnumNoticeEventType event, const QVariant &payload = {});
    // Removes the event's whole list.
    static void removeListenerByEvent(EnumNoticeEventType event);
    static int listenerCount(EnumNoticeEventType event);

    // "EnumNoticeEventType.<name>"
    static QString toString(EnumNoticeEventType event);

private:
    struct Entry
    {
        QPointer<const QObject> context;
        Listener listener;
    };
    static std::map<EnumNoticeEventType, std::vector<Entry>> &events();
    // Forgets listeners whose context is gone.
    static void dropDeadListeners(std::vector<Entry> &list);
};
