/*
 * Keeps one static map from event to listener entries and delivers a payload by walking a copy of
 * the event's list. An entry holds its context weakly, so it goes dead the moment the context is
 * destroyed, and is erased later, at the next registration or after a delivery. There is no lock,
 * so the calls must stay on one thread.
 */
#include "app/notice_util.h"

#include <QDebug>

#include <algorithm>

std::map<EnumNoticeEventType, std::vector<NoticeUtil::Entry>> &NoticeUtil::events()
{
    static std::map<EnumNoticeEventType, std::vector<Entry>> map;
    return map;
}

void NoticeUtil::addListener(EnumNoticeEventType event, const QObject *context, Listener listener)
{
    // A null context could not be told from a destroyed one, so its entry would count as dead from
    // the start.
    if (!context || !listener) {
        qWarning().noquote() << "notice listener without a context is ignored:" << toString(event);
        return;
    }
    auto &list = events()[event];
    dropDeadListeners(list);
    list.push_back({QPointer<const QObject>(context), std::move(listener)});
}

void NoticeUtil::send(EnumNoticeEventType event, const QVariant &payload)
{
    auto it = events().find(event);
    if (it == events().end())
        return;
    // Work on a copy: a listener may close a controller (and so drop its
    // entries) while the walk is under way.
    std::vector<Entry> snapshot = it->second;
    // The context is tested right before each call, since an earlier listener may have destroyed
    // it. A listener added during the walk waits for the next send().
    for (const Entry &entry : snapshot) {
        if (!entry.context)
            continue;
        try {
            entry.listener(payload);
        } catch (const std::exception &e) {
            qDebug().noquote() << "notice listener failed on" << toString(event) << e.what();
        } catch (...) {
            qDebug().noquote() << "notice listener failed on" << toString(event);
        }
    }
    // Looked up again, because a listener may have removed the event's list and left the first
    // iterator dangling.
    auto current = events().find(event);
    if (current != events().end())
        dropDeadListeners(current->second);
}

void NoticeUtil::dropDeadListeners(std::vector<Entry> &list)
{
    std::erase_if(list, [](const Entry &e) { return e.context.isNull(); });
}

void NoticeUtil::removeListenerByEvent(EnumNoticeEventType event)
{
    events().erase(event);
}

int NoticeUtil::listenerCount(EnumNoticeEventType event)
{
    auto it = events().find(event);
    if (it == events().end())
        return 0;
    // Dead entries that are not yet erased are left out of the count.
    return int(std::count_if(it->second.begin(), it->second.end(),
                             [](const Entry &e) { return !e.context.isNull(); }));
}

QString NoticeUtil::toString(EnumNoticeEventType event)
{
    switch (event) {
    case EnumNoticeEventType::walletPageShow: return QStringLiteral("EnumNoticeEventType.walletPageShow");
    case EnumNoticeEventType::refreshTransListAfterSend: return QStringLiteral("EnumNoticeEventType.refreshTransListAfterSend");
    case EnumNoticeEventType::queryWalletName: return QStringLiteral("EnumNoticeEventType.queryWalletName");
    case EnumNoticeEventType::walletSelectRefresh: return QStringLiteral("EnumNoticeEventType.walletSelectRefresh");
    case EnumNoticeEventType::walletSelectWebView: return QStringLiteral("EnumNoticeEventType.walletSelectWebView");
    case EnumNoticeEventType::networkListChanged: return QStringLiteral("EnumNoticeEventType.networkListChanged");
    }
    return {};
}
