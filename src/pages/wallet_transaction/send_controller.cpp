#include "pages/wallet_transaction/send_controller.h"

#include "core/async.h"
#include "app/clock.h"
#include "ui/double_extension.h"
#include "app/global_data_sp.h"
#include "app/global_define.h"
#include "ui/navigation/navigator.h"
#include "app/notice_util.h"
#include "app/notifier.h"
#include "app/translator.h"
#include "core/core_error.h"
#include "core/password_gate.h"
#include "core/wallet_pwd_util.h"
#include "net/apis.h"
#include "state/global_lists.h"
#include "state/session.h"
#include "store/db_util.h"
#include "transfer/send_amount_rules.h"
#include "transfer/transfer_sender.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

void toastKey(const PageServices &services, const QString &key)
{
    services.notifier->toastKey(key);
}

}

SendController::SendController() = default;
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
    m_sender = new TransferSender(*services().store, [this] { return services().clock->now().toLocalTime(); }, this);
    if (const QString address = args.value(u"address"_s).toString(); !address.isEmpty())
        setAddress(address);
    // A switch of wallet or instance while the page is open reloads both;
    // the tickets drop whatever the earlier load still brings.
    connect(services().session, &Session::walletChanged, this, &SendController::loadFeeAndBalance);
    connect(services().session, &Session::instanceChanged, this, &SendController::loadFeeAndBalance);
    loadFeeAndBalance();
}

QString SendController::feeText() const
{
    return fee().toString();
}

Decimal SendController::fee() const
{
    return Decimal(BigInteger(m_gas), 9);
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
    const Ticket ticket = takeTicket(FeeLane);
    Async::on(this, Apis::getGas(services().session->instanceId())).then([this, ticket](NetResult<qint64> gas) {
        if (!ticket.isCurrent())
            return;
        if (!gas.ok() || gas.value() <= 0) {
            // No fee, no send: "next" stays off and the balance is not asked.
            m_gas = 0;
            checkNext();
            return;
        }
        m_gas = gas.value();
        const double feeFiat = fee().toDouble() * GlobalDataSp::getCurrencySelect().currencyRate;
        m_feeFiatText = GlobalLists::getGasPriceValue(feeFiat);
        checkNext();
        loadBalance();
    });
}

void SendController::loadBalance()
{
    const Ticket ticket = takeTicket(BalanceLane);
    Async::on(this, Apis::getUsedTokenBalanceDetail(services().session->instanceId(), m_wallet.walletAddress))
        .then([this, ticket](NetResult<GetUsedTokenBalanceDetailEntity> result) {
            if (!ticket.isCurrent() || !result.ok())
                return;
            for (const auto &row : result.value().data.value_or(QList<GetUsedTokenBalanceDetailEntity::Datum>()))
                if (row.tokenName == m_symbol) {
                    applyBalanceRows(row.tokenBalance.value_or(QString()));
                    return;
                }
        });
}

void SendController::applyBalanceRows(const QString &balance)
{
    m_balanceText = balance;
    emit changed();
}

void SendController::setAddress(const QString &text)
{
    m_address = text;
    checkNext();
}

void SendController::setRemark(const QString &text)
{
    m_remark = text;
    checkNext();
}

void SendController::setAmount(const QString &text)
{
    QString amount = SendAmountRules::acceptedInput(text);
    const SendAmountRules rules(m_symbol, SendAmountRules::balanceOf(m_balanceText), fee());
    const SendAmountRules::Typed typed = rules.onTyped(amount);
    switch (typed.kind) {
    case SendAmountRules::Typed::ClearNotEnough:
        toastKey(services(), u"tovc_not_enough"_s);
        [[fallthrough]];
    case SendAmountRules::Typed::Clear:
        amount.clear();
        break;
    case SendAmountRules::Typed::Replace:
        amount = typed.text;
        break;
    case SendAmountRules::Typed::Keep:
        break;
    }
    m_amount = amount;
    if (amount != text)
        emit amountReplaced(amount);
    const auto value = Decimal::parse(amount);
    if (amount.isEmpty() || !rules.coversFee() || !value)
        m_amountFiat.clear();
    else
        m_amountFiat = DoubleExtension::toPrice(value->toDouble() * m_coinPrice
                                                * GlobalDataSp::getCurrencySelect().currencyRate);
    checkNext();
}

void SendController::allBtnAction()
{
    const SendAmountRules rules(m_symbol, SendAmountRules::balanceOf(m_balanceText), fee());
    if (const auto all = rules.sendAll()) {
        emit amountReplaced(*all);
        setAmount(*all);
    }
}

void SendController::scanAction()
{
    GlobalDefine::gotoScanFunc();
}

