/*
 * Takes a password typed twice and turns it, with the arguments of the page before, into a wallet.
 * A tap draws words or uses the imported text, hands them to the derivation, and reads its text
 * reply in acceptReply, which builds the encrypted entity. A tap then ends in fail or in leave,
 * and both release the overlay, clear the busy flag and emit finished. The secrets live in members
 * that are wiped on replacement, on close and on destruction.
 */
#include "pages/wallet_create/password_create_controller.h"

#include "app/clock.h"
#include "app/notifier.h"
#include "app/translator.h"
#include "core/async.h"
#include "core/core_error.h"
#include "core/create_wallet_util.h"
#include "core/mnemonic_generator.h"
#include "core/secure_wipe.h"
#include "core/wallet.h"
#include "core/wallet_pwd_util.h"
#include "pages/wallet_create/main_page_entry.h"
#include "screens/navigator.h"
#include "state/session.h"
#include "wallets/new_wallet.h"
#include "wallets/wallet_flow.h"

#include <QLoggingCategory>
#include <QSet>

Q_LOGGING_CATEGORY(lcPasswordCreate, "corvid.pages.passwordcreate")

using namespace Qt::StringLiterals;

namespace {
constexpr int kWordCount = 12;
// Draws before giving up: 12 distinct words out of 2048 come almost always
// at the first draw, so only a broken list gets this far.
constexpr int kMaxDraws = 64;
// The trailing space is part of the marker: "-1 abcd" names the word "abcd".
const QString kUnknownWordPrefix = u"-1 "_s;
}

// Whatever is neither empty nor marked counts as a record here; whether it really parses is
// settled later in acceptReply.
PasswordCreateController::Reply PasswordCreateController::classify(const QString &reply)
{
    if (reply.isEmpty())
        return Reply::Failed;
    if (reply.startsWith(kUnknownWordPrefix))
        return Reply::UnknownWord;
    return Reply::Record;
}

// Meant for replies classified as UnknownWord only, since it cuts the prefix length off without
// looking at what it removes.
QString PasswordCreateController::unknownWord(const QString &reply)
{
    return reply.mid(kUnknownWordPrefix.size());
}

PasswordCreateController::PasswordCreateController() = default;

PasswordCreateController::~PasswordCreateController()
{
    wipeInputs();
}

// An absent argument reads as false or empty, so a page that passes just name and salt starts a
// creation.
void PasswordCreateController::onInit()
{
    const QVariantMap args = arguments();
    m_isFromRestore = args.value(u"isFromRestore"_s).toBool();
    m_name = args.value(u"name"_s).toString();
    m_salt = args.value(u"salt"_s).toString();
    m_importText = args.value(u"importText"_s).toString();
    m_wordList = MnemonicGenerator::dictionaryWords();
}

void PasswordCreateController::onClose()
{
    wipeInputs();
}

// The old text is wiped before the assignment, which could otherwise release its buffer with the
// characters still in it.
void PasswordCreateController::setPassword(const QString &text)
{
    SecureWipe::wipe(m_pwd);
    m_pwd = text;
    checkNextValid();
}

void PasswordCreateController::setPasswordRepeat(const QString &text)
{
    SecureWipe::wipe(m_pwdRepeat);
    m_pwdRepeat = text;
    checkNextValid();
}

// Both entries are compared trimmed, the same form that is later used for encryption. While the
// repeat is still empty there is no mismatch, but the button stays off. The button is worked out
// last because it reads the two flags set just before it.
void PasswordCreateController::checkNextValid()
{
    const QString pwd = pwdText();
    const QString repeat = pwdRepeatText();
    assignAndNotify(m_ruleError, !pwd.isEmpty() && !WalletPwdUtil::isCreateWalletPwdValid(pwd),
                    &PasswordCreateController::ruleErrorChanged);
    assignAndNotify(m_mismatch, !pwd.isEmpty() && !repeat.isEmpty() && pwd != repeat,
                    &PasswordCreateController::mismatchChanged);
    assignAndNotify(m_buttonEnabled, !m_ruleError && !m_mismatch && !pwd.isEmpty() && !repeat.isEmpty(),
                    &PasswordCreateController::buttonEnabledChanged);
}

// A set drops repeats: twelve words with one used twice leave eleven, and 11 < 12 reports the
// duplicate.
bool PasswordCreateController::hasDuplicate(const QStringList &words)
{
    return QSet<QString>(words.begin(), words.end()).size() < words.size();
}

// Draws until the text splits into exactly kWordCount distinct words, at most kMaxDraws times. The
// split makes separate copies of the words, so these are wiped after every draw, while the text
// itself is wiped only when the draw is rejected. A throwing generator ends the search at once,
// without another try.
QString PasswordCreateController::getMnemonicWords()
{
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        QString text;
        try {
            text = MnemonicGenerator::getWords();
        } catch (...) {
            return QString();   // no word list
        }
        text.remove(u'\r');
        QStringList words = text.split(u' ');
        // Trimming comes before the duplicate test, or a word with a stray line break would count
        // as different from the same word without it.
        for (QString &word : words)
            word = word.trimmed();
        const bool usable = words.size() == kWordCount && !hasDuplicate(words);
        for (QString &word : words)
            SecureWipe::wipe(word);
        if (usable)
            return text;
        SecureWipe::wipe(text);
    }
    return QString();
}

