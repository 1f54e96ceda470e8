#pragma once

#include "net/models/get_tx_list_content.h"
#include "screens/page_controller.h"
#include "transfer/mail_resend.h"

#include <QtQml/qqmlregistration.h>

// "/successSend": the page after a broadcast. Its arguments decide the main
// button's label and where each button leads. With "statusUnknown" (the
// node's answer was lost) it first looks the hash up: a transfer the chain
// knows shows as sent, and only one the chain does not know is offered to
// be sent again, as the very mail that was signed.
class SuccessSendController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(QString mainLabelKey READ mainLabelKey CONSTANT)
    Q_PROPERTY(QString continueLabelKey READ continueLabelKey CONSTANT)
    Q_PROPERTY(QString hash READ hash CONSTANT)
    Q_PROPERTY(int status READ status NOTIFY statusChanged)

public:
    // SendingAgain: the kept mail is on its way to the node again.
    enum Status { Sent, Checking, Unknown, NotFound, SendingAgain };
    Q_ENUM(Status)

    QString mainLabelKey() const;
    // The other button: after a governance action or a token deployment
    // it only goes back to the screen that acted, and says so.
    QString continueLabelKey() const;
    QString hash() const { return m_row.hash.value_or(QString()); }
    int status() const { return m_status; }
    const GetTxListContent &row() const { return m_row; }

    Q_INVOKABLE void mainAction();
    Q_INVOKABLE void continueAction();
    Q_INVOKABLE void copyHash();
    // Status unknown: ask the chain again.
    Q_INVOKABLE void lookUp();
    // Not found on the chain: the kept mail is sent again (a node that holds
    // it already has it on its way); one the chain refuses as it stands (or
    // none kept) goes back to the form, its fields kept, and the transfer
    // signed there takes the kept mail's height, or the counter's next where
    // another transaction of the wallet took its place. Where the count
    // reads below it, nothing follows until it has read so for the time a
    // block takes; then the user decides.
    Q_INVOKABLE void resendAction();

signals:
    void statusChanged();

protected:
    void onInit() override;

private:
    void setStatus(Status status);
    void readsBehind(const WalletTransRecordEntity &kept, const MailResend::Reach &reach);

    bool m_fromWalletMainPage = false;
    bool m_fromWalletCrossPage = false;
    bool m_fromWalletVotePage = false;
    bool m_isLock = false;
    bool m_isVote = false;
    bool m_isApply = false;
    bool m_isDeploy = false;
    GetTxListContent m_row;
    Status m_status = Sent;
};
