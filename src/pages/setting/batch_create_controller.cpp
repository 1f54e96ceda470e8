/*
 * Checks the batch form on every edit, then derives the wallets on the thread pool and stores them
 * with their group in one merge. nextAction() starts a first wave of jobs; each result passes
 * through derived(), which starts another job or, at the last one, hands over to
 * dealWithCreateResult(). A ticket ties results to their batch, so those of a batch that failed,
 * was cancelled or was closed are ignored. Every end of a batch goes through endBatch(), which
 * clears the working state, and m_total above zero is what marks a batch as running.
 */
#include "pages/setting/batch_create_controller.h"

#include "app/clock.h"
#include "app/notifier.h"
#include "app/text_template.h"
#include "app/translator.h"
#include "core/async.h"
#include "core/core_error.h"
#include "core/mnemonic_generator.h"
#include "core/secure_wipe.h"
#include "core/wallet_pwd_util.h"
#include "screens/navigator.h"
#include "store/db_util.h"

#include <QLoggingCategory>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace {
Q_LOGGING_CATEGORY(lcBatch, "corvid.batch")
}

BatchCreateController::BatchCreateController(QObject *parent)
    : PageController(parent)
{
}

BatchCreateController::~BatchCreateController()
{
    SecureWipe::wipe(m_pwd);
    SecureWipe::wipe(m_pwdRepeat);
    SecureWipe::wipe(m_batchPassword);
}

void BatchCreateController::setNameText(const QString &text)
{
    assignAndNotify(m_name, text, &BatchCreateController::nameTextChanged);
    editHandle();
}

void BatchCreateController::setNumText(const QString &text)
{
    assignAndNotify(m_num, text, &BatchCreateController::numTextChanged);
    editHandle();
}

void BatchCreateController::setPwdText(const QString &text)
{
    // Wiped before the assignment, which would otherwise merely let go of the old text.
    SecureWipe::wipe(m_pwd);
    m_pwd = text;
    editHandle();
}

void BatchCreateController::setPwdRepeatText(const QString &text)
{
    SecureWipe::wipe(m_pwdRepeat);
    m_pwdRepeat = text;
    editHandle();
}

void BatchCreateController::editHandle()
{
    // Blanks around a password are refused rather than trimmed away: the
    // user would not know which password the wallets got.
    using Self = BatchCreateController;
    QString pwdProblem;
    if (m_pwd != m_pwd.trimmed())
        pwdProblem = u"password_outer_spaces"_s;
    else if (!m_pwd.isEmpty() && !WalletPwdUtil::isCreateWalletPwdValid(m_pwd))
        pwdProblem = u"password_consists"_s;
    // The flag is derived from the key, so its old value must be read before the key changes.
    // Going from no problem to outer spaces emits both signals; going from outer spaces to a
    // password of the wrong make-up changes the key alone.
    const bool wasPwdError = isPwdError();
    if (assignAndNotify(m_pwdErrorKey, pwdProblem, &Self::pwdErrorKeyChanged) && isPwdError() != wasPwdError)
        emit isPwdErrorChanged();
    // Stays quiet until both fields hold something, so a user still on the first field sees no
    // mismatch.
    assignAndNotify(m_isPwdRepeatError, !m_pwd.isEmpty() && !m_pwdRepeat.isEmpty() && m_pwd != m_pwdRepeat,
                    &Self::isPwdRepeatErrorChanged);
    bool isNumber = false;
    const int count = m_num.trimmed().toInt(&isNumber);
    // " 7 " gives 7 and fits, while "0" and "2.5" do not. An empty field is not marked as an
    // error, yet it keeps the next button off, because countFits is false there too.
    const bool countFits = isNumber && count >= 1 && count <= BatchWallets::MaxCount;
    assignAndNotify(m_isNumError, !m_num.trimmed().isEmpty() && !countFits, &Self::isNumErrorChanged);
    // Comes last because it reads the error states set above.
    assignAndNotify(m_isNextEnabled,
                    !isPwdError() && !m_isPwdRepeatError && !m_pwd.isEmpty() && !m_pwdRepeat.isEmpty()
                            && !m_name.trimmed().isEmpty() && countFits,
                    &Self::isNextEnabledChanged);
}

