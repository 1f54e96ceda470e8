/*
 * Loads three figures with three requests and publishes them in one go. A reload first clears the
 * loaded flag, while the old texts stay on show. One ticket covers the whole group, so an older
 * group that finishes late changes nothing.
 */
#include "pages/chain_homology/chain_homology_total_controller.h"

#include "core/async.h"
#include "net/apis.h"
#include "ui/common_utils.h"

ChainHomologyTotalController::ChainHomologyTotalController(QObject *parent)
    : PageController(parent)
{
}

void ChainHomologyTotalController::onInit() { getLockStat(); }

QString ChainHomologyTotalController::figureText(const Json &figure)
{
    if (figure.is_number())
        return QString::fromStdString(figure.dump());
    // The type is tested first because get_ref throws on a value that is not a string.
    if (figure.is_string() && !figure.get_ref<const std::string &>().empty())
        return QString::fromStdString(figure.get<std::string>());
    return CommonUtils::noValueText();
}

void ChainHomologyTotalController::getLockStat()
{
    assignAndNotify(m_isLoaded, false, &ChainHomologyTotalController::isLoadedChanged);
    const Ticket ticket = takeTicket();
    // Asked together; read once all three have answered.
    const QFuture<NetResult<Json>> votes = Apis::getSumVoteAmount();
    // All three requests are started before any is waited for. The chain below only waits for them
    // one after another, so the order in which they finish does not matter.
    const QFuture<NetResult<Json>> consensus = Apis::getSumConsensusAmount();
    const QFuture<NetResult<Json>> count = Apis::getCount();
    Async::on(this, votes)
        .then([consensus](const NetResult<Json> &) { return consensus; })
        .unwrap()
        .then([count](const NetResult<Json> &) { return count; })
        .unwrap()
        .then([this, ticket, votes, consensus, count](const NetResult<Json> &) {
            // All three futures have finished by now, so result() does not block. One failed
            // answer is enough to leave every figure unchanged.
            if (!ticket.isCurrent() || !votes.result().ok() || !consensus.result().ok() || !count.result().ok())
                return;   // the placeholders stay; the client has told a transport failure
            using Self = ChainHomologyTotalController;
            assignAndNotify(m_voteTotalText, figureText(votes.result().value()), &Self::voteTotalTextChanged);
            assignAndNotify(m_consensusTotalText, figureText(consensus.result().value()),
                            &Self::consensusTotalTextChanged);
            assignAndNotify(m_memberCountText, figureText(count.result().value()), &Self::memberCountTextChanged);
            assignAndNotify(m_isLoaded, true, &Self::isLoadedChanged);
        });
}
