/*
 * Runs the token deployment form, from its fields to the signed transaction. Opening starts four
 * independent reads: the deployment price, the fee, the existing tokens and the wallet's balances.
 * submitAction() checks the form against the token list, fetching that first if needed, and
 * deploy() asks for the price again, then hands the result of intent() to TransactionRoad. The
 * fee, the shown price and the asset list are shared: the form's texts read the first two, a
 * transaction's outcome can update the fee, and resultOf() describes the sent transfer with the
 * asset list.
 */
#include "pages/token/token_deploy_controller.h"

#include "flows/sent_transfer.h"

#include "app/global_data_sp.h"
#include "app/notifier.h"
#include "app/translator.h"
#include "core/amount.h"
#include "core/async.h"
#include "net/apis.h"
#include "net/context_data.h"
#include "net/models/token_deploy_entity.h"
#include "state/global_lists.h"
#include "state/session.h"
#include "state/wallet_balances.h"
#include "store/db_util.h"
#include "transfer/chain_amount.h"
#include "transfer/outcome_presenter.h"
#include "transfer/transaction_road.h"
#include "transfer/typed_amount.h"
#include "ui/common_utils.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

using BalanceRows = QList<GetUsedTokenBalanceDetailEntity::Datum>;

// The value of a balance in the chosen currency: 0 unless exactly one price row names the token.
double fiatOf(const QString &tokenName, double balance)
{
    // The scan goes on after a match, since a second row with the same name makes the price
    // ambiguous. With one match, a balance of 10 at price 0.5 and rate 7 gives 35; a row without a
    // price gives 0.
    const InstancePriceDatum *match = nullptr;
    for (const InstancePriceDatum &row : GlobalLists::allInstancePriceList()) {
        if (row.coinName != tokenName)
            continue;
        if (match)
            return 0.0;
        match = &row;
    }
    return match ? balance * match->coinPrice.value_or(0.0) * GlobalDataSp::getCurrencySelect().currencyRate : 0.0;
}

}

TokenDeployController::TokenDeployController()
    : m_fee(new FeeQuote(this))
{
    // Both texts are computed from the fee on each read, so a new fee must announce the two of
    // them.
    connect(m_fee, &FeeQuote::unitsChanged, this, &TokenDeployController::gasTextChanged);
    connect(m_fee, &FeeQuote::unitsChanged, this, &TokenDeployController::totalTextChanged);
}

void TokenDeployController::onInit()
{
    m_form.owner = services().session->walletAddress();
    getCalcDeployTovcPrice();
    getFee();
    getTokenList();
    getUsedTokenBalance();
}

void TokenDeployController::setOwnerAddress(const QString &text)
{
    assignAndNotify(m_form.owner, text, &TokenDeployController::ownerAddressChanged);
}

void TokenDeployController::setTokenName(const QString &text)
{
    assignAndNotify(m_form.name, text, &TokenDeployController::tokenNameChanged);
}

void TokenDeployController::setTokenSymbol(const QString &text)
{
    assignAndNotify(m_form.symbol, text, &TokenDeployController::tokenSymbolChanged);
}

void TokenDeployController::setTokenInfo(const QString &text)
{
    assignAndNotify(m_form.info, text, &TokenDeployController::tokenInfoChanged);
}

bool TokenDeployController::editSupply(const QString &text)
{
    if (!TokenDeployForm::acceptsSupply(text)) {
        services().notifier->toastKey(u"num_error"_s);
        emit supplyChanged();   // the field shows the supply it had
        return false;
    }
    assignAndNotify(m_form.supply, text, &TokenDeployController::supplyChanged);
    return true;
}

void TokenDeployController::scanOwner()
{
    Async::on(this, scanQrCode()).then([this](const QString &scanned) {
        const QString address = CommonUtils::addressFromScan(scanned);
        if (!address.isEmpty())
            setOwnerAddress(address);
    });
}

// Brings the price to one text form, whatever JSON type carries it: an integer keeps its digits,
// so 100 becomes "100", while a fraction or a numeric string goes through Decimal. Null, other
// types and strings that do not parse give nullopt, which callers must treat as no price.
std::optional<QString> TokenDeployController::priceText(const Json &price)
{
    if (price.is_number_integer())
        return QString::fromStdString(price.dump());
    if (price.is_number_float()) {
        try {
            return Decimal::fromDouble(price.get<double>()).toString();
        } catch (const std::exception &) {
            return std::nullopt;
        }
    }
    if (price.is_string() && Decimal::parse(QString::fromStdString(price.get<std::string>())))
        return Decimal::parse(QString::fromStdString(price.get<std::string>()))->toString();
    return std::nullopt;
}

