#include "pages/lock_position/lock_position_controller.h"

#include "app/global_data_sp.h"
#include "app/notifier.h"
#include "core/async.h"
#include "net/apis.h"
#include "pages/lock_position/free_lock.h"
#include "state/global_lists.h"
#include "state/session.h"
#include "transfer/governance_action.h"
#include "ui/common_utils.h"
#include "app/double_extension.h"
#include "screens/navigator.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// The whole number a period's or price's text begins with, in every language.
std::optional<int> leadingNumber(const QString &text)
{
    static const QRegularExpression digits(u"^\\s*(\\d+)"_s);
    const auto match = digits.match(text);
    bool ok = false;
    const int number = match.hasMatch() ? match.captured(1).toInt(&ok) : 0;
    return ok ? std::optional(number) : std::nullopt;
}

BalanceRow nativeRow() { return GovernanceAction::nativeRow(); }

}

LockPositionController::LockPositionController(QObject *parent)
    : PageController(parent)
{
}

void LockPositionController::onInit()
{
    getFee();
    getUsedTokenBalance();
}

QString LockPositionController::walletAddress() const { return services().session->walletAddress(); }

QString LockPositionController::gasText() const { return CommonUtils::formatNum(9, gasAmount()) + u" TOVC"_s; }

QString LockPositionController::gasAmountText() const { return FreeLock::plainNumber(gasAmount()) + u" TOVC"_s; }

QString LockPositionController::feeFiatText() const
{
    return m_isGasLoaded ? GlobalLists::feeFiatText(gasAmount()) : currencySymbol() + u' ' + m_gasPriceText;
}

QString LockPositionController::currencySymbol() const
{
    const QString symbol = GlobalDataSp::getCurrencySelect().currencySymbol;
    return symbol.isEmpty() ? u"$"_s : symbol;
}

QStringList LockPositionController::periodKeys()
{
    QStringList keys;
    for (int i = 1; i <= 7; ++i)
        keys << u"unlock_period_item%1"_s.arg(i);
    return keys;
}

QStringList LockPositionController::priceKeys()
{
    QStringList keys;
    for (int i = 1; i <= 7; ++i)
        keys << u"unlock_price_item%1"_s.arg(i);
    return keys;
}

void LockPositionController::getFee()
{
    m_isGasLoaded = false;
    emit changed();
    const Ticket ticket = takeTicket(0);
    Async::on(this, Apis::getGas(FreeLock::kInstance)).then([this, ticket](const NetResult<qint64> &gas) {
        if (!ticket.isCurrent() || !gas.ok())
            return;   // the placeholder stays; the client has told a transport failure
        m_gasRaw = gas.value();
        const double rate = GlobalDataSp::getCurrencySelect().currencyRate;
        m_gasPriceText = GlobalLists::getGasPriceValue(gasAmount() * (rate > 0 ? rate : 1.0));
        m_isGasLoaded = true;
        emit changed();
    });
}

void LockPositionController::getUsedTokenBalance()
{
    m_isBalanceLoaded = false;
    emit changed();
    const Ticket ticket = takeTicket(1);
    Async::on(this, Apis::getUsedTokenBalanceDetail(FreeLock::kInstance, walletAddress()))
        .then([this, ticket](const NetResult<GetUsedTokenBalanceDetailEntity> &answer) {
            if (!ticket.isCurrent())
                return;
            const auto rows = answer.ok() ? answer.value().data.value_or(BalanceRule::Rows()) : BalanceRule::Rows();
            for (const auto &row : rows)
                if (nativeRow().matches(row))
                    m_balanceText = DoubleExtension::toAsset(row.tokenBalance.value_or(u"0"_s).toDouble());
            m_isBalanceLoaded = true;
            emit changed();
        });
}

void LockPositionController::setAmount(const QString &typed)
{
    const TypedAmount kept = TypedAmount::fromField(typed);
    if (kept.text() != m_amount.text()) {
        m_amount = kept;
        emit changed();
    }
    if (kept.text() != typed)
        emit amountReplaced(kept.text());
}

void LockPositionController::changeDay(const QString &text)
{
    if (const auto days = leadingNumber(text); days && *days != m_lockDay) {
        m_lockDay = *days;
        emit changed();
    }
}

void LockPositionController::changeUsd(const QString &text)
{
    if (const auto price = leadingNumber(text); price && *price != m_unlockPrice) {
        m_unlockPrice = *price;
        emit changed();
    }
}

QString LockPositionController::sheetAmountText() const
{
    return m_amount.detailText() + u" TOVC"_s;
}

QString LockPositionController::displayContext() const
{
    return FreeLock::lockContextText(walletAddress(), m_lockDay, m_unlockPrice);
}

bool LockPositionController::confirmAction()
{
    // Not above 0 in base units: 0.0000000001 would lock nothing.
    if (!m_amount.isSendable()) {
        services().notifier->toastKey(u"lock_position_amount_hint"_s);
        return false;
    }
    return true;
}

void LockPositionController::submitAction()
{
    if (!confirmAction())
        return;
    GovernanceAction action = FreeLock::lock(walletAddress(), *m_amount.coins(), m_lockDay, m_unlockPrice, m_gasRaw);
    if (!m_isGasLoaded)
        action.gas.reset();   // refused before the gate: the fee never came
    action.followUp = [this] {
        openLockHistory();
        getFee();
        getUsedTokenBalance();
    };
    Async::on(this, GovernanceRoad::travel(*this, action, services().session->wallet()))
        .then([this](const TransactionOutcome &outcome) {
            // The balance line follows the fresh TOVC row the road read.
            for (const auto &row : outcome.balances.value_or(BalanceRule::Rows()))
                if (nativeRow().matches(row)) {
                    m_balanceText = CommonUtils::formatNum(4, row.tokenBalance.value_or(u"0"_s).toDouble());
                    emit changed();
                }
        });
}

void LockPositionController::lockupListAction() { openLockHistory(); }

// An unlock there hands TOVC back: the form reads fee and balance again
// when the lists close.
void LockPositionController::openLockHistory()
{
    services().navigator->open(u"/lockHistory"_s, {}, this, [this](const QVariant &) {
        getFee();
        getUsedTokenBalance();
    });
}
