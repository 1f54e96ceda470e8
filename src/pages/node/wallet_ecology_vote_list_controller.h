#pragma once

#include "net/models/all_vote_list_entity.h"
#include "net/net_result.h"
#include "pages/node/vote_list_item.h"
#include "screens/page_controller.h"
#include "state/record_list_model.h"

#include <QAbstractItemModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// "/voteHistory": the current wallet's own super-node vote, every vote on
// the chain a page at a time, and the totals per coin voted with, in three
// tabs. The own vote offers its cancellation once the chain has reached
// its unlock height: the chain's height is read again, then the password
// gate and the cancel go down the governance road.
class WalletEcologyVoteListController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QStringList tabTitles READ tabTitles CONSTANT)
    Q_PROPERTY(int selectIndex READ selectIndex NOTIFY selectIndexChanged)
    Q_PROPERTY(QAbstractItemModel *myVoteList READ myVoteModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *allVoteList READ allVoteModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *voteStatisticsList READ statisticsModel CONSTANT)
    Q_PROPERTY(bool allVoteNoMore READ allVoteNoMore NOTIFY allVoteNoMoreChanged)
    Q_PROPERTY(bool lockTimeLoaded READ lockTimeLoaded NOTIFY lockTimeLoadedChanged)
    // The pull-down indicators of the three tabs: on until their load ends.
    Q_PROPERTY(bool myVoteRefreshing READ myVoteRefreshing NOTIFY refreshingChanged)
    Q_PROPERTY(bool allVoteRefreshing READ allVoteRefreshing NOTIFY refreshingChanged)
    Q_PROPERTY(bool statisticsRefreshing READ statisticsRefreshing NOTIFY refreshingChanged)
    Q_PROPERTY(double gasCoins READ gasCoins NOTIFY gasChanged)

public:
    enum Tab { MyVote = 0, AllVotes = 1, Statistics = 2 };
    Q_ENUM(Tab)

    // A page of all votes that has this many rows may have a next one.
    static constexpr int kFullPage = 20;

    explicit WalletEcologyVoteListController(QObject *parent = nullptr);

    static QStringList tabTitles();
    int selectIndex() const { return m_selectIndex; }
    RecordListModel<VoteListItem> &myVoteRows() { return m_myVote; }
    RecordListModel<AllVoteListEntity::DataList> &allVoteRows() { return m_allVotes; }
    RecordListModel<VoteListItem> &statisticsRows() { return m_statistics; }
    QAbstractItemModel *myVoteModel() { return &m_myVote; }
    QAbstractItemModel *allVoteModel() { return &m_allVotes; }
    QAbstractItemModel *statisticsModel() { return &m_statistics; }
    bool allVoteNoMore() const { return m_allVoteNoMore; }
    bool lockTimeLoaded() const { return m_lockTimeLoaded; }
    bool myVoteRefreshing() const { return m_refreshing[MyVote]; }
    bool allVoteRefreshing() const { return m_refreshing[AllVotes]; }
    bool statisticsRefreshing() const { return m_refreshing[Statistics]; }
    double gasCoins() const { return m_gasCoins; }
    qint64 pageNum() const { return m_pageNum; }
    qint64 lastBlockHeight() const { return m_lastBlockHeight; }
    qint64 gasRaw() const { return m_gasRaw; }

    // The loads; a newer load of a tab drops the answer of the one before.
    Q_INVOKABLE void getMyAccountVote();
    Q_INVOKABLE void getAllTotalVote();
    Q_INVOKABLE void onLoadAllTotalVote();
    Q_INVOKABLE void getVoteStatisticsList();
    // A tapped tab: it loads again.
    Q_INVOKABLE void updateSelectIndex(int index);

    // A tap on the own vote's action: a vote without a code is refused here;
    // otherwise the page asks the user to confirm (cancelConfirmRequested).
    Q_INVOKABLE void requestCancel(int row);
    // After the confirmation: the chain's height again; a vote still locked
    // is told how long to wait, else the gate and the cancel follow.
    Q_INVOKABLE void cancelVoteAction(int row);

signals:
    void selectIndexChanged();
    void allVoteNoMoreChanged();
    void lockTimeLoadedChanged();
    void refreshingChanged();
    void gasChanged();
    void cancelConfirmRequested(int row);

protected:
    void onInit() override;

private:
    void readUnlockTime(const Ticket &ticket, qint64 unlockHeight);
    void applyAllVotes(const AllVoteListEntity &page, bool replace);
    void setLockTimeLoaded(bool loaded);
    void setRefreshing(Tab tab, bool refreshing);
    void setAllVoteNoMore(bool noMore);
    void cancelVote(const QString &voteCode);
    // An answer that does not read as its record (no error: it came, but
    // its record did not read) is told as a failed request.
    void tellUnreadable(const std::optional<NetError> &error = std::nullopt);
    // The symbol of the cached instance, or "- -".
    QString instanceSymbol(qint64 instanceId) const;

    int m_selectIndex = 0;
    bool m_refreshing[3] = {true, true, true};
    RecordListModel<VoteListItem> m_myVote;
    RecordListModel<AllVoteListEntity::DataList> m_allVotes;
    RecordListModel<VoteListItem> m_statistics;
    qint64 m_pageNum = 1;
    bool m_allVoteNoMore = false;
    bool m_allVoteFirstPageOut = false;
    bool m_lockTimeLoaded = false;
    qint64 m_lastBlockHeight = 0;
    qint64 m_txInstanceId = 0;
    qint64 m_txTokenId = 0;
    qint64 m_gasRaw = 0;
    double m_gasCoins = 0.0;
};
