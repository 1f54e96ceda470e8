#pragma once

#include "store/entities/create_wallet_entity.h"
#include "ui/navigation/page_controller.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// "/passwordCreate": the wallet password, then the wallet itself. A creation
// draws 12 new words and keeps the built wallet pending (stored only once
// its words are confirmed); a restore derives from the words or key it was
// given and stores the wallet at once, backed up and selected. Derivation
// runs on the creation worker, one job per tap; a tap while one runs is
// ignored.
class PasswordCreateController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(bool ruleError READ ruleError NOTIFY changed)
    Q_PROPERTY(bool mismatch READ mismatch NOTIFY changed)
    Q_PROPERTY(bool buttonEnabled READ buttonEnabled NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool isFromRestore READ isFromRestore CONSTANT)

public:
    // What the worker's reply means.
    enum class Reply { Failed, UnknownWord, Record };
    static Reply classify(const QString &reply);
    // The word of an unknown-word reply.
    static QString unknownWord(const QString &reply);

    PasswordCreateController();
    ~PasswordCreateController() override;

    bool ruleError() const { return m_ruleError; }
    bool mismatch() const { return m_mismatch; }
    bool buttonEnabled() const { return m_buttonEnabled; }
    bool busy() const { return m_busy; }
    bool isFromRestore() const { return m_isFromRestore; }

    QString pwdText() const { return m_pwd.trimmed(); }
    QString pwdRepeatText() const { return m_pwdRepeat.trimmed(); }
    // The wallet built by the last successful creation (unstored).
    const CreateWalletEntity &pendingWallet() const { return m_pending; }

    Q_INVOKABLE void setPassword(const QString &text);
    Q_INVOKABLE void setPasswordRepeat(const QString &text);
    // The "add_wallet" tap: shows the overlay and starts one derivation.
    Q_INVOKABLE void createBtnAction();

    void checkNextValid();

    // 12 distinct words of the generator, without carriage returns; "" when
    // no draw gives 12 distinct words.
    static QString getMnemonicWords();
    static bool hasDuplicate(const QStringList &words);

signals:
    void changed();
    void busyChanged();
    // A tap has ended (the overlay is down): ok, or failed with its toast.
    void finished(bool ok);

protected:
    void onInit() override;
    void onClose() override;

private:
    void onReply(const QString &reply, QString password);
    void fail(const QString &toastKey, const QString &suffix = {});
    void succeed(const QString &mnemonic);
    void setBusy(bool busy);
    void wipeInputs();

    bool m_isFromRestore = false;
    QString m_name;
    QString m_salt;
    QString m_importText;
    QString m_pwd;
    QString m_pwdRepeat;
    QString m_drawnWords;
    QStringList m_wordList;
    CreateWalletEntity m_pending;
    bool m_ruleError = false;
    bool m_mismatch = false;
    bool m_buttonEnabled = false;
    bool m_busy = false;
};
