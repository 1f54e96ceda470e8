#pragma once

#include "core/decimal.h"
#include "pages/node/node_vote.h"
#include "pages/node/vote_cache.h"
#include "screens/page_controller.h"
#include "transfer/amount_input.h"
#include "transfer/fee_quote.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class SettledReload;

// "/nodeVoting": the current wallet's vote for a super-node candidate with
// TOVC, DRAV or SOVA. The form shows the coin's balance on the vote
// instance, the coin's candidates and maximum (from the vote cache while
// they are young), DRAV's expected capacity and the time left until the
// vote check; submit checks the votes, asks the server whether the wallet
// may vote and sends the vote down the governance road. The balance is
// read again whenever the form shows again and once the watch on its vote
// has ended (settled, or given up while the explorer lags).
// Every load takes a ticket, so answers for a coin chosen before are dropped.
class WalletEcologyNodeVoteController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QStringList coinList READ coinList CONSTANT)
    Q_PROPERTY(QString selectedCoin READ selectedCoin NOTIFY selectedCoinChanged)
    Q_PROPERTY(QString coinIcon READ coinIcon NOTIFY coinIconChanged)
    Q_PROPERTY(QStringList candidateLabels READ candidateLabels NOTIFY candidateLabelsChanged)
    Q_PROPERTY(QStringList candidateAddresses READ candidateAddresses NOTIFY candidateAddressesChanged)
    // The chosen candidate's address; empty while none is chosen.
    Q_PROPERTY(QString selectedCandidate READ selectedCandidate NOTIFY selectedCandidateChanged)
    Q_PROPERTY(bool isCandidatesLoaded READ isCandidatesLoaded NOTIFY isCandidatesLoadedChanged)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY balanceTextChanged)
    Q_PROPERTY(bool isBalanceLoaded READ isBalanceLoaded NOTIFY isBalanceLoadedChanged)
    Q_PROPERTY(double gasCoins READ gasCoins NOTIFY gasCoinsChanged)
    Q_PROPERTY(QString maxVotesText READ maxVotesText NOTIFY maxVotesTextChanged)
    Q_PROPERTY(bool isMaxVotesLoaded READ isMaxVotesLoaded NOTIFY isMaxVotesLoadedChanged)
    // DRAV's expected capacity with its coin ("12.3456 DRAV", or "--"); empty: none shown.
    Q_PROPERTY(QString capacityText READ capacityText NOTIFY capacityTextChanged)
    Q_PROPERTY(QString checkTimeText READ checkTimeText NOTIFY checkTimeTextChanged)
    Q_PROPERTY(bool isCheckTimeLoaded READ isCheckTimeLoaded NOTIFY isCheckTimeLoadedChanged)
    Q_PROPERTY(QString amountText READ amountText NOTIFY amountTextChanged)
    Q_PROPERTY(bool isSubmitBtnValid READ isSubmitBtnValid NOTIFY isSubmitBtnValidChanged)

public:
    explicit WalletEcologyNodeVoteController(QObject *parent = nullptr);

    static QStringList coinList() { return NodeVote::coins(); }
    QString selectedCoin() const { return m_coin; }
    QString coinIcon() const { return NodeVote::iconOf(m_coin); }
    QStringList candidateLabels() const { return m_candidateLabels; }
    QStringList candidateAddresses() const { return m_candidateAddresses; }
    QString selectedCandidate() const { return m_candidate; }
    bool isCandidatesLoaded() const { return m_isCandidatesLoaded; }
    std::optional<Decimal> coinBalance() const { return m_balance; }
    QString balanceText() const;
    bool isBalanceLoaded() const { return m_isBalanceLoaded; }
    qint64 gasRaw() const { return m_fee->units(); }
    double gasCoins() const { return m_fee->coins().toDouble(); }
    FeeQuote *fee() const { return m_fee; }
    qint64 maxVotes() const { return m_maxVotes; }
    QString maxVotesText() const { return QString::number(m_maxVotes); }
    bool isMaxVotesLoaded() const { return m_isMaxVotesLoaded; }
    QString expectedCapacity() const { return m_capacity; }
    QString capacityText() const;
    QString checkTimeText() const { return m_checkTimeText; }
    bool isCheckTimeLoaded() const { return m_isCheckTimeLoaded; }
    bool isGasLoaded() const { return m_fee->isKnown(); }
    QString amountText() const { return m_amount->text(); }
    bool isSubmitBtnValid() const { return m_isSubmitBtnValid; }
    // The chosen coin's instance and token, from the instance cache.
    std::optional<qint64> voteInstanceId() const;
    std::optional<qint64> voteTokenId() const;

    // The coin menu's row.
    Q_INVOKABLE void updateInstance(int index);
    // The candidate menu's row; an empty row changes nothing.
    Q_INVOKABLE void updateNodeAddress(int index);
    // Keeps what an amount field keeps of the typed text; the field is told
    // when that differs from what was typed.
    Q_INVOKABLE void setAmount(const QString &typed);
    Q_INVOKABLE void submitAction();
    Q_INVOKABLE void voteListAction();
    Q_INVOKABLE void applyCandidateAction();

    // The loads of the form, each for the coin chosen when it starts.
    void getCandidateNodeAddressList();
    void getMaxVoteAmount();
    void getInstanceBalance();
    void getVoteGas();
    void getVoteCheckInSecond();
    // What the form does with the candidates the service gave for the
    // coin (the chosen one): keeps them in the cache and offers them.
    void takeCandidates(const QString &coin, VoteCache::Source source, const QList<NodeVote::Candidate> &candidates);

signals:
    void selectedCoinChanged();
    void coinIconChanged();
    void candidateLabelsChanged();
    void candidateAddressesChanged();
    void selectedCandidateChanged();
    void isCandidatesLoadedChanged();
    void balanceTextChanged();
    void isBalanceLoadedChanged();
    void gasCoinsChanged();
    void maxVotesTextChanged();
    void isMaxVotesLoadedChanged();
    void capacityTextChanged();
    void checkTimeTextChanged();
    void isCheckTimeLoadedChanged();
    void amountTextChanged();
    void isSubmitBtnValidChanged();
    void amountReplaced(const QString &text);

protected:
    void onInit() override;

private:
    // Ticket lanes: one per kind of load.
    enum Lane { Candidates, Maximum, Capacity, Balance, CheckTime };

    struct CoinInstance
    {
        qint64 instanceId = 0;
        qint64 tokenId = 0;
    };
    std::optional<CoinInstance> instanceOf(const QString &coin) const;
    qint64 nowMs() const;
    void loadCoin();
    void showCandidates(const QList<NodeVote::Candidate> &candidates);
    void showMaximum(qint64 maxVotes);
    void updateExpectedCapacity();
    void updateSubmitBtnValid();
    void vote();
    // The balance of the chosen coin and the fee, read again: the form shows
    // again, or the watch on its vote has ended.
    void reloadBalance();

    QString m_coin;
    QStringList m_candidateLabels{QString()};
    QStringList m_candidateAddresses{QString()};
    QString m_candidate;
    bool m_isCandidatesLoaded = true;
    std::optional<Decimal> m_balance = Decimal(0);   // nothing when unreadable
    bool m_isBalanceLoaded = false;
    FeeQuote *m_fee;
    qint64 m_maxVotes = 0;
    bool m_isMaxVotesLoaded = true;
    QString m_capacity;
    QString m_checkTimeText = QStringLiteral("-");
    bool m_isCheckTimeLoaded = false;
    AmountInput *m_amount;
    bool m_isSubmitBtnValid = false;
    SettledReload *m_settled = nullptr;
};
