#pragma once

#include "net/models/get_full_node_first_entity.h"
#include "pages/discover/full_node_step_args.h"
#include "screens/page_controller.h"

#include <QtQml/qqmlregistration.h>

// Step 3 of a full-node application ("/applyFullNodeThird"): asks the
// service for the beneficiary's record every 2 seconds until it shows the
// first payment (30 lookups at most), then keeps the application's index
// number locally. Leaving the page ends the polling.
class ApplyFullNodeThirdController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(int checkStatus READ checkStatus NOTIFY checkStatusChanged)
    Q_PROPERTY(QString statusKey READ statusKey NOTIFY statusKeyChanged)

public:
    enum Status { Waiting = 0, Confirmed = 1, GaveUp = 2 };

    static constexpr int kMaxLookups = 30;
    static constexpr int kIntervalMs = 2000;
    static constexpr int kOverlayAfterMs = 100;

    explicit ApplyFullNodeThirdController(QObject *parent = nullptr);

    int checkStatus() const { return m_checkStatus; }
    QString statusKey() const;
    int checkCount() const { return m_checkCount; }
    qint64 indexId() const { return m_args.indexOr(0); }

    // One lookup; while it finds no confirmed payment it asks again later.
    Q_INVOKABLE void initData();
    Q_INVOKABLE void nextAction();

signals:
    void checkStatusChanged();
    void statusKeyChanged();

protected:
    void onInit() override;
    void onClose() override;

private:
    void poll();
    void confirmed(const GetFullNodeFirstEntity &record);
    void stopPolling();
    // The status and its text key change together.
    void setCheckStatus(Status status);

    FullNodeStepArgs m_args;
    int m_checkCount = 0;
    int m_checkStatus = Waiting;
    bool m_polling = false;
    BusyHold m_overlay;
};
