#pragma once

#include "pages/discover/full_node_step_args.h"
#include "screens/page_controller.h"
#include "transfer/fee_quote.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// Step 5 of a full-node application ("/applyFullNodeFifth"): the
// activation, followed on the explorer until it is processed. Only a
// transaction the explorer reports successful (status 1) completes the
// application: its index row goes and the success page opens.
class ApplyFullNodeFifthController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QString gasText READ gasText NOTIFY gasTextChanged)
    Q_PROPERTY(bool gasLoaded READ gasLoaded NOTIFY gasLoadedChanged)

public:
    static constexpr int kMaxLookups = 5;
    static constexpr int kIntervalMs = 2000;

    explicit ApplyFullNodeFifthController(QObject *parent = nullptr);

    QString gasText() const;   // the fee in TOVC as a plain number
    bool gasLoaded() const { return m_fee->units() > 0; }
    FeeQuote *fee() const { return m_fee; }
    int hashQueryCount() const { return m_hashQueryCount; }

    Q_INVOKABLE void initData();
    Q_INVOKABLE void nextAction();

signals:
    void gasTextChanged();
    void gasLoadedChanged();

protected:
    void onInit() override;

private:
    void followActivation(const QString &hash, BusyHold overlay);
    void activated();

    FullNodeStepArgs m_args;
    FeeQuote *m_fee;
    int m_hashQueryCount = 0;
};