void SendController::addressBookAction()
{
    services().navigator->open(u"/addressBook"_s, {}, this, [this](const QVariant &picked) {
        if (picked.typeId() == QMetaType::QString && !picked.toString().isEmpty())
            setAddress(picked.toString());
    });
}

void SendController::checkNext()
{
    const QString address = addressText();
    m_addressError = !m_address.isEmpty() && !WalletPwdUtil::isValidWalletAddress(address);
    m_nextEnabled = !address.isEmpty() && !m_addressError && !m_amount.trimmed().isEmpty() && m_gas > 0;
    emit changed();
}

void SendController::submitAction()
{
    if (!WalletPwdUtil::isValidWalletAddress(addressText())) {
        toastKey(services(), u"receiving_address_incorrect"_s);
        return;
    }
    // A zero or over-precise amount, or a fee that never came, is refused
    // here, before anyone is asked for a password.
    const SendAmountRules rules(m_symbol, SendAmountRules::balanceOf(m_balanceText), fee());
    if (const auto refusal = rules.refusal(m_amount)) {
        toastKey(services(), *refusal);
        return;
    }
    Async::on(this, services().passwords->obtain(m_wallet.secrets())).then([this](std::optional<QString> password) {
        if (password)
            transAction(*password);
    });
}

void SendController::transAction(const QString &password)
{
    const BusyHold busy = holdBusy();
    TransferOrder order;
    order.instance = services().session->instanceId();
    order.instanceSymbol = services().session->instanceSymbol();
    order.token = m_tokenId;
    order.symbol = m_symbol;
    order.from = m_wallet.walletAddress;
    order.to = addressText();
    order.amount = Decimal::parse(m_amount.trimmed()).value_or(Decimal(0));
    order.gas = m_gas;
    order.remarks = m_remark.trimmed();
    // The fresh balance the send fetches wins over a load still under way.
    const Ticket balanceTicket = takeTicket(BalanceLane);
    Async::on(this, WalletPwdUtil::getDecryptPriKey(m_wallet.secrets(), password))
        .then([this, order, busy, balanceTicket](QString key) {
            m_sender->send(order, std::move(key), [this, busy, balanceTicket](const TransferOutcome &outcome) {
                if (!outcome.balanceText.isEmpty() && balanceTicket.isCurrent())
                    applyBalanceRows(outcome.balanceText);
                finishSend(outcome);
            });
        })
        .onFailed([this, busy](const CoreError &error) {
            services().notifier->toast(error.message());
        });
}

void SendController::finishSend(const TransferOutcome &outcome)
{
    switch (outcome.kind) {
    case TransferOutcome::Sent: {
        const QVariant row = QVariant::fromValue(outcome.pending);
        NoticeUtil::send(EnumNoticeEventType::refreshTransListAfterSend, row);
        services().navigator->open(u"/successSend"_s,
                                    {{u"fromWalletMainPage"_s, m_fromWalletMainPage}, {u"txListContent"_s, row}},
                                    this, [this](const QVariant &) { clearFields(); });
        return;
    }
    case TransferOutcome::NoAnswer: {
        // Nobody knows yet whether the node took it: the result page looks
        // the hash up and only then offers to send again.
        const QVariant row = QVariant::fromValue(GetTxListContent::fromFields({.hash = outcome.hash}));
        services().navigator->open(u"/successSend"_s,
                                    {{u"fromWalletMainPage"_s, m_fromWalletMainPage},
                                     {u"statusUnknown"_s, true},
                                     {u"txListContent"_s, row}},
                                    this, [this](const QVariant &result) {
                                        if (result.toString() != u"resend"_s)
                                            clearFields();
                                    });
        return;
    }
    case TransferOutcome::NoBalances:
        toastKey(services(), u"tovc_not_enough_web"_s);
        return;
    case TransferOutcome::NotEnough:
        toastKey(services(), u"tovc_not_enough"_s);
        return;
    // Found by the cross-instance checks only; said the same way should a send meet them.
    case TransferOutcome::NoToken:
        toastKey(services(), u"token_than_hint"_s);
        return;
    case TransferOutcome::AboveBalance:
        toastKey(services(), u"cross_amount_than_hint"_s);
        return;
    case TransferOutcome::NoHash:
        emit broadcastFailed();
        return;
    case TransferOutcome::Failed:
        qWarning().noquote() << "send failed:" << outcome.message;
        return;
    }
}

void SendController::clearFields()
{
    m_address.clear();
    m_amount.clear();
    m_remark.clear();
    m_amountFiat.clear();
    checkNext();
    emit fieldsCleared();
}
