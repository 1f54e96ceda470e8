/*
 * Runs the lock form: amount, period, unlock price, fee and balance, up to sending the lock. The
 * fee and the typed amount live in m_fee and m_amount, whose signals are passed on as this
 * controller's property changes. onInit reads fee and balance; confirmAction checks the form
 * against the balance rows kept from the last answer, and submitAction repeats that check before
 * it sends the action down the governance road. Afterwards the lock lists open and both values are
 * read again.
 */
#include "pages/lock_position/lock_position_controller.h"

#include "app/global_data_sp.h"
#include "app/notifier.h"
#include "core/async.h"
#include "net/apis.h"
#include "pages/lock_position/free_lock.h"
#include "screens/navigator.h"
#include "state/global_lists.h"
#include "state/session.h"
#include "state/wallet_balances.h"
#include "transfer/governance_action.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// The whole number a period's or price's text begins with, in every language.
std::optional<int> leadingNumber(const QString &text)
{
    // Digits count only at the start: "30 days" gives 30, "about 30" nothing. A number too large
    // for int matches, but toInt fails and the result is unset as well.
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
    , m_fee(new FeeQuote(this))
    , m_amount(new AmountInput(this))
{
    // Each signal belongs to one property computed from the fee. A new fee-based property needs
    // its signal here, or its bindings keep the old value.
    for (auto signal : {&LockPositionController::gasAmountChanged, &LockPositionController::gasTextChanged,
                        &LockPositionController::gasAmountTextChanged, &LockPositionController::gasPriceTextChanged,
                        &LockPositionController::feeFiatTextChanged})
        connect(m_fee, &FeeQuote::unitsChanged, this, signal);
    connect(m_fee, &FeeQuote::loadedChanged, this, &LockPositionController::isGasLoadedChanged);
    // feeFiatText switches its source on isLoaded, so it must follow this signal besides
    // unitsChanged.
    connect(m_fee, &FeeQuote::loadedChanged, this, &LockPositionController::feeFiatTextChanged);
    for (auto signal : {&LockPositionController::amountTextChanged, &LockPositionController::amountErrorKeyChanged,
                        &LockPositionController::sheetAmountTextChanged})
        connect(m_amount, &AmountInput::textChanged, this, signal);
    connect(m_amount, &AmountInput::replaced, this, &LockPositionController::amountReplaced);
}

void LockPositionController::onInit()
{
    // The context text contains the wallet address, so it changes along with the wallet.
    for (auto signal : {&LockPositionController::walletAddressChanged, &LockPositionController::displayContextChanged})
        connect(services().session, &Session::walletChanged, this, signal);
    for (auto signal : {&LockPositionController::currencySymbolChanged, &LockPositionController::feeFiatTextChanged,
                        &LockPositionController::gasPriceTextChanged})
        connect(services().session, &Session::currencyChanged, this, signal);
    getFee();
    getUsedTokenBalance();
}

QString LockPositionController::walletAddress() const { return services().session->walletAddress(); }

QString LockPositionController::gasText() const { return TypedAmount::coinText(m_fee->coins(), 9) + u" TOVC"_s; }

QString LockPositionController::gasAmountText() const { return m_fee->unitsText() + u" TOVC"_s; }

QString LockPositionController::gasPriceText() const
{
    if (!m_fee->isKnown())
        return u"0.0"_s;
    const double rate = GlobalDataSp::getCurrencySelect().currencyRate;
    // A rate that is not above 0 counts as 1: a fee of 0.5 gives 3.5 at rate 7 and 0.5 at rate 0.
    // The double serves display; the action takes the fee in units.
    return GlobalLists::getGasPriceValue(gasAmount() * (rate > 0 ? rate : 1.0));
}

QString LockPositionController::feeFiatText() const
{
    // With no fee and no currency symbol set, this reads "$ 0.0".
    return m_fee->isLoaded() ? m_fee->fiatText() : currencySymbol() + u' ' + gasPriceText();
}

QString LockPositionController::currencySymbol() const
{
    const QString symbol = GlobalDataSp::getCurrencySelect().currencySymbol;
    return symbol.isEmpty() ? u"$"_s : symbol;
}

QStringList LockPositionController::periodKeys()
{
    QStringList keys;
    // Yields unlock_period_item1 to unlock_period_item7, numbered from 1.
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

// A failed fee keeps the placeholder; the client has told a transport failure.
void LockPositionController::getFee() { m_fee->reload(FreeLock::kInstance); }

void LockPositionController::getUsedTokenBalance()
{
    if (m_isBalanceLoaded) {
        m_isBalanceLoaded = false;
        emit isBalanceLoadedChanged();
    }
    const Ticket ticket = takeTicket(1);
    Async::on(this, WalletBalances::of(services().session->wallet(), FreeLock::kInstance))
        .then([this, ticket](const NetResult<GetUsedTokenBalanceDetailEntity> &answer) {
            if (!ticket.isCurrent())
                return;
            // A failed or unknown answer clears the rows, so confirmAction skips its balance check
            // until a later read succeeds. The balance line keeps its last text.
            m_rows = answer.ok() && answer.value().isKnown() ? std::optional(*answer.value().data) : std::nullopt;
            showBalanceOf(m_rows.value_or(BalanceRule::Rows()));
            // Means that the read has finished, not that it succeeded.
            m_isBalanceLoaded = true;
            emit isBalanceLoadedChanged();
        });
}

// The last TOVC row of an answer sets the balance line; none leaves it.
void LockPositionController::showBalanceOf(const BalanceRule::Rows &rows)
{
    const auto text = BalanceRule::balanceText(rows, nativeRow());
    if (!text || *text == m_balanceText)
        return;
    m_balanceText = *text;
    emit balanceTextChanged();
}

void LockPositionController::setAmount(const QString &typed) { m_amount->take(typed); }

void LockPositionController::changeDay(const QString &text)
{
    // A text without a leading number, or with the number already chosen, changes nothing and
    // emits nothing. "90 days" after the initial 30 sets 90 and refreshes the context text, which
    // carries the days.
    if (const auto days = leadingNumber(text); days && *days != m_lockDay) {
        m_lockDay = *days;
        emit selectedLockDayChanged();
        emit displayContextChanged();
    }
}

void LockPositionController::changeUsd(const QString &text)
{
    // Works like changeDay: choosing 20 again while 20 is set emits nothing.
    if (const auto price = leadingNumber(text); price && *price != m_unlockPrice) {
        m_unlockPrice = *price;
        emit selectedUnlockPriceChanged();
        emit displayContextChanged();
    }
}

QString LockPositionController::sheetAmountText() const
{
    return m_amount->value().detailText() + u" TOVC"_s;
}

QString LockPositionController::displayContext() const
{
    return FreeLock::lockContextText(walletAddress(), m_lockDay, m_unlockPrice);
}

bool LockPositionController::confirmAction()
{
    // Not above 0 in base units: 0.0000000001 would lock nothing. The
    // toast gives the reason the field gives; the hint when nothing was typed.
    if (!m_amount->isSendable()) {
        services().notifier->toastKey(m_amount->isEmpty() ? u"lock_position_amount_hint"_s : m_amount->reasonKey());
        return false;
    }
    // What the balance the form shows cannot cover is said before the
    // sheet and the password; the road checks fresh balances again.
    if (m_rows) {
        // Built just for its balance rule and then dropped, so this check uses the same rule as
        // the action that is sent. Reading coins() without a test relies on the isSendable check
        // above.
        const GovernanceAction action = FreeLock::lock(walletAddress(), *m_amount->value().coins(), m_lockDay,
                                                       m_unlockPrice, m_fee->units());
        // An unknown fee is passed as unset rather than as 0, so the rule can tell the two apart.
        const auto fee = m_fee->isKnown() ? std::optional(m_fee->coins()) : std::nullopt;
        if (const auto refusal = action.balances.refusal(*m_rows, fee)) {
            services().notifier->toastKey(refusal->key);
            return false;
        }
    }
    // Also reached when no balance rows are kept; the amount check alone has then passed.
    return true;
}

void LockPositionController::submitAction()
{
    // Asked again because the amount or the kept balance may have changed since the sheet opened.
    // It also guarantees the coins value read below.
    if (!confirmAction())
        return;
    GovernanceAction action = FreeLock::lock(walletAddress(), *m_amount->value().coins(), m_lockDay, m_unlockPrice,
                                             m_fee->units());
    if (!m_fee->isLoaded())
        action.gas.reset();   // refused before the gate: the fee never came
    // Fee and balance are read now and, through openLockHistory, once more when the lists close; a
    // later balance read drops the answer of an earlier one.
    action.followUp = [this] {
        openLockHistory();
        getFee();
        getUsedTokenBalance();
    };
    // Only the balance line is updated from the outcome. The rows confirmAction checks still come
    // from getUsedTokenBalance. An outcome without balances leaves the line as it is.
    Async::on(this, GovernanceRoad::travel(*this, action, services().session->wallet()))
        .then([this](const TransactionOutcome &outcome) {
            // The balance line follows the fresh TOVC row the road read.
            showBalanceOf(outcome.balances.value_or(BalanceRule::Rows()));
        });
}

void LockPositionController::lockupListAction() { openLockHistory(); }

// An unlock there hands TOVC back: the form reads fee and balance again
// when the lists close.
void LockPositionController::openLockHistory()
{
    // The callback ignores the result, so both values are read again even when nothing was
    // unlocked.
    services().navigator->open(u"/lockHistory"_s, {}, this, [this](const QVariant &) {
        getFee();
        getUsedTokenBalance();
    });
}
