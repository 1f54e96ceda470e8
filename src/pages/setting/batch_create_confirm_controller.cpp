/*
 * Reads a stored group of wallets back, decrypts their words with the password handed over in the
 * page arguments, and fills the list model the page shows. The copy text is built from that same
 * model, so it holds what is on screen. Two flags steer the user: the tick opens copying and the
 * plain way back, and a copy opens the way on to wallet management. Closing empties the model and
 * wipes the words, as does destruction.
 */
#include "pages/setting/batch_create_confirm_controller.h"

#include "app/clock.h"
#include "app/notifier.h"
#include "app/translator.h"
#include "core/aes_util.h"
#include "core/async.h"
#include "core/secure_wipe.h"
#include "screens/navigator.h"
#include "store/db_util.h"
#include "ui/secret_clipboard.h"

#include <QGuiApplication>
#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace {
Q_LOGGING_CATEGORY(lcBatchConfirm, "corvid.batch")
}

BatchCreateConfirmController::BatchCreateConfirmController(QObject *parent)
    : PageController(parent)
    , m_walletList(this)
{
}

BatchCreateConfirmController::~BatchCreateConfirmController() { wipeRows(); }

void BatchCreateConfirmController::onInit()
{
    m_groupName = arguments().value(u"groupName"_s).toString();
    m_password = arguments().value(u"walletPwd"_s).value<BatchWallets::SharedSecret>();
    initData();
}

void BatchCreateConfirmController::initData()
{
    const auto wallets = services().store->getCreateWalletByGroupName(m_groupName);
    if (!wallets) {
        qCWarning(lcBatchConfirm).noquote() << "The batch was not read:" << wallets.error().detail;
        return;
    }
    // The batch shares one password, so the key is made once for all rows. A missing password is
    // read as empty text, not dereferenced.
    const QByteArray key = AESUtil::toMd5(m_password ? m_password->text : QString());
    QList<WalletRow> rows;
    for (const CreateWalletEntity &wallet : *wallets)
        rows << WalletRow{wallet.name, wallet.walletAddress, AESUtil::aesCbcDecrypt(wallet.mnemonic, key)};
    m_walletList.setRecords(rows);
    emit walletCountChanged();
}

QString BatchCreateConfirmController::copyText() const
{
    const Translator &tr = *services().translator;
    QStringList blocks;
    for (const WalletRow &row : m_walletList.records()) {
        // "Name:" like the address and mnemonic lines, with the colon of the language.
        blocks << tr.translate(u"batch_create_wallet_name"_s) + row.nameText + u'\n' + tr.translate(u"batch_create_address"_s)
                      + row.addressText + u'\n' + tr.translate(u"batch_create_mnemonic"_s) + row.wordsText;
    }
    return blocks.join(u"\n\n"_s);
}

void BatchCreateConfirmController::changeBoxState()
{
    m_isBoxChecked = !m_isBoxChecked;
    emit isBoxCheckedChanged();
}

void BatchCreateConfirmController::copyAction()
{
    if (!m_isBoxChecked)
        return;
    SecretClipboard::copy(copyText(), services().clock);
    // Unticking the box later does not take this back.
    m_hasCopied = true;
    services().notifier->toastKey(u"copy_to_clipboard"_s);
}

void BatchCreateConfirmController::toWalletManageAction()
{
    if (!m_hasCopied) {
        services().notifier->toastKey(u"back_home_tips"_s);
        return;
    }
    // Two steps back: the first leaves this page, the second the batch form that opened it.
    services().navigator->back();
    services().navigator->back();
}

void BatchCreateConfirmController::backAction()
{
    if (!m_isBoxChecked) {
        services().notifier->toastKey(u"prompt_checkbox_first"_s);
        return;
    }
    services().navigator->back();
}

void BatchCreateConfirmController::onClose()
{
    wipeRows();
    m_password.reset();
}

void BatchCreateConfirmController::wipeRows()
{
    // Qt containers share their data until written to. The model therefore lets go of the rows
    // before the loop; otherwise writing would detach, and the wipe would hit a copy.
    QList<WalletRow> rows = m_walletList.records();
    m_walletList.setRecords({});
    for (WalletRow &row : rows)
        SecureWipe::wipe(row.wordsText);
}
