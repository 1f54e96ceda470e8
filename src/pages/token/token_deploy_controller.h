#pragma once

#include "core/decimal.h"
#include "net/models/get_token_list_entity.h"
#include "pages/token/token_deploy_form.h"
#include "screens/page_controller.h"
#include "state/wallet_list_item.h"
#include "transfer/fee_quote.h"

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

struct TransactionIntent;

// "/tokenDeploy": deploys a fixed-supply token on the application chain
// (instance 0). The form shows the TOVC balance there, the deployment
// price, the fee and their total; the checks and the name and symbol
// clashes come before the password, and the deployment itself travels the
// transaction road. A pending row closes it as a SentTransfer: the TOVC row
// the price left from, the list of the application chain.
class TokenDeployController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QString ownerAddress READ ownerAddress WRITE setOwnerAddress NOTIFY ownerAddressChanged)
    Q_PROPERTY(QString tokenName READ tokenName WRITE setTokenName NOTIFY tokenNameChanged)
    Q_PROPERTY(QString tokenSymbol READ tokenSymbol WRITE setTokenSymbol NOTIFY tokenSymbolChanged)
    Q_PROPERTY(QString tokenInfo READ tokenInfo WRITE setTokenInfo NOTIFY tokenInfoChanged)
    Q_PROPERTY(QString supply READ supply NOTIFY supplyChanged)
    Q_PROPERTY(QString tokenBalance READ tokenBalance NOTIFY tokenBalanceChanged)
    Q_PROPERTY(bool isBalanceLoaded READ isBalanceLoaded NOTIFY isBalanceLoadedChanged)
    Q_PROPERTY(QString deployPrice READ deployPrice NOTIFY deployPriceChanged)
    Q_PROPERTY(QString gasText READ gasText NOTIFY gasTextChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY totalTextChanged)

public:
    // The application chain, where tokens are deployed.
    static constexpr qint64 kInstance = 0;
    // The native coin's instance, whose TOVC pays for the deployment.
    static constexpr qint64 kPayingInstance = 1;

    TokenDeployController();

    QString ownerAddress() const { return m_form.owner; }
    void setOwnerAddress(const QString &text);
    QString tokenName() const { return m_form.name; }
    void setTokenName(const QString &text);
    QString tokenSymbol() const { return m_form.symbol; }
    void setTokenSymbol(const QString &text);
    QString tokenInfo() const { return m_form.info; }
    void setTokenInfo(const QString &text);
    QString supply() const { return m_form.supply; }

    QString tokenBalance() const { return m_tokenBalance; }
    bool isBalanceLoaded() const { return m_balanceLoaded; }
    QString deployPrice() const { return m_deployPrice; }
    // The fee with exactly nine decimals and " TOVC".
    QString gasText() const;
    // Price and fee together, "0.000000000 TOVC" until both are known.
    QString totalText() const;
    const QList<WalletListItem> &assetList() const { return m_assetList; }
    QVariant resultOf(const QVariant &closedWith) const override;
    const std::optional<QList<GetTokenListDatum>> &tokenList() const { return m_tokenList; }

    // The oracle's price as the form shows it ("500", "0.25"); nothing for
    // an answer that is not a number.
    static std::optional<QString> priceText(const Json &price);

    // An edit of the supply field: false, with "num_error", when it would
    // make the supply larger than the largest; the field then keeps supply.
    Q_INVOKABLE bool editSupply(const QString &text);
    // The owner field's scan icon: a scanned address replaces its text.
    Q_INVOKABLE void scanOwner();
    Q_INVOKABLE void submitAction();

    // What the road is handed for a price (TOVC) and the form's fields.
    TransactionIntent intent(const Decimal &price) const;

signals:
    void ownerAddressChanged();
    void tokenNameChanged();
    void tokenSymbolChanged();
    void tokenInfoChanged();
    void supplyChanged();
    void tokenBalanceChanged();
    void isBalanceLoadedChanged();
    void deployPriceChanged();
    void gasTextChanged();
    void totalTextChanged();

protected:
    void onInit() override;

private:
    void getCalcDeployTovcPrice();
    // The price and the fee, each shown also in the total.
    void setDeployPrice(const QString &price);
    void getFee();
    void getTokenList();
    void getUsedTokenBalance();
    // The token list the checks need, fetched when it is not there yet.
    QFuture<bool> haveTokenList();
    void deploy();

    TokenDeployForm m_form;
    QString m_tokenBalance = QStringLiteral("0");
    bool m_balanceLoaded = false;
    QString m_deployPrice = QStringLiteral("0");
    FeeQuote *m_fee;
    std::optional<QList<GetTokenListDatum>> m_tokenList;
    QList<WalletListItem> m_assetList;
};
