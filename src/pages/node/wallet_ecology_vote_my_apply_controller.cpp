#include "pages/node/wallet_ecology_vote_my_apply_controller.h"

#include "app/notifier.h"
#include "app/translator.h"
#include "core/async.h"
#include "net/apis.h"
#include "ui/common_utils.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcCandidacy, "corvid.node.candidacy")

namespace {

// The rows whose value a tap copies: the candidate address and the hash.
constexpr int kCopiedRows = 2;

// Base units as whole coins with exactly nine decimals, in integers: no
// binary rounding on the way.
QString coinsOf(qint64 units)
{
    constexpr quint64 kUnitsPerCoin = 1000000000;
    const quint64 magnitude = units < 0 ? 0 - quint64(units) : quint64(units);
    return (units < 0 ? u"-"_s : QString()) + QString::number(magnitude / kUnitsPerCoin) + u'.'
           + u"%1"_s.arg(magnitude % kUnitsPerCoin, 9, 10, QLatin1Char('0'));
}

}

WalletEcologyVoteMyApplyController::WalletEcologyVoteMyApplyController(QObject *parent)
    : PageController(parent)
    , m_rows(this)
{
}

void WalletEcologyVoteMyApplyController::onInit()
{
    Async::on(this, Apis::getAccountSuperNodeCandidate()).then([this](const NetResult<std::optional<Json>> &answer) {
        if (answer.ok() && answer.value()) {
            try {
                m_rows.setRecords(rowsOf(MyCandidateVoteEntity::fromJson(*answer.value())));
            } catch (const JsonTypeError &error) {
                // Nothing half-shown: the list stays empty and says why.
                qCWarning(lcCandidacy).noquote() << "candidacy unreadable:" << error.what();
                services().notifier->toastKey(u"service_connection_error"_s);
            }
        }
        m_loaded = true;
        emit loadedChanged();
    });
}

QList<VoteListItem> WalletEcologyVoteMyApplyController::rowsOf(const MyCandidateVoteEntity &candidacy) const
{
    const auto text = [this](const QString &key) { return services().translator->translate(key); };
    return {{text(u"candidate_address"_s), candidacy.candidateAddress.value_or(QString())},
            {text(u"apply_hash"_s), candidacy.fromTx.value_or(QString())},
            {text(u"pledge_amount"_s), coinsOf(candidacy.pledgeAmount.value_or(0))},
            {text(u"submit_private_key"_s), text(candidacy.submitPrivateKey.value_or(false) ? u"yes_hint"_s : u"no"_s)}};
}

void WalletEcologyVoteMyApplyController::copyValue(int row) const
{
    // An empty value is not copied: the clipboard keeps what it held.
    if (row >= 0 && row < kCopiedRows && row < m_rows.count() && !m_rows.at(row).value.isEmpty())
        CommonUtils::copy(m_rows.at(row).value);
}
