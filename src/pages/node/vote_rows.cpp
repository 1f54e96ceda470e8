/*
 * Turns the service's vote records into display rows and cards, with a fixed text wherever a value
 * is absent. The own vote is a list whose positions follow MyVoteRow; myVote() fills it,
 * myVoteView() decides from a row's title how it may be used, and voteCode() reads the code back
 * from it. Totals stay exact decimals until shareText() rounds each share.
 */
#include "pages/node/vote_rows.h"

#include "core/core_error.h"

using namespace Qt::StringLiterals;

namespace VoteRows {

namespace {

constexpr qint64 kUnitsPerCoin = 1000000000;

// Keys of the own vote's rows, in their order.
const QStringList &myVoteTitles()
{
    // The order must match MyVoteRow and the values in myVote(), because rows are paired by index
    // and myVoteView() finds a row's index through its title.
    static const QStringList titles{u"vote_code"_s,          u"vote_instance"_s,
                                    u"vote_hash"_s,          u"vote_wallet_address"_s,
                                    u"beneficiary_wallet_address"_s, u"super_node"_s,
                                    u"voting_quantity"_s,    u"unlock_height"_s,
                                    u"votes_lock_time"_s,    u"operate"_s};
    return titles;
}

// A total as the service sent it, exactly; an absent or unreadable one counts 0.
Decimal totalOf(std::optional<double> value)
{
    if (!value)
        return Decimal(0);
    try {
        return Decimal::fromDouble(*value);
    } catch (const CoreError &) {
        return Decimal(0);   // not finite
    }
}

}

// Blank text counts as absent, but text that is shown keeps its outer spaces.
QString textOrAbsent(const std::optional<QString> &text)
{
    return text && !text->trimmed().isEmpty() ? *text : kAbsent;
}

QString heightOrAbsent(std::optional<qint64> height) { return height ? QString::number(*height) : kAbsent; }

// Integer division drops the fraction: 1999999999 units read "1".
QString wholeCoins(std::optional<qint64> units) { return QString::number(units.value_or(0) / kUnitsPerCoin); }

QList<VoteListItem> myVote(const MyVoteListEntity &vote, const QString &symbol, const QString &cancelText)
{
    // One value for each title, in the same order; a missing entry would put later values under
    // the wrong label or run past the end of the list.
    const QStringList values{textOrAbsent(vote.hash),
                             symbol,
                             textOrAbsent(vote.voteTx),
                             textOrAbsent(vote.voteAddress),
                             textOrAbsent(vote.beneficiaryAddress),
                             textOrAbsent(vote.nominateAddress),
                             wholeCoins(vote.amount),
                             heightOrAbsent(vote.unlockHeight),
                             u"-"_s,
                             cancelText};
    QList<VoteListItem> rows;
    // The vote's unlock height is copied into each row, so a caller can take it from whichever row
    // was tapped.
    for (int i = 0; i < MyVoteRowCount; ++i)
        rows << VoteListItem{myVoteTitles().at(i), values.at(i), vote.unlockHeight.value_or(0)};
    return rows;
}

VoteRowView myVoteView(const VoteListItem &item, bool lockTimeLoaded)
{
    // An unknown title gives -1, which is neither waiting nor the action.
    const int index = int(myVoteTitles().indexOf(item.title));
    // The last three rows wait for the unlock time; the instance, the
    // amount and the time are not worth copying.
    const bool waiting = !lockTimeLoaded && index >= UnlockHeight;
    const bool copyable = !waiting && index != Instance && index != Amount && index != UnlockTime
                          && index != Operate && item.value != kAbsent;
    return {item.title, item.value, item.share, copyable, index == Operate && !waiting, waiting};
}

std::optional<QString> voteCode(const QList<VoteListItem> &rows)
{
    // The size check comes first, so an empty list is never indexed.
    if (rows.size() <= Code || rows.at(Code).value == kAbsent)
        return std::nullopt;
    return rows.at(Code).value;
}

QString shareText(const Decimal &part, const Decimal &whole)
{
    if (whole <= Decimal(0) || part.isNegative())
        return u"--"_s;
    // Both at one scale, then hundredths of a percent, rounded half up once.
    const int scale = std::max(part.scale(), whole.scale());
    // Shifting both by the larger scale makes them whole numbers without changing their ratio: 1.5
    // and 4.25 become 150 and 425.
    const BigInteger p = part.movePoint(scale).integerPart();
    const BigInteger w = whole.movePoint(scale).integerPart();
    // Adding half the divisor before the division rounds half up. For 5 of 9: (5 * 20000 + 9) / 18
    // gives 5556, shown as "55.56%".
    const BigInteger hundredths = (p * BigInteger(20000) + w).quotient(w * BigInteger(2));
    // Three digits leave one before the point: 5 hundredths become "005" and read "0.05%".
    const QString digits = hundredths.toString().rightJustified(3, u'0');
    return digits.left(digits.size() - 2) + u"."_s + digits.right(2) + u"%"_s;
}

QList<VoteListItem> statistics(const VoteAmountTotalEntity &totals)
{
    const QList<std::pair<QString, Decimal>> coins{{u"tovc_vote_count"_s, totalOf(totals.tovcVoteAmountTotal)},
                                                   {u"drav_vote_count"_s, totalOf(totals.dravVoteAmountTotal)},
                                                   {u"sova_vote_count"_s, totalOf(totals.sovaVoteAmountTotal)}};
    // The sum must be complete before the first share is worked out. Shares are rounded singly, so
    // three equal totals read "33.33%" each and add up to 99.99.
    Decimal whole(0);
    for (const auto &coin : coins)
        whole = whole + coin.second;
    QList<VoteListItem> rows;
    // The shown number loses its fraction, while the share is taken from the full total.
    for (const auto &[title, total] : coins)
        rows << VoteListItem{title, total.integerPart().toString(), 0, shareText(total, whole)};
    return rows;
}

QList<VoteListItem> statisticsPlaceholder() { return {VoteListItem{u"vote_total"_s, u"0"_s, 0}}; }

VoteRowView statisticsView(const VoteListItem &item) { return {item.title, item.value, item.share}; }

}

VoteCardView VoteCardView::of(const AllVoteListEntity::DataList &vote)
{
    using namespace VoteRows;
    // The values fill VoteCardView by position, so their order must follow its fields.
    return {textOrAbsent(vote.hash),          textOrAbsent(vote.name),
            textOrAbsent(vote.voteTx),        textOrAbsent(vote.voteAddress),
            textOrAbsent(vote.beneficiaryAddress), textOrAbsent(vote.nominateAddress),
            heightOrAbsent(vote.unlockHeight), wholeCoins(vote.amount)};
}