void BatchCreateController::nextAction()
{
    // The second test keeps a repeated press from starting a batch over the one under way.
    if (!m_isNextEnabled || isCreating())
        return;
    const QString name = m_name.trimmed();
    const auto same = services().store->getGroupExitByName(name);
    if (!same) {
        services().notifier->toastKey(same.error().key);
        return;
    }
    if (!same->isEmpty()) {
        services().notifier->toast(
            TextTemplate::fill(services().translator->translate(u"node_networkname_error"_s), {name}));
        return;
    }
    // Each job makes its words on the pool; the list must be there for them.
    if (MnemonicGenerator::dictionaryWords().isEmpty()) {
        qCWarning(lcBatch) << "No words for the batch: the word list is not loaded";
        services().notifier->toastKey(u"create_wallet_fail"_s);
        return;
    }
    const int count = m_num.trimmed().toInt();

    // A new ticket makes results of an earlier batch stale before any job of this one starts.
    m_ticket = takeTicket();
    m_batchName = name;
    SecureWipe::wipe(m_batchPassword);
    // The jobs take this copy and m_batchName, not the form fields, so typing during the run
    // cannot give later wallets another password or group.
    m_batchPassword = m_pwd;
    m_done.clear();
    m_total = count;
    m_started = 0;
    emit progressChanged();
    // Each derivation is its words, one PBKDF2 run and the keys, independent
    // of the others. As many run at once as the pool has threads, and each
    // that ends starts the next: a hundred started in one go would hold the
    // UI thread while the busy workers fight it for the pool's queue.
    const int parallel = std::max(1, QThreadPool::globalInstance()->maxThreadCount());
    // With 8 threads, a count of 100 starts 8 jobs here and a count of 3 starts 3. The remaining
    // jobs are started from derived().
    for (int i = 0; i < std::min(count, parallel); ++i)
        startNext();
}

void BatchCreateController::startNext()
{
    // m_started serves as the job's index and as the count of jobs handed out, so the indices run
    // from 0 to m_total - 1 without gaps.
    BatchWallets::Job job{m_started++, m_batchName, m_batchPassword, {}};
    // Held by value in both handlers: m_ticket may have been replaced by the time the job ends,
    // and the comparison must be with the ticket the job started under.
    const Ticket ticket = m_ticket;
    Async::on(this, QtConcurrent::run(QThreadPool::globalInstance(), m_derive, std::move(job)))
            .then([this, ticket](CreateWalletEntity wallet) {
                if (ticket.isCurrent())
                    derived(std::move(wallet));
            })
            .onFailed([this, ticket]() {
                if (!ticket.isCurrent())
                    return;
                qCWarning(lcBatch) << "A wallet of the batch was not derived; nothing is stored";
                // Ending the batch renews the ticket, so the other running jobs can neither add
                // wallets nor show this message again.
                endBatch();
                services().notifier->toastKey(u"create_wallet_fail"_s);
            });
}

void BatchCreateController::derived(CreateWalletEntity wallet)
{
    // Results arrive in the order they finish. With 10 wallets and 4 threads, results 1 to 6 each
    // start one more job, 7 to 9 are just counted, and the tenth stores the batch.
    m_done.append(std::move(wallet));
    emit progressChanged();
    if (m_done.size() == m_total)
        dealWithCreateResult();
    else if (m_started < m_total)
        startNext();
}

void BatchCreateController::dealWithCreateResult()
{
    QList<CreateWalletEntity> wallets = m_done;
    BatchWallets::sortForStoring(wallets);
    // One time for the group and all its wallets, so they carry the same stamp.
    const QString now = QString::number(services().clock->now().toMSecsSinceEpoch());
    for (CreateWalletEntity &wallet : wallets)
        wallet.addTime = wallet.updateTime = now;
    BackupDocument::Merge batch;
    batch.groups << BatchWallets::groupOf(m_batchName, int(wallets.size()), now);
    batch.wallets = wallets;
    // What is needed later is taken out before endBatch(), which wipes the password and empties
    // m_done. From there on isCreating() is false, whether or not the storing succeeds.
    const QString name = m_batchName;
    auto password = std::make_shared<BatchWallets::SecretText>();
    password->text = m_batchPassword;
    endBatch();

    // The name was free when the batch began; it must still be, or the
    // wallets would join another group.
    const auto same = services().store->getGroupExitByName(name);
    if (!same || !same->isEmpty()) {
        services().notifier->toastKey(u"create_wallet_fail"_s);
        return;
    }
    const auto stored = services().store->mergeWalletsAndGroups(batch);
    if (!stored) {
        qCWarning(lcBatch).noquote() << "The batch was not stored:" << stored.error().detail;
        services().notifier->toastKey(stored.error().key);
        return;
    }
    services().notifier->toastKey(u"batch_creation_completed"_s);
    // Opened after the write, since the next page reads the wallets back from the store by group
    // name. The password travels as a shared pointer, so the argument carries a reference to the
    // text.
    services().navigator->open(u"/batchCreateConfirm"_s,
                               {{u"groupName"_s, name},
                                {u"walletPwd"_s, QVariant::fromValue(BatchWallets::SharedSecret(password))}});
}

void BatchCreateController::cancelAction()
{
    if (isCreating())
        endBatch();
}

void BatchCreateController::endBatch()
{
    m_ticket = takeTicket();   // what is still on the pool is dropped
    SecureWipe::wipe(m_batchPassword);
    for (CreateWalletEntity &wallet : m_done) {
        SecureWipe::wipe(wallet.mnemonic);
        SecureWipe::wipe(wallet.privateKey);
    }
    m_done.clear();
    m_total = 0;
    m_started = 0;
    emit progressChanged();
}

void BatchCreateController::onClose()
{
    // Run even when no batch is under way; it also renews the ticket, so a job that ends after
    // closing is ignored.
    endBatch();
    SecureWipe::wipe(m_pwd);
    SecureWipe::wipe(m_pwdRepeat);
}
