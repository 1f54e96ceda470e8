#pragma once

#include "screens/page_controller.h"
#include "store/entities/create_wallet_entity.h"
#include "wallets/batch_wallets.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

// Batch creation ("/batchCreate"): up to 100 new wallets under one password,
// filed in a new group named after the batch. The derivations run on the
// worker pool, all at once, and the page shows how many are done; the group
// and every wallet are then stored in one write. A failed derivation or a
// cancel stores nothing.
class BatchCreateController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QString nameText READ nameText WRITE setNameText NOTIFY nameTextChanged)
    Q_PROPERTY(QString numText READ numText WRITE setNumText NOTIFY numTextChanged)
    Q_PROPERTY(bool isPwdError READ isPwdError NOTIFY isPwdErrorChanged)
    Q_PROPERTY(QString pwdErrorKey READ pwdErrorKey NOTIFY pwdErrorKeyChanged)
    Q_PROPERTY(bool isPwdRepeatError READ isPwdRepeatError NOTIFY isPwdRepeatErrorChanged)
    // A quantity is typed and is no whole number from 1 to 100.
    Q_PROPERTY(bool isNumError READ isNumError NOTIFY isNumErrorChanged)
    Q_PROPERTY(bool isNextEnabled READ isNextEnabled NOTIFY isNextEnabledChanged)
    Q_PROPERTY(bool isCreating READ isCreating NOTIFY progressChanged)
    Q_PROPERTY(int doneCount READ doneCount NOTIFY progressChanged)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY progressChanged)

public:
    explicit BatchCreateController(QObject *parent = nullptr);
    ~BatchCreateController() override;

    QString nameText() const { return m_name; }
    void setNameText(const QString &text);
    QString numText() const { return m_num; }
    void setNumText(const QString &text);
    // The password fields are written, never read back by the page.
    Q_INVOKABLE void setPwdText(const QString &text);
    Q_INVOKABLE void setPwdRepeatText(const QString &text);

    bool isPwdError() const { return !m_pwdErrorKey.isEmpty(); }
    QString pwdErrorKey() const { return m_pwdErrorKey; }
    bool isPwdRepeatError() const { return m_isPwdRepeatError; }
    bool isNumError() const { return m_isNumError; }
    bool isNextEnabled() const { return m_isNextEnabled; }
    bool isCreating() const { return m_total > 0; }
    int doneCount() const { return m_done.size(); }
    int totalCount() const { return m_total; }

    Q_INVOKABLE void nextAction();
    // Stops the batch under way; nothing of it is stored.
    Q_INVOKABLE void cancelAction();

    // Tests put a failing derivation in.
    void setDerive(BatchWallets::Derive derive) { m_derive = std::move(derive); }

signals:
    void nameTextChanged();
    void numTextChanged();
    void isPwdErrorChanged();
    void pwdErrorKeyChanged();
    void isPwdRepeatErrorChanged();
    void isNumErrorChanged();
    void isNextEnabledChanged();
    void progressChanged();

protected:
    void onClose() override;

private:
    void editHandle();
    void startNext();
    void derived(CreateWalletEntity wallet);
    void dealWithCreateResult();
    void endBatch();
    bool isCurrent() const { return m_ticket.isCurrent(); }

    QString m_name;
    QString m_num;
    QString m_pwd;
    QString m_pwdRepeat;
    QString m_pwdErrorKey;
    bool m_isPwdRepeatError = false;
    bool m_isNumError = false;
    bool m_isNextEnabled = false;

    BatchWallets::Derive m_derive = &BatchWallets::derive;
    Ticket m_ticket;
    QString m_batchName;
    QString m_batchPassword;
    int m_total = 0;
    int m_started = 0;   // jobs handed to the pool so far
    QList<CreateWalletEntity> m_done;
};
