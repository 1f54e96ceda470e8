/*
 * Builds the display texts of one transfer from two sources: the list row passed as an argument,
 * there from the start, and the node's record, which is requested once. The arguments are unpacked
 * before the request, because it is made from the row's instance and hash. Bindings to the
 * record's texts are re-read on loadedChanged, so the reply handler fills m_record and m_eventType
 * before setLoaded emits it. Until then those getters work on a default record and fall back to
 * placeholders.
 */
#include "pages/wallet_transaction/wallet_transaction_detail_controller.h"

#include "app/clock.h"
#include "app/number_text.h"
#include "core/async.h"
#include "net/apis.h"
#include "net/urls.h"
#include "screens/navigator.h"
#include "state/session.h"
#include "transfer/chain_amount.h"
#include "transfer/typed_amount.h"
#include "ui/common_utils.h"

using namespace Qt::StringLiterals;

void WalletTransactionDetailController::onInit()
{
    m_tab = arguments().value(u"tab"_s).toInt();
    m_model = arguments().value(u"model"_s).value<GetTxListContent>();
    // The title is the part of the cause before its first dot: "a.b.c" gives "a", and a cause
    // without a dot is its own title.
    m_causeTitle = m_model.cause.value_or(QString()).section(u'.', 0, 0);
    getTxDetailInfo();
}

void WalletTransactionDetailController::getTxDetailInfo()
{
    // A failed transfer shows its cause at once; its record is not shown.
    if (hasCause())
        setLoaded();
    Async::on(this, Apis::getTxDetailInfo(m_model.instance.value_or(0), hash()))
        .then([this](NetResult<std::optional<WalletTxDetailEntity>> answer) {
            // A failed request (an unreadable record among them) leaves the
            // placeholders: nothing here is known.
            if (!answer.ok())
                return;
            // A successful answer may still hold no record. The default one then stays, and the
            // page is shown with its placeholders.
            if (answer.value()) {
                m_record = *answer.value();
                // Read once: a context may be megabytes.
                m_eventType = m_record.eventType().value_or(u"-"_s);
            }
            // The delay counts from the answer, not from the request. For a transfer with a cause
            // this is the second setLoaded, the one that brings in the record's texts.
            services().clock->after(kShowDelayMs, this, [this] {
                setLoaded();
            });
        });
}

void WalletTransactionDetailController::setLoaded()
{
    // No early return when already loaded: the second emission for a failed transfer is what
    // refreshes the bindings after the record has come.
    m_loaded = true;
    emit loadedChanged();
}

QString WalletTransactionDetailController::titleKey() const
{
    // A row without a status counts as 1, a success. Codes 1 and 2 read as success, 3 as
    // confirming, and the rest, 0 included, as failure.
    const qint64 status = m_model.eventStatus.value_or(1);
    if (status == 1 || status == 2)
        return u"success"_s;
    if (status == 3)
        return u"confirming"_s;
    return u"tab_failure"_s;
}

QString WalletTransactionDetailController::titleIcon() const
{
    // Derived from the title key, so that icon and title cannot disagree.
    const QString key = titleKey();
    if (key == u"success"_s)
        return u"images/wallet_ic_common_success.svg"_s;
    if (key == u"confirming"_s)
        return u"images/wallet_ic_common_warn.svg"_s;
    return u"images/wallet_ic_common_fail.svg"_s;
}

bool WalletTransactionDetailController::titleDark() const
{
    return m_model.txDetailType == GetTxListContent::Received || m_model.txDetailType == GetTxListContent::Sent;
}

QString WalletTransactionDetailController::amountLine() const
{
    // fromAddress() turns a missing sender into an empty text, which would equal an empty wallet
    // address; the last test rules that match out.
    const bool fromMe = fromAddress() == services().session->walletAddress() && m_model.fromAddress;
    // Tab 2 lists received transfers, so a transfer to oneself shows "+" there and "-" in the
    // other tabs.
    const QString sign = fromMe && m_tab != 2 ? u"-"_s : u"+"_s;
    // The text as listed, once it reads as an amount the chain can hold.
    const QString amount = ChainAmount::read(m_model.amountText)
                               ? sign + CommonUtils::formatNumDetail(m_model.amountText.value_or(QString()))
                               : NumberText::noValueText();
    // The sign belongs to a readable amount only; the no-value text stands without one.
    return amount + u' ' + m_model.tokenSymbol.value_or(QString());
}

QString WalletTransactionDetailController::explorerLink() const
{
    return Urls::getTxDetailQrCodeUrl() + hash();
}

QString WalletTransactionDetailController::blockHeightText() const
{
    // A missing height and a height of 0 both show as a dash.
    const qint64 height = m_record.blockHeight.value_or(0);
    return height == 0 ? u"-"_s : QString::number(height);
}

QString WalletTransactionDetailController::statusKey() const
{
    // These are the record's codes, not the row's: 2 is a failure here, while titleKey reads it as
    // success. A record without a status gets the failure key as well.
    if (!m_record.eventStatus)
        return u"tab_failure"_s;
    switch (*m_record.eventStatus) {
    case 0:
        return u"wait_deal"_s;
    case 1:
        return u"success"_s;
    default:
        return u"tab_failure"_s;
    }
}

QString WalletTransactionDetailController::eventInfoText() const
{
    const QString info = m_record.eventInfo.value_or(QString());
    return info.isEmpty() ? u"-"_s : info;
}

QString WalletTransactionDetailController::feeText() const
{
    // Missing gas counts as 0, so the line shows a zero fee rather than a dash.
    return TypedAmount::coinText(TypedAmount::coinsOf(m_record.gas.value_or(0)), 1) + u" TOVC"_s;
}

QString WalletTransactionDetailController::remarkText() const
{
    const QString remark = m_record.remarks.value_or(QString());
    return remark.isEmpty() ? u"-"_s : remark;
}

QString WalletTransactionDetailController::rawText() const
{
    if (m_record.context.value_or(QString()).isEmpty())
        return {};
    // With the replace handler, invalid UTF-8 in the record becomes replacement characters; the
    // default handler would throw.
    return QString::fromStdString(m_record.toJson().dump(2, ' ', false, Json::error_handler_t::replace));
}

// An unknown key returns before the clipboard is touched.
void WalletTransactionDetailController::copy(const QString &what) const
{
    QString text;
    if (what == u"from"_s)
        text = fromAddress();
    else if (what == u"to"_s)
        text = toAddress();
    else if (what == u"hash"_s)
        text = hash();
    else if (what == u"blockHeight"_s)
        text = QString::number(m_record.blockHeight.value_or(0));
    else if (what == u"eventInfo"_s || what == u"remark"_s) {
        text = (what == u"remark"_s ? m_record.remarks : m_record.eventInfo).value_or(QString());
        // The page shows a dash for an empty event info or remark; the tap then keeps the
        // clipboard as it was instead of copying nothing over it.
        if (text.isEmpty())
            return;
    } else if (what == u"raw"_s)
        text = QString::fromStdString(m_record.toJson().dump());
    else if (what == u"cause"_s)
        text = cause();
    else if (what == u"link"_s)
        text = explorerLink();
    else
        return;
    CommonUtils::copy(text);
}

void WalletTransactionDetailController::openExplorer() const
{
    services().navigator->open(u"/web_view"_s, {{u"url"_s, explorerLink()}});
}