void PasswordCreateController::createBtnAction()
{
    if (m_busy || !m_buttonEnabled)
        return;
    // The continuations below share this hold, so the overlay outlives this method and goes down
    // when fail or leave resets it.
    const TapHold hold = std::make_shared<BusyHold>(holdBusy(u"busy_creating_wallet"_s));
    setBusy(true);

    if (!m_isFromRestore) {
        // A failed earlier tap can leave its words here; a new creation never reuses them.
        SecureWipe::wipe(m_drawnWords);
        m_drawnWords = getMnemonicWords();
        if (m_drawnWords.isEmpty()) {
            qCWarning(lcPasswordCreate) << "no 12 distinct words could be drawn";
            fail(hold, u"create_wallet_fail"_s);
            return;
        }
    }
    const QString text = m_isFromRestore ? m_importText : m_drawnWords;
    // The delay's future carries no value, so the first step passes the words to the last one
    // through this shared holder.
    auto backup = std::make_shared<WalletBackupRef>();
    // The password is copied at the tap, so edits made while the derivation runs do not change
    // what the wallet is encrypted with.
    Async::on(this, CreateWalletUtil::createEvent(m_salt, text, m_isFromRestore, m_wordList))
        .then([this, hold, backup, password = pwdText()](QString reply) mutable {
            const std::optional<WalletBackupRef> made = acceptReply(reply, password, hold);
            SecureWipe::wipe(reply);
            SecureWipe::wipe(password);
            // acceptReply has already ended the tap with its toast. Cancelling skips both leave
            // and the failure handler, so the tap is not ended twice.
            if (!made)
                return Async::cancelled<void>();
            *backup = *made;
            // The overlay stays a moment, so the next page does not flash in under it.
            return services().clock->delay(LeaveDelayMs, this);
        })
        .unwrap()
        .then([this, hold, backup] { leave(hold, *backup); })
        .onFailed([this, hold] {
            qCWarning(lcPasswordCreate) << "the wallet could not be derived";
            fail(hold, u"create_wallet_fail"_s);
        });
}

// Each path that returns nothing has called fail first, so the caller must not report the failure
// again.
std::optional<WalletBackupRef> PasswordCreateController::acceptReply(const QString &reply, const QString &password,
                                                                     const TapHold &hold)
{
    switch (classify(reply)) {
    case Reply::Failed:
        fail(hold, u"create_wallet_fail"_s);
        return std::nullopt;
    case Reply::UnknownWord:
        fail(hold, u"mnemonic_phrase_verification_failed"_s, unknownWord(reply));
        return std::nullopt;
    case Reply::Record:
        break;
    }
    std::optional<Wallet::WalletRecord> record = Wallet::WalletRecord::parse(reply);
    if (!record || record->walletAddress.isEmpty()) {
        fail(hold, u"create_wallet_fail"_s);
        return std::nullopt;
    }
    CreateWalletEntity wallet;
    try {
        wallet = NewWallet::fromRecord(*record, m_name, password, m_salt, m_isFromRestore,
                                       !WalletFlow::hasStoredWallets(*services().store));
    } catch (const CoreError &error) {
        qCWarning(lcPasswordCreate).noquote() << "encrypting the wallet failed:" << error.message();
        fail(hold, u"create_wallet_fail"_s);
        return std::nullopt;
    }
    // A restore needs no confirmation of its words, so it is stored now. A store error and a plain
    // false both end the tap. A creation skips this and stays in memory.
    if (m_isFromRestore) {
        StoreResult<bool> added = WalletFlow::addWallet(*services().store, wallet, true);
        if (!added || !*added) {
            fail(hold, u"import_fail"_s);
            return std::nullopt;
        }
    }
    // Reached only after every step that can refuse the wallet, so a failed tap leaves the earlier
    // pending wallet as it was.
    m_pending = wallet;
    WalletFlow::markCurrentInstance(*services().store);
    SecureWipe::wipe(m_drawnWords);
    m_drawnWords.clear();
    // The words go on in an opaque holder that wipes them, never as text.
    return m_isFromRestore ? WalletBackupRef() : std::make_shared<const WalletBackup>(record->mnemonic, m_pending);
}

// The suffix is added after translation, so an unknown word appears exactly as the reply gave it.
// The inputs are kept, which lets the user tap again without retyping.
void PasswordCreateController::fail(const TapHold &hold, const QString &toastKey, const QString &suffix)
{
    hold->reset();
    setBusy(false);
    services().notifier->toast(services().translator->translate(toastKey) + suffix);
    emit finished(false);
}

// The tap is closed before any navigation, so the overlay and the busy flag do not carry over to
// the next page. A creation goes on to the word pages with its backup; a restore goes to the
// success page when it came from the guide, otherwise straight to the main page with a toast.
void PasswordCreateController::leave(const TapHold &hold, const WalletBackupRef &backup)
{
    hold->reset();
    setBusy(false);
    emit finished(true);
    Navigator *navigator = services().navigator;
    if (!m_isFromRestore) {
        navigator->open(u"/wordAdvise"_s, {{u"mnemonic"_s, WalletBackups::toArgument(backup)}});
    } else if (services().session->isFromGuide()) {
        navigator->replaceAll(u"/successCreatePage"_s, {{u"isFromRestore"_s, true}});
    } else {
        services().notifier->toastKey(u"import_success"_s);
        MainPageEntry::open(services());
    }
}

void PasswordCreateController::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

// The list holds pointers because a list of strings would hold copies, and wiping those would
// leave the members untouched.
void PasswordCreateController::wipeInputs()
{
    for (QString *secret : {&m_salt, &m_importText, &m_pwd, &m_pwdRepeat, &m_drawnWords}) {
        SecureWipe::wipe(*secret);
        secret->clear();
    }
}