void TokenDeployController::getCalcDeployTovcPrice()
{
    Async::on(this, Apis::getCalcDeployTovcPrice()).then([this](NetResult<Json> answer) {
        if (!answer.ok())
            return;
        if (const auto text = priceText(answer.value()))
            setDeployPrice(*text);
    });
}

void TokenDeployController::getFee()
{
    m_fee->reload(kInstance);
}

void TokenDeployController::setDeployPrice(const QString &price)
{
    // Taken before the assignment, to compare with the total after it. While the fee is still 0
    // the total text stays at zero whatever the price, and then no total signal is sent.
    const QString total = totalText();
    if (assignAndNotify(m_deployPrice, price, &TokenDeployController::deployPriceChanged) && totalText() != total)
        emit totalTextChanged();
}

void TokenDeployController::getTokenList()
{
    Async::on(this, haveTokenList());
}

QFuture<bool> TokenDeployController::haveTokenList()
{
    return Async::on(this, Apis::getTokenList())
        .then([this](NetResult<GetTokenListEntity> answer) {
            // A failed read leaves m_tokenList untouched, so a list read earlier still serves.
            if (!answer.ok())
                return false;
            m_tokenList = answer.value().data;
            return true;
        })
        .future();
}

void TokenDeployController::getUsedTokenBalance()
{
    // Cleared first and set again once the answer is handled, even a failed one, so the page is
    // not left waiting; a failure shows as an empty asset list.
    assignAndNotify(m_balanceLoaded, false, &TokenDeployController::isBalanceLoadedChanged);
    Async::on(this, WalletBalances::of(services().session->wallet(), kInstance))
        .then([this](NetResult<GetUsedTokenBalanceDetailEntity> answer) {
            const BalanceRows rows = answer.ok() ? answer.value().data.value_or(BalanceRows()) : BalanceRows();
            // The stored instances only supply ids; if they cannot be read, each asset gets
            // instance id 0.
            const auto stored = services().store->findAllInstanceList();
            const QList<InstanceListEntity> instances = stored ? *stored : QList<InstanceListEntity>();
            m_assetList.clear();
            for (const auto &row : rows) {
                const QString name = row.tokenName.value_or(QString());
                const auto instance = std::find_if(instances.cbegin(), instances.cend(),
                                                   [&name](const InstanceListEntity &i) { return i.symbol == name; });
                const auto balance = ChainAmount::read(row.tokenBalance);
                WalletListItem asset;
                asset.instanceId = instance == instances.cend() ? 0 : instance->instanceId;
                asset.tokenId = row.tokenId.value_or(QString());
                asset.tokenImg = WalletListItem::tokenImgFor(name);
                asset.symbol = name;
                asset.tokenBalance = ChainAmount::assetText(balance);
                // An unreadable balance is given the value 0 with priceKnown false, which tells it
                // apart from a real balance of nothing.
                asset.price = balance ? fiatOf(name, balance->toDouble()) : 0.0;
                asset.priceKnown = balance.has_value();
                m_assetList << asset;
                // The form shows the native coin's row only by both its id and its name.
                if (row.tokenId == u"1"_s && name == u"TOVC"_s)
                    assignAndNotify(m_tokenBalance, ChainAmount::assetText(balance),
                                    &TokenDeployController::tokenBalanceChanged);
            }
            assignAndNotify(m_balanceLoaded, true, &TokenDeployController::isBalanceLoadedChanged);
        });
}

QString TokenDeployController::gasText() const
{
    return TypedAmount::coinText(m_fee->coins(), 9) + u" TOVC"_s;
}

QString TokenDeployController::totalText() const
{
    // A price that does not parse counts as 0. The total stays at zero until both price and fee
    // are there, so the user is not shown a price without its fee; with 100 and 0.5 the sum is
    // 100.5.
    const Decimal price = Decimal::parse(m_deployPrice).value_or(Decimal(0));
    if (price == Decimal(0) || m_fee->units() == 0)
        return u"0.000000000 TOVC"_s;
    return CommonUtils::formatNum(9, (price + m_fee->coins()).toDouble()) + u" TOVC"_s;
}

void TokenDeployController::submitAction()
{
    // A second tap while a transaction is under way must not start another.
    if (TransactionRoad::isTravelling(*this))
        return;
    if (const auto refusal = m_form.refusal(m_tokenList)) {
        services().notifier->toastKey(*refusal);
        return;
    }
    if (m_tokenList) {
        deploy();
        return;
    }
    // No list yet: a name or symbol taken already is refused before anyone
    // signs, so the deployment waits for it.
    auto busy = holdBusy();
    // busy is captured to keep the hold until the callback is done; deploy() takes its own before
    // this one goes.
    Async::on(this, haveTokenList()).then([this, busy](bool loaded) {
        if (!loaded) {
            services().notifier->toastKey(u"failure"_s);
            return;
        }
        if (const auto clash = m_form.clash(*m_tokenList)) {
            services().notifier->toastKey(*clash);
            return;
        }
        deploy();
    });
}

