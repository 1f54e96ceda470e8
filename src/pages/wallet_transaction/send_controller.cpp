#include "pages/wallet_transaction/send_controller.h"

#include "app/double_extension.h"
#include "app/global_data_sp.h"
#include "app/global_define.h"
#include "app/notice_util.h"
#include "app/notifier.h"
#include "app/number_text.h"
#include "app/translator.h"
#include "core/async.h"
#include "core/wallet.h"
#include "core/wallet_pwd_util.h"
#include "net/apis.h"
#include "screens/navigator.h"
#include "state/global_lists.h"
#include "state/session.h"
#include "state/wallet_balances.h"
#include "store/db_util.h"
#include "transfer/chain_amount.h"
#include "transfer/outcome_presenter.h"
#include "transfer/send_amount_rules.h"
#include "transfer/transaction_road.h"
#include "ui/common_utils.h"

#include <QMetaProperty>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

void toastKey(const PageServices &services, const QString &key)
{
    services.notifier->toastKey(key);
}

}

SendController::SendController()
    : m_amount(new AmountInput(this))
    , m_fee(new FeeQuote(this))
{
    connect(m_amount, &AmountInput::replaced, this, &SendController::amountReplaced);
    // A fee being read again sends nothing until it came.
    connect(m_fee, &FeeQuote::loadedChanged, this, &SendController::checkNext);
}

SendController::~SendController() = default;

void SendController::onInit()
{
    const QVariantMap args = arguments();
    m_tokenId = args.contains(u"tokenId"_s) ? args.value(u"tokenId"_s).toLongLong() : GlobalDefine::nativeTokenId();
    m_fromWalletMainPage = args.value(u"fromWalletMainPage"_s).toBool();
    if (const QString symbol = args.value(u"symbol"_s).toString(); !symbol.isEmpty())
        m_symbol = symbol;
    for (const InstancePriceDatum &price : GlobalLists::allInstancePriceList())
        if (price.coinName == m_symbol)
            m_coinPrice = price.coinPrice.value_or(0);
    if (const QString address = args.value(u"address"_s).toString(); !address.isEmpty())
        setAddress(address);
    // A switch of wallet or instance while the page is open reloads both;
    // the tickets drop whatever the earlier load still brings.
    connect(services().session, &Session::walletChanged, this, &SendController::loadFeeAndBalance);
    connect(services().session, &Session::instanceChanged, this, &SendController::loadFeeAndBalance);
    connect(services().session, &Session::instanceChanged, this, &SendController::badgeChanged);
    connect(services().translator, &Translator::localeChanged, this, &SendController::badgeChanged);
    connect(services().session, &Session::currencyChanged, this, &SendController::checkAmount);
    loadFeeAndBalance();
}

QString SendController::badgeText(const QString &symbol, const QString &locale, const QString &label)
{
    const bool unitedStates = locale.section(u'_', 1, 1) == u"US"_s;
    return symbol + (unitedStates ? u" "_s : QString()) + label;
}

QString SendController::instanceBadge() const
{
    return badgeText(services().session->instanceSymbol(), services().translator->locale(),
                     services().translator->translate(u"instance_label"_s));
}

QString SendController::feeText() const
{
    return fee().toString();
}

Decimal SendController::fee() const
{
    return feeLoaded() ? m_fee->coins() : Decimal(0);
}

QString SendController::feeFiatText() const
{
    if (!m_fee->isKnown() || m_fee->units() <= 0)
        return u"0"_s;
    return GlobalLists::getGasPriceValue(m_fee->coins().toDouble() * GlobalDataSp::getCurrencySelect().currencyRate);
}

QString SendController::feeFiatLine() const
{
    if (!m_fee->isKnown() || m_fee->units() <= 0)
        return currencySymbol() + u' ' + feeFiatText();
    return m_fee->fiatText();
}

QString SendController::currencySymbol() const
{
    return GlobalDataSp::getCurrencySelect().currencySymbol;
}

QString SendController::currencyName() const
{
    return GlobalDataSp::getCurrencySelect().currencyName;
}

void SendController::loadFeeAndBalance()
{
    if (const auto selected = services().store->getCreateWalletSelected(); selected && !selected->isEmpty())
        m_wallet = selected->first();
    else
        m_wallet = services().session->wallet();
    // Unknown until read for this wallet and instance.
    m_balance.reset();
    m_balanceUnread = false;
    checkNext();   // another wallet may not sign
    Async::on(this, m_fee->reload(services().session->instanceId())).then([this](bool feeCame) {
        if (!feeCame || m_fee->units() <= 0) {
            // No fee, no send: "next" stays off and the balance is not
            // asked; reading again asks both.
            m_balanceUnread = true;
            checkNext();
            return;
        }
        checkAmount();   // the fee changes what the native coin can send
        loadBalance();
    });
}

void SendController::loadBalance()
{
    const Ticket ticket = takeTicket(BalanceLane);
    Async::on(this, WalletBalances::of(m_wallet, services().session->instanceId()))
        .then([this, ticket](NetResult<GetUsedTokenBalanceDetailEntity> result) {
            if (!ticket.isCurrent())
                return;
            // A failed read is no answer: the balance is unknown, as for a
            // text that is no amount. An answer without the coin's row says
            // the wallet holds none of it.
            if (!result.ok() || !result.value().isKnown()) {
                applyBalance(std::nullopt);
                return;
            }
            const auto &rows = *result.value().data;
            const auto row = std::find_if(rows.cbegin(), rows.cend(), [this](const auto &r) { return r.tokenName == m_symbol; });
            applyBalance(row == rows.cend() ? std::optional(Decimal(0)) : ChainAmount::read(row->tokenBalance));
        });
}

