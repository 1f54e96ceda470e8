#pragma once

#include "app/time_util.h"
#include "net/models/get_tx_list_content.h"
#include "net/models/wallet_tx_detail_entity.h"
#include "screens/page_controller.h"

#include <QtQml/qqmlregistration.h>

// "/walletTransactionDetail": a row of the transfer list beside the node's
// record of the same transaction. Title, amount, addresses, hash, time and
// failure cause come from the row; block height, statuses, event, fee and
// remark from the record.
class WalletTransactionDetailController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(QString titleKey READ titleKey CONSTANT)
    Q_PROPERTY(QString titleIcon READ titleIcon CONSTANT)
    Q_PROPERTY(bool titleDark READ titleDark CONSTANT)
    Q_PROPERTY(QString amountLine READ amountLine CONSTANT)
    Q_PROPERTY(QString fromAddress READ fromAddress CONSTANT)
    Q_PROPERTY(QString toAddress READ toAddress CONSTANT)
    Q_PROPERTY(QString hash READ hash CONSTANT)
    Q_PROPERTY(QString txTime READ txTime CONSTANT)
    Q_PROPERTY(bool hasCause READ hasCause CONSTANT)
    Q_PROPERTY(QString causeTitle READ causeTitle CONSTANT)
    Q_PROPERTY(QString cause READ cause CONSTANT)
    Q_PROPERTY(QString explorerLink READ explorerLink CONSTANT)
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY loadedChanged)
    Q_PROPERTY(QString blockHeightText READ blockHeightText NOTIFY loadedChanged)
    Q_PROPERTY(QString statusKey READ statusKey NOTIFY loadedChanged)
    Q_PROPERTY(QString eventTypeText READ eventTypeText NOTIFY loadedChanged)
    Q_PROPERTY(QString eventInfoText READ eventInfoText NOTIFY loadedChanged)
    Q_PROPERTY(QString feeText READ feeText NOTIFY loadedChanged)
    Q_PROPERTY(QString remarkText READ remarkText NOTIFY loadedChanged)
    Q_PROPERTY(QString rawText READ rawText NOTIFY loadedChanged)

public:
    static constexpr int kShowDelayMs = 500;

    QString titleKey() const;
    QString titleIcon() const;
    bool titleDark() const;
    QString amountLine() const;
    QString fromAddress() const { return m_model.fromAddress.value_or(QString()); }
    QString toAddress() const { return m_model.toAddress.value_or(QString()); }
    QString hash() const { return m_model.hash.value_or(QString()); }
    QString txTime() const { return TimeUtil::displayTime(m_model.txTime.value_or(QString())); }
    bool hasCause() const { return m_model.cause.has_value(); }
    QString causeTitle() const { return m_causeTitle; }
    QString cause() const { return m_model.cause.value_or(QString()); }
    QString explorerLink() const;
    bool isLoaded() const { return m_loaded; }
    QString blockHeightText() const;
    // Both status rows: "wait_deal", "success" or "tab_failure".
    QString statusKey() const;
    QString eventTypeText() const { return m_eventType; }
    QString eventInfoText() const;
    QString feeText() const;
    QString remarkText() const;
    // The record as indented JSON; empty when it has no context.
    QString rawText() const;
    const WalletTxDetailEntity &record() const { return m_record; }

    // What the taps copy: "from", "to", "hash", "blockHeight", "eventInfo",
    // "remark", "raw" (the record as compact JSON), "cause", "link".
    Q_INVOKABLE void copy(const QString &what) const;
    Q_INVOKABLE void openExplorer() const;

signals:
    void loadedChanged();

protected:
    void onInit() override;

private:
    void getTxDetailInfo();
    void setLoaded();

    int m_tab = 0;
    GetTxListContent m_model;
    QString m_causeTitle;
    WalletTxDetailEntity m_record;
    QString m_eventType = QStringLiteral("-");
    bool m_loaded = false;
};