// The price is asked again, as what the form shows may be old; but only
// the price the user saw is ever paid. Another price stops the deployment
// and the form shows it, for the user to confirm the new total.
void TokenDeployController::deploy()
{
    auto busy = holdBusy();
    Async::on(this, Apis::getCalcDeployTovcPrice())
        .then([this, busy](NetResult<Json> answer) {
            // A cancelled future carries no outcome, so nothing is signed or presented after it.
            if (!answer.ok())
                return Async::cancelled<TransactionOutcome>();
            const auto text = priceText(answer.value());
            const auto price = text ? Decimal::parse(*text) : std::nullopt;
            // priceText() lets a negative number through, so the sign is checked here before it
            // can become an amount.
            if (!price || price->isNegative()) {
                services().notifier->toastKey(u"failure"_s);
                return Async::cancelled<TransactionOutcome>();
            }
            // Compared as numbers, not as texts. If the form shows 100 and the answer is 120, the
            // form changes to 120 and this attempt ends; a new submit goes on if the answer is 120
            // again. A shown price that does not parse counts as different, so the first real
            // price has to be seen before it is paid.
            if (Decimal::parse(m_deployPrice) != price) {
                setDeployPrice(*text);
                services().notifier->toast(
                        services().translator->translate(u"deploy_price_changed_confirm_again"_s, {*text}));
                return Async::cancelled<TransactionOutcome>();
            }
            return TransactionRoad::travel(*this, intent(*price));
        })
        .unwrap()
        .then([this](const TransactionOutcome &outcome) {
            // A fee read on the way replaces the quote, so the form shows the newer one.
            if (outcome.gasNow)
                m_fee->takeRead(*outcome.gasNow);
            if (outcome.kind == TransactionOutcome::Accepted)
                services().notifier->toastKey(u"deploy_success_tips"_s);
            return OutcomePresenter::present(*this, outcome, ResultSpec::deployment());
        })
        .unwrap();
}

TransactionIntent TokenDeployController::intent(const Decimal &price) const
{
    const TokenDeployEntity body = TokenDeployEntity::forDeployment(
        m_form.name, m_form.symbol, m_form.info, TokenDeployForm::supplyUnits(m_form.supply).value_or(0),
        m_form.owner);
    const CreateWalletEntity &wallet = services().session->wallet();

    TransactionIntent intent;
    intent.sign.instance = -1;
    intent.sign.toInstance = -1;
    intent.sign.instanceType = InstanceType::Token;
    intent.sign.txEventType = TxEventType::TOKEN_INSTALL;
    intent.sign.contextData = ContextData::of(TokenDeployEntity::deploymentContext(body));
    intent.instance = kInstance;
    intent.broadcastInstance = kInstance;
    intent.token = 1;
    intent.heightToken = 1;
    intent.sender = wallet.walletAddress;
    intent.receiver = QString(TransactionIntent::kInstanceReceiver);
    intent.amount = price;
    // amount keeps the decimal price, while value is the whole part of the converted one; a
    // remainder below one unit is dropped.
    intent.value = GasFeeUtil::convertToTovcByDecimal(price).integerPart();
    intent.gas = m_fee->units();
    intent.feeReadAgain = true;
    intent.wallet = wallet.secrets();
    intent.gate = GatePolicy::retrying();
    // The native row by its id alone, whatever its name: price and fee, exactly.
    intent.balances.mustCoverWithFee(BalanceRow::byId(1), price, {u"tovc_not_enough"_s});
    // The 3 must match the kind registered with the "deploy_token" key in the token routes.
    intent.record = TransactionIntent::LocalRecord{3, u"AC"_s, services().session->instanceRecord().instanceId,
                                                   u"TOVC"_s, 1};
    intent.pending = TransactionIntent::PendingStyle::Full;
    return intent;
}

QVariant TokenDeployController::resultOf(const QVariant &closedWith) const
{
    // The pending transaction becomes a sent transfer with the help of the assets from the last
    // balance read, so an empty m_assetList leaves it without their details.
    return SentTransfer::closingValue(closedWith, [this](const GetTxListContent &pending) {
        return SentTransfer::of(pending, m_assetList, kPayingInstance, kInstance);
    });
}
