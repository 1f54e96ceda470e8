#pragma once

#include "net/models/get_tx_list_content.h"
#include "screens/page_controller.h"

#include <QtQml/qqmlregistration.h>

// "/successSend": the page after a broadcast. Its arguments decide the main
// button's label and where each button leads. With "statusUnknown" (the
// node's answer was lost) it first looks the hash up: a transfer the chain
// shows is sent; one it does not list yet is said to be so, and "send
// again" sends the very mail that was signed, so it cannot pay twice. Only
// one the chain's word ended (failed, or another in its place) was not sent,
// and goes back to the form.
class SuccessSendController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(QString mainLabelKey READ mainLabelKey CONSTANT)
    Q_PROPERTY(QString continueLabelKey READ continueLabelKey CONSTANT)
    Q_PROPERTY(QString hash READ hash CONSTANT)
    Q_PROPERTY(int status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString statusKey READ statusKey NOTIFY statusChanged)

public:
    // Unknown: not read. NotTaken: not listed, the count below it (statusKey
    // says how far). Counted: not listed, the count past it. NotFound: it
    // can never land. SendingAgain: the kept mail is on its way to the node
    // again.
    enum Status { Sent, Checking, Unknown, NotFound, SendingAgain, NotTaken, Counted };
    Q_ENUM(Status)

    QString mainLabelKey() const;
    // The other button: after a governance action or a token deployment
    // it only goes back to the screen that acted, and says so.
    QString continueLabelKey() const;
    QString hash() const { return m_row.hash.value_or(QString()); }
    int status() const { return m_status; }
    // The text that says where the transfer stands (empty: sent).
    QString statusKey() const { return m_statusKey; }
    const GetTxListContent &row() const { return m_row; }

    Q_INVOKABLE void mainAction();
    Q_INVOKABLE void continueAction();
    Q_INVOKABLE void copyHash();
    // Status unknown: ask the chain again.
    Q_INVOKABLE void lookUp();
    // Not taken yet: the kept mail is sent again as it was signed. Not sent
    // (the chain's word ended it): back to the form, its fields kept, whose
    // next tap the subject's guard judges.
    Q_INVOKABLE void resendAction();

signals:
    void statusChanged();

protected:
    void onInit() override;

private:
    void setStatus(Status status, const QString &key = {});
    void lookedUp(int verdict);

    bool m_fromWalletMainPage = false;
    bool m_fromWalletCrossPage = false;
    bool m_fromWalletVotePage = false;
    bool m_isLock = false;
    bool m_isVote = false;
    bool m_isApply = false;
    bool m_isDeploy = false;
    GetTxListContent m_row;
    Status m_status = Sent;
    QString m_statusKey;
};
