#pragma once

#include "screens/page_controller.h"
#include "store/entities/create_wallet_entity.h"
#include "wallets/wallet_backup.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

// "/passwordCreate": the wallet password, then the wallet itself. A creation
// draws 12 new words and keeps the built wallet pending (stored only once
// its words are confirmed); a restore derives from the words or key it was
// given and stores the wallet at once, backed up and selected. Derivation
// runs on the creation worker, one job per tap, under the loading overlay;
// a tap while one runs is ignored.
class PasswordCreateController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(bool ruleError READ ruleError NOTIFY ruleErrorChanged)
    Q_PROPERTY(bool mismatch READ mismatch NOTIFY mismatchChanged)
    Q_PROPERTY(bool buttonEnabled READ buttonEnabled NOTIFY buttonEnabledChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool isFromRestore READ isFromRestore CONSTANT)

public:
    // How long the overlay stays after a wallet is made, before the next page.
    static constexpr int LeaveDelayMs = 100;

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
    void ruleErrorChanged();
    void mismatchChanged();
    void buttonEnabledChanged();
    void busyChanged();
    // A tap has ended (the overlay is down): ok, or failed with its toast.
    void finished(bool ok);

protected:
    void onInit() override;
    void onClose() override;

private:
    // One tap's hold of the overlay, let go when the tap ends.
    using TapHold = std::shared_ptr<BusyHold>;

    // The wallet of the worker's reply (stored at once when restoring) and
    // the words for the back-up pages (none for a restore); nothing when the
    // tap failed, which has then ended.
    std::optional<WalletBackupRef> acceptReply(const QString &reply, const QString &password, const TapHold &hold);
    void fail(const TapHold &hold, const QString &toastKey, const QString &suffix = {});
    void leave(const TapHold &hold, const WalletBackupRef &backup);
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
