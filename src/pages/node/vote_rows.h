#pragma once

#include "core/decimal.h"
#include "net/models/all_vote_list_entity.h"
#include "net/models/my_vote_list_entity.h"
#include "net/models/vote_amount_total_entity.h"
#include "pages/node/vote_list_item.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The texts of the vote lists, made from the service's records.
namespace VoteRows {

// Stands for a text the service left out.
inline const QString kAbsent = QStringLiteral("- -");

// The own vote's rows, by their index.
enum MyVoteRow {
    Code = 0,
    Instance,
    VoteTx,
    VoteAddress,
    Beneficiary,
    SuperNode,
    Amount,
    UnlockHeight,
    UnlockTime,
    Operate,
    MyVoteRowCount
};

// The own vote's ten rows. `symbol` names the instance voted with (kAbsent
// when it is not cached); `cancelText` is the action's text. The unlock
// time reads "-" until it is worked out.
QList<VoteListItem> myVote(const MyVoteListEntity &vote, const QString &symbol, const QString &cancelText);
// How a row of the own vote is shown while the unlock time is (not) known.
VoteRowView myVoteView(const VoteListItem &item, bool lockTimeLoaded);
// The own vote's code, or nothing when the service gave none (shown as kAbsent).
std::optional<QString> voteCode(const QList<VoteListItem> &rows);

// Whole coins of an amount in base units, cut toward zero ("0" when absent).
QString wholeCoins(std::optional<qint64> units);
QString textOrAbsent(const std::optional<QString> &text);
QString heightOrAbsent(std::optional<qint64> height);

// The totals per coin voted with, each as a whole number and as its part of
// the three together, worked out exactly and rounded once, to hundredths
// of a percent; "--" when the totals add up to nothing.
QList<VoteListItem> statistics(const VoteAmountTotalEntity &totals);
// Before the totals came: one row, "Vote total" with "0".
QList<VoteListItem> statisticsPlaceholder();
VoteRowView statisticsView(const VoteListItem &item);
// The part `part` is of `whole` in percent, rounded half up to two
// decimals ("33.33%"); "--" when the whole is not above 0 or the part
// is negative.
QString shareText(const Decimal &part, const Decimal &whole);

}

// A card of the all-votes list: eight rows, absent texts as "- -".
struct VoteCardView
{
    QString hashText;
    QString nameText;
    QString voteTxText;
    QString voteAddressText;
    QString beneficiaryText;
    QString nominateText;
    QString unlockHeightText;
    QString amountText;

    static constexpr auto roles()
    {
        using R = VoteCardView;
        return std::make_tuple(field("hashText", &R::hashText), field("nameText", &R::nameText),
                               field("voteTxText", &R::voteTxText), field("voteAddressText", &R::voteAddressText),
                               field("beneficiaryText", &R::beneficiaryText), field("nominateText", &R::nominateText),
                               field("unlockHeightText", &R::unlockHeightText), field("amountText", &R::amountText));
    }

    static VoteCardView of(const AllVoteListEntity::DataList &vote);
};
