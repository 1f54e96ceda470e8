#pragma once

#include "core/decimal.h"
#include "net/models/get_tx_list_content.h"
#include "screens/page_controller.h"
#include "store/entities/create_wallet_entity.h"
#include "transfer/amount_input.h"
#include "transfer/fee_quote.h"
#include "transfer/send_amount_rules.h"

#include <QtQml/qqmlregistration.h>

struct TransactionIntent;

// "/walletSend": sends the native coin or a token of the current instance to
// one address. The amount rules live in SendAmountRules and everything after
// "complete" on the transaction road; this class holds the form's state,
// loads the fee and the balance, checks the form and declares the intent.
class SendController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(QString addressText READ addressText NOTIFY addressTextChanged)
    Q_PROPERTY(QString amountText READ amountText NOTIFY amountTextChanged)
    Q_PROPERTY(QString remarkText READ remarkText NOTIFY remarkTextChanged)
    Q_PROPERTY(QString amountFiat READ amountFiat NOTIFY amountFiatChanged)
    // The balance as the explorer wrote it; "--" while it is not known.
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY balanceTextChanged)
    // The last read of the balance (or of the fee before it) gave no
    // amount: the page says so and offers to read it again.
    Q_PROPERTY(bool balanceUnread READ balanceUnread NOTIFY balanceUnreadChanged)
    Q_PROPERTY(QString feeText READ feeText NOTIFY feeTextChanged)
    Q_PROPERTY(bool feeLoaded READ feeLoaded NOTIFY feeLoadedChanged)
    Q_PROPERTY(QString feeFiatText READ feeFiatText NOTIFY feeFiatTextChanged)
    Q_PROPERTY(QString currencySymbol READ currencySymbol NOTIFY currencySymbolChanged)
    Q_PROPERTY(QString currencyName READ currencyName NOTIFY currencyNameChanged)
    Q_PROPERTY(QString payingAddress READ payingAddress NOTIFY payingAddressChanged)
    Q_PROPERTY(bool isNextEnabled READ isNextEnabled NOTIFY isNextEnabledChanged)
    Q_PROPERTY(bool isAddressError READ isAddressError NOTIFY isAddressErrorChanged)
    // What is wrong with the receiver or the amount, as translation keys
    // for the line under each field; "" when nothing is.
    Q_PROPERTY(QString addressErrorKey READ addressErrorKey NOTIFY addressErrorKeyChanged)
    Q_PROPERTY(QString amountErrorKey READ amountErrorKey NOTIFY amountErrorKeyChanged)
    // The fee's fiat value as the page shows it: "$ 0.3", or "< $ 0.1"
    // when the value is below the smallest one shown.
    Q_PROPERTY(QString feeFiatLine READ feeFiatLine NOTIFY feeFiatLineChanged)
    // False for a watch-only wallet, which has no key to sign with: the
    // page says so instead of offering the form.
    Q_PROPERTY(bool canSign READ canSign NOTIFY canSignChanged)
    Q_PROPERTY(QString instanceBadge READ instanceBadge NOTIFY badgeChanged)

public:
    // Answers that may overtake each other.
    enum Lane { FeeLane = 1, BalanceLane };

    SendController();
    ~SendController() override;

    // The header's badge: the instance's symbol and "instance_label",
    // a blank between them only in a US locale ("en_US").
    static QString badgeText(const QString &symbol, const QString &locale, const QString &label);

    QString symbol() const { return m_symbol; }
    QString addressText() const { return m_address.trimmed(); }
    QString amountText() const { return m_amount->text(); }
    QString remarkText() const { return m_remark; }
    QString amountFiat() const { return m_amountFiat; }
    QString balanceText() const;
    bool balanceUnread() const { return m_balanceUnread; }
    QString feeText() const;
    bool feeLoaded() const { return m_fee->isLoaded() && m_fee->units() > 0; }
    QString feeFiatText() const;
    QString currencySymbol() const;
    QString currencyName() const;
    QString payingAddress() const { return m_wallet.walletAddress; }
    bool isNextEnabled() const { return m_nextEnabled; }
    bool isAddressError() const { return !m_addressErrorKey.isEmpty(); }
    QString addressErrorKey() const { return m_addressErrorKey; }
    QString amountErrorKey() const { return m_amountErrorKey; }
    QString feeFiatLine() const;
    bool canSign() const { return m_wallet.secrets().hasKey(); }
    QString instanceBadge() const;
    qint64 tokenId() const { return m_tokenId; }
    qint64 gas() const { return feeLoaded() ? m_fee->units() : 0; }
    FeeQuote *feeQuote() const { return m_fee; }

    // The fields' edits. The amount keeps only what the amount pattern
    // accepts; amountReplaced tells the page when the field must show
    // another text. An amount the rules refuse stays as typed, with its
    // reason under the field, and "next" stays off.
    Q_INVOKABLE void setAddress(const QString &text);
    Q_INVOKABLE void setAmount(const QString &text);
    Q_INVOKABLE void setRemark(const QString &text);
    Q_INVOKABLE void allBtnAction();
    // Reads the fee and the balance again ("read again").
    Q_INVOKABLE void readBalanceAction() { loadFeeAndBalance(); }
    // Opens the scanner; the text it reads fills the receiver.
    Q_INVOKABLE void scanAction();
    // Opens the address book; a picked address fills the receiver.
    Q_INVOKABLE void addressBookAction();
    // "complete" on the confirmation sheet.
    Q_INVOKABLE void submitAction();

signals:
    void addressTextChanged();
    void amountTextChanged();
    void remarkTextChanged();
    void amountFiatChanged();
    void balanceTextChanged();
    void balanceUnreadChanged();
    void feeTextChanged();
    void feeLoadedChanged();
    void feeFiatTextChanged();
    void currencySymbolChanged();
    void currencyNameChanged();
    void payingAddressChanged();
    void isNextEnabledChanged();
    void isAddressErrorChanged();
    void addressErrorKeyChanged();
    void amountErrorKeyChanged();
    void feeFiatLineChanged();
    void canSignChanged();
    void amountReplaced(const QString &text);
    // The fields were emptied (after the result page closed).
    void fieldsCleared();
    void badgeChanged();
    // A picked or scanned address fills the receiver's field.
    void addressFilled(const QString &text);

protected:
    void onInit() override;

private:
    void loadFeeAndBalance();
    void loadBalance();
    void applyBalance(const std::optional<Decimal> &balance);
    void checkAmount();
    void checkNext();
    // Tells the page of every property whose value changed since it was
    // told last.
    void publish();
    void fillAddress(const QString &text);
    TransactionIntent intent() const;
    void clearFields();
    Decimal fee() const;
    SendAmountRules amountRules() const;

    QString m_symbol = QStringLiteral("TOVC");
    qint64 m_tokenId = 0;
    bool m_fromWalletMainPage = false;
    double m_coinPrice = 0;

    CreateWalletEntity m_wallet;
    QString m_address;
    AmountInput *m_amount;
    QString m_remark;
    QString m_amountFiat = QStringLiteral("0.00");
    std::optional<Decimal> m_balance;   // unknown until an answer gives an amount
    bool m_balanceUnread = false;
    FeeQuote *m_fee;
    QVariantList m_shown;
    bool m_nextEnabled = false;
    QString m_addressErrorKey;
    QString m_amountErrorKey;
};