void SendController::applyBalance(const std::optional<Decimal> &balance)
{
    m_balance = balance;
    m_balanceUnread = !balance;
    checkAmount();
}

QString SendController::balanceText() const
{
    return m_balance ? m_balance->toString() : NumberText::noValueText();
}

SendAmountRules SendController::amountRules() const
{
    return SendAmountRules(SendAmountRules::isNativeSymbol(m_symbol), m_balance, fee());
}

void SendController::setAddress(const QString &text)
{
    m_address = text;
    checkNext();
}

void SendController::fillAddress(const QString &text)
{
    setAddress(text);
    emit addressFilled(text);
}

void SendController::setRemark(const QString &text)
{
    m_remark = text;
    checkNext();
}

void SendController::setAmount(const QString &text)
{
    m_amount->take(text);
    checkAmount();
}

// The amount's problem and its fiat value in the chosen currency.
void SendController::checkAmount()
{
    const SendAmountRules rules = amountRules();
    const auto &value = m_amount->value().coins();
    if (rules.fallsShortOfFee() || !value)
        m_amountFiat.clear();
    else
        m_amountFiat = DoubleExtension::toPrice(value->toDouble() * m_coinPrice
                                                * GlobalDataSp::getCurrencySelect().currencyRate);
    m_amountErrorKey = rules.judged(m_amount->value()).reasonKey();
    checkNext();
}

void SendController::allBtnAction()
{
    if (const auto all = amountRules().sendAll()) {
        m_amount->fill(*all);
        checkAmount();
    }
}

void SendController::scanAction()
{
    services().navigator->open(u"/scanner"_s, {}, this, [this](const QVariant &scanned) {
        if (scanned.typeId() == QMetaType::QString)
            if (const QString address = CommonUtils::addressFromScan(scanned.toString()); !address.isEmpty())
                fillAddress(address);
        loadBalance();
    });
}

void SendController::addressBookAction()
{
    services().navigator->open(u"/addressBook"_s, {}, this, [this](const QVariant &picked) {
        if (picked.typeId() == QMetaType::QString && !picked.toString().isEmpty())
            fillAddress(picked.toString());
        loadBalance();
    });
}

void SendController::checkNext()
{
    m_addressErrorKey = Wallet::addressFieldProblemKey(m_address);
    // The rules refuse an empty amount, a fee that never came and a balance
    // nobody could read, as "complete" would.
    m_nextEnabled = canSign() && !addressText().isEmpty() && !isAddressError()
                    && !amountRules().refusal(m_amount->value());
    publish();
}

void SendController::publish()
{
    const QMetaObject *meta = metaObject();
    QVariantList shown;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        shown << meta->property(i).read(this);
    for (int i = 0; i < shown.size(); ++i) {
        const QMetaProperty property = meta->property(meta->propertyOffset() + i);
        if (property.hasNotifySignal() && (m_shown.size() != shown.size() || m_shown.at(i) != shown.at(i)))
            property.notifySignal().invoke(this);
    }
    m_shown = shown;
}

void SendController::submitAction()
{
    if (!canSign()) {
        toastKey(services(), u"watch_wallet_cannot_sign"_s);
        return;
    }
    if (!WalletPwdUtil::isValidWalletAddress(addressText())) {
        toastKey(services(), u"receiving_address_incorrect"_s);
        return;
    }
    // An amount the field refuses, or a fee that never came, is refused
    // here, before anyone is asked for a password.
    if (const auto refusal = amountRules().refusal(m_amount->value())) {
        toastKey(services(), *refusal);
        return;
    }
    // The fresh balances the road fetches win over a load still under way.
    const Ticket balanceTicket = takeTicket(BalanceLane);
    Async::on(this, TransactionRoad::travel(*this, intent()))
        .then([this, balanceTicket](const TransactionOutcome &outcome) {
            if (outcome.balances && balanceTicket.isCurrent()) {
                for (const auto &row : *outcome.balances)
                    if (row.tokenName == m_symbol)
                        applyBalance(ChainAmount::read(row.tokenBalance));
            }
            return OutcomePresenter::present(*this, outcome, ResultSpec::send(m_fromWalletMainPage));
        })
        .unwrap()
        .then([this](const QVariant &result) {
            // A transfer the chain does not know comes back to be sent again.
            if (!OutcomeTable::isResend(result))
                clearFields();
            // The transfer has left the balance, or will once settled: the
            // form shown again reads it afresh.
            loadBalance();
        });
}

TransactionIntent SendController::intent() const
{
    const Decimal amount = m_amount->value().coins().value_or(Decimal(0));
    const Session *session = services().session;
    TransactionIntent intent;
    intent.sign.remarks = m_remark.trimmed();
    intent.instance = intent.broadcastInstance = session->instanceId();
    intent.token = intent.heightToken = m_tokenId;
    intent.sender = m_wallet.walletAddress;
    intent.receiver = addressText();
    intent.amount = amount;
    intent.gas = gas();
    intent.wallet = m_wallet.secrets();
    intent.gate = GatePolicy::send();
    // The native coin pays the amount and the fee; a token's send, the fee.
    const bool native = SendAmountRules::isNativeSymbol(m_symbol);
    intent.balances.mustCoverWithFee(BalanceRow::byName(u"TOVC"_s), native ? amount : Decimal(0),
                                     {u"tovc_not_enough"_s});
    intent.record = TransactionIntent::LocalRecord{1, session->instanceSymbol(), session->instanceId(), m_symbol,
                                                   m_tokenId};
    return intent;
}

void SendController::clearFields()
{
    m_address.clear();
    m_amount->clear();
    m_remark.clear();
    checkAmount();
    emit fieldsCleared();
}
