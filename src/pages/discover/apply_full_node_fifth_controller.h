#pragma once

#include "net/models/get_tx_list_content.h"
#include "pages/discover/full_node_payment_watch.h"
#include "pages/discover/full_node_step_args.h"
#include "screens/page_controller.h"
#include "transfer/fee_quote.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// Step 5 of a full-node application ("/applyFullNodeFifth"): the
// activation, followed on the explorer until it is processed. Only an
// activation that went through (its status and event both successful), or
// a credential the record shows enabled, completes the application: its
// index row goes and the success page opens. An activation is paid once:
// one on its way is followed to the end, one of this application that
// settled counts while the record may lag, and a credential the record
// shows active is not activated again; one settled long ago whose
// credential the record still shows disabled may be made again, asked first.
class ApplyFullNodeFifthController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QString gasText READ gasText NOTIFY gasTextChanged)
    Q_PROPERTY(bool gasLoaded READ gasLoaded NOTIFY gasLoadedChanged)
    // What the state line says: waiting, checking with the chain (a lost
    // answer looked up), on its way, waiting to be sent again (a kept
    // activation the chain never took), or activated.
    Q_PROPERTY(QString stateKey READ stateKey NOTIFY stateKeyChanged)
    // The wallet the state line names, where another wallet's kept
    // activation waits to be sent again.
    Q_PROPERTY(QString waitingWallet READ waitingWallet NOTIFY stateKeyChanged)

public:
    static constexpr int kMaxLookups = 5;
    static constexpr int kIntervalMs = 2000;

    explicit ApplyFullNodeFifthController(QObject *parent = nullptr);

    QString gasText() const;   // the fee in TOVC as a plain number
    bool gasLoaded() const { return m_fee->units() > 0; }
    FeeQuote *fee() const { return m_fee; }
    int hashQueryCount() const { return m_hashQueryCount; }
    QString stateKey() const;
    QString waitingWallet() const { return FullNodePayment::waitingWalletName(*this, m_watch); }

    Q_INVOKABLE void initData();
    Q_INVOKABLE void nextAction();

signals:
    void gasTextChanged();
    void gasLoadedChanged();
    void stateKeyChanged();

protected:
    void onInit() override;

private:
    void loadRecord();
    // Whether the record, read now, still shows the credential not enabled.
    QFuture<bool> recordLacksActivation();
    // This application (index and project): what one activation is for.
    Json subject() const;
    void followActivation(const QString &hash, BusyHold overlay);
    void processed(const GetTxListContent &detail);
    void setFollowing(bool following);
    void activated();

    FullNodeStepArgs m_args;
    FeeQuote *m_fee;
    FullNodePaymentWatch *m_watch = nullptr;
    int m_hashQueryCount = 0;
    bool m_following = false;   // the look-ups under the overlay
    bool m_activated = false;
};
