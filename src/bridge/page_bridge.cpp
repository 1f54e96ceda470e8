#include "bridge/page_bridge.h"

#include "app/clock.h"
#include "app/global_define.h"
#include "app/notice_util.h"
#include "app/notifier.h"
#include "app/time_util.h"
#include "app/translator.h"
#include "bridge/bridge_device_id.h"
#include "bridge/bridge_sign.h"
#include "core/aes_util.h"
#include "core/async.h"
#include "core/core_error.h"
#include "core/create_wallet_util.h"
#include "core/mnemonic_generator.h"
#include "core/password_gate.h"
#include "core/secure_wipe.h"
#include "core/wallet.h"
#include "core/wallet_pwd_util.h"
#include "flows/connected_origins.h"
#include "net/apis.h"
#include "screens/navigator.h"
#include "screens/screen_context.h"
#include "state/global_lists.h"
#include "state/session.h"
#include "store/db_util.h"
#include "transfer/fee_quote.h"
#include "transfer/outcome_presenter.h"
#include "transfer/send_amount_rules.h"
#include "transfer/transaction_road.h"
#include "transfer/typed_amount.h"
#include "wallets/new_wallet.h"
#include "wallets/wallet_flow.h"

#include <QLoggingCategory>
#include <QPromise>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

Q_LOGGING_CATEGORY(lcBridge, "corvid.bridge")

using namespace Qt::StringLiterals;
using BridgeProtocol::Reply;
using BridgeProtocol::Request;

namespace {

PageBridge::DialogMaker &dialogMaker()
{
    static PageBridge::DialogMaker maker;
    return maker;
}

QObject *plainDialog(const QString &name, const QVariantMap &properties)
{
    auto *dialog = new QObject;
    dialog->setObjectName(name);
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        dialog->setProperty(it.key().toLatin1().constData(), it.value());
    return dialog;
}

std::string utf8(const QString &text)
{
    return text.toStdString();
}

QString text(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

// project-address[-args], after the key text when there is one.
QString signedText(const QString &head, const WalletConnectEntity &entity, const QString &address, bool argsAlways)
{
    QString signedText = head.isEmpty() ? QString() : head + u'-';
    signedText += text(entity.project) + u'-' + address;
    if (argsAlways || !text(entity.args).isEmpty())
        signedText += u'-' + text(entity.args);
    return signedText;
}

// Request 0's and 2's sign: M1's fields (the public key, project,
// address, then args when given) under the wallet's key for the origin.
QString originSign(const QByteArray &walletKey, const QUrl &origin, const QString &publicKey,
                   const WalletConnectEntity &entity, const QString &address)
{
    QByteArray key = BridgeSign::originKey(walletKey, BridgeOrigin::key(origin));
    QStringList fields{publicKey, text(entity.project), address};
    if (!text(entity.args).isEmpty())
        fields << text(entity.args);
    const QString sign = BridgeSign::sign(key, fields);
    SecureWipe::wipe(key);
    return sign;
}

QString base64(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

bool isBlank(const std::optional<QString> &value)
{
    return !value || value->trimmed().isEmpty();
}

// A secret's copy with a buffer of its own, for work on a worker thread,
// which overwrites it there; the record's own is overwritten in place later.
QString ownCopy(const QString &secret)
{
    return QString(secret.constData(), secret.size());
}

// Twelve fresh words, none twice.
QString freshWords()
{
    QString words;
    QStringList drawn;
    do {
        SecureWipe::wipe(words);
        words = MnemonicGenerator::getWords();
        drawn = words.split(u' ');
    } while (QSet<QString>(drawn.cbegin(), drawn.cend()).size() != drawn.size());
    for (QString &word : drawn)
        SecureWipe::wipe(word);
    return words;
}

// The address of a mail or the number of a call the page asks for, without
// what a mailto or tel link could carry after it (an attachment, a
// prefilled body, dial parameters): the text before the first of `stops`.
QString leadingPart(const QString &given, const QString &stops)
{
    const QString trimmed = given.trimmed();
    const qsizetype end = trimmed.indexOf(QRegularExpression(u'[' + QRegularExpression::escape(stops) + u']'));
    return end < 0 ? trimmed : trimmed.first(end).trimmed();
}

}

// A request's hold on its origin's one turn to ask the user: freed once,
// when the user has answered (done()) or the request ends another way.
class PageBridge::Turn
{
public:
    explicit Turn(std::function<void()> free)
        : m_free(std::move(free))
    {
    }
    ~Turn() { done(); }
    Turn(const Turn &) = delete;
    Turn &operator=(const Turn &) = delete;

    void done()
    {
        if (auto free = std::exchange(m_free, nullptr))
            free();
    }

private:
    std::function<void()> m_free;
};

void PageBridge::setDialogMaker(DialogMaker maker)
{
    dialogMaker() = std::move(maker);
}

PageBridge::PageBridge(BridgeHost &host, const PageServices &services, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_services(services)
    , m_fee(new FeeQuote(this))
    , m_walletAddress(services.session ? services.session->walletAddress() : QString())
{
    renewScreen();
}

PageBridge::~PageBridge()
{
    close();
}

void PageBridge::renewScreen()
{
    m_screen = std::make_unique<ScreenContext>(m_services);
}

void PageBridge::close()
{
    closeDialogs([](const QUrl &) { return true; });
    m_validateAttempts.clear();
    m_textsToldOf.clear();
    m_waiting.clear();
    m_budgets.clear();
    m_refusals = {};
    ++m_visit;
    renewScreen();   // the old one takes every chain under way with it
}

// ---- arrival and dispatch -------------------------------------------------

void PageBridge::handleConsoleLine(const QString &line)
{
    if (!ConsoleLine::looksLikeRequest(line))
        return;   // the page's own logging
    const QUrl origin = m_host.currentOrigin();
    if (!withinBudget(origin))
        return;
    std::optional<BridgeRequest> request = ConsoleLine::parse(line);
    if (!request)
        return;
    // From here on the record is shared, never copied; its secrets are
    // overwritten when the request's last step lets it go.
    const Record entity = std::make_shared<const WalletConnectEntity>(std::move(request->entity));
    if (!BridgeOrigin::isTrusted(origin)) {
        toastKey(u"bridge_origin_refused"_s, {BridgeOrigin::key(origin)});
        return;
    }
    dispatch(request->request, entity, origin);
}

bool PageBridge::withinBudget(const QUrl &origin)
{
    const QString key = BridgeOrigin::key(origin);
    Budget &budget = m_budgets[key];
    if (!budget.second.isValid() || budget.second.hasExpired(1000)) {
        if (budget.dropped == 0)
            budget.logged = false;   // the last flood is over
        budget.second.start();
        budget.lines = 0;
        budget.dropped = 0;
    }
    if (++budget.lines <= kRequestsPerSecond)
        return true;
    ++budget.dropped;
    if (!budget.logged) {
        budget.logged = true;
        qCWarning(lcBridge).noquote() << "request lines from" << (key.isEmpty() ? u"a page without origin"_s : key)
                                      << "beyond" << kRequestsPerSecond << "a second are dropped";
    }
    return false;
}

PageBridge::TurnHold PageBridge::takeTurn(const QUrl &origin)
{
    const QString key = BridgeOrigin::key(origin);
    if (refusalsHold()) {
        replyCancel(origin);
        return nullptr;
    }
    if (const auto waiting = m_waiting.find(key); waiting != m_waiting.end()) {
        if (!waiting->toasted) {
            waiting->toasted = true;   // one toast while the user is asked
            toastKey(u"bridge_busy"_s, {key});
        }
        replyCancel(origin);
        return nullptr;
    }
    // Nothing over another question, whatever its kind: the user's press
    // would land on what the page put up last.
    if (userIsAsked()) {
        qCInfo(lcBridge).noquote() << "a request of" << key << "was refused: the user is being asked something else";
        replyCancel(origin);
        return nullptr;
    }
    m_waiting.insert(key, {});
    return std::make_shared<Turn>([self = QPointer<PageBridge>(this), key, visit = m_visit] {
        if (self && self->m_visit == visit)
            self->m_waiting.remove(key);
    });
}

bool PageBridge::textsShowable(const QUrl &origin, std::initializer_list<std::pair<PageText::Kind, QString>> texts)
{
    for (const auto &[kind, text] : texts) {
        if (!PageText::isShowable(kind, text)) {
            // Told once an origin and visit, never with the text itself: a
            // page may send such texts again and again.
            const QString key = BridgeOrigin::key(origin);
            if (!std::exchange(m_textsToldOf[key], true))
                toastKey(u"bridge_text_refused"_s, {key});
            replyCancel(origin);
            return false;
        }
    }
    return true;
}

void PageBridge::noteUserRefusal(const QUrl &origin)
{
    m_refusals.last.start();
    if (++m_refusals.count == kRefusalsPerVisit)
        toastKey(u"bridge_refused_for_visit"_s, {BridgeOrigin::key(origin)});
}

bool PageBridge::refusalsHold() const
{
    return m_refusals.count >= kRefusalsPerVisit
        || (m_refusals.last.isValid() && !m_refusals.last.hasExpired(kRefusalPauseMs));
}

bool PageBridge::userIsAsked() const
{
    return m_host.promptOpen() || m_host.pageCovered()
        || std::any_of(m_waiting.cbegin(), m_waiting.cend(), [](const Waiting &waiting) { return !waiting.browserAsks; });
}

bool PageBridge::mayAskUser() const
{
    return !refusalsHold() && !userIsAsked();
}

void PageBridge::dispatch(Request request, const Record &entity, const QUrl &origin)
{
    switch (request) {
    case Request::walletConnectBridge:
    case Request::walletConnectBridge2:
    case Request::walletConnectBridge3:
    case Request::walletConnectBridge4:
        connectWallet(request, entity, origin);
        return;
    case Request::walletSignBridge2:
        signText(*entity, origin);
        return;
    case Request::validateWallet:
        validateWallet(*entity, origin);
        return;
    case Request::isSignValidBridge:
    case Request::isSignValid2Bridge:
    case Request::isSignValid3Bridge:
    case Request::isSignValid4Bridge:
        verifySign(request, entity, origin);
        return;
    case Request::callSendBridge:
        transfer(entity, origin);
        return;
    case Request::createWallet:
        makeWallet(false, entity, origin);
        return;
    case Request::restoreWallet:
        makeWallet(true, entity, origin);
        return;
    case Request::browserOpenBridge:
    case Request::mailOpenBridge:
    case Request::callPhoneBridge:
    case Request::redirect:
        openLink(request, *entity, origin);
        return;
    }
}

// ---- common checks ---------------------------------------------------------

bool PageBridge::hasKeys(const WalletConnectEntity &entity, std::initializer_list<QStringView> keys) const
{
    for (const QStringView key : keys) {
        if (entity.textOf(key).value_or(QString()).isEmpty()) {
            toastKey(u"args_no_empty"_s, {key.toString()});
            return false;
        }
    }
    return true;
}

bool PageBridge::isCurrentWallet(const WalletConnectEntity &entity) const
{
    if (text(entity.walletAddress).toUpper() == currentWallet().walletAddress.toUpper()
        && !currentWallet().walletAddress.isEmpty())
        return true;
    toastKey(u"wallet_address_not_match"_s);
    return false;
}

bool PageBridge::isConnected(const QUrl &origin) const
{
    if (ConnectedOrigins::contains(currentWallet().walletAddress, origin))
        return true;
    toastKey(u"bridge_origin_not_connected"_s, {BridgeOrigin::key(origin)});
    return false;
}

// ---- connect, sign, validate, verify ----------------------------------------

void PageBridge::connectWallet(Request request, const Record &entity, const QUrl &origin)
{
    const CreateWalletEntity &wallet = currentWallet();
    // An address only an imported file claims is never handed out as the user's.
    if (wallet.walletAddress.isEmpty() || !wallet.addressProven())
        return;
    if (!textsShowable(origin, {{PageText::Name, text(entity->website)}}))
        return;
    const TurnHold turn = takeTurn(origin);
    if (!turn)
        return;
    const QVariantMap properties{{u"origin"_s, BridgeOrigin::key(origin)},
                                 {u"website"_s, text(entity->website)},
                                 {u"walletName"_s, wallet.name},
                                 {u"walletAddress"_s, wallet.walletAddress}};
    ScreenContext *screen = m_screen.get();
    Async::on(screen, openDialog(kConnectDialog, properties, origin))
        .then([this, screen, request, entity, origin, turn](bool ok) {
            if (!ok) {
                turn->done();
                noteUserRefusal(origin);
                replyCancel(origin);
                return QtFuture::makeReadyFuture();
            }
            if (!hasKeys(*entity, {u"project"})) {
                turn->done();
                return QtFuture::makeReadyFuture();
            }
            return Async::on(screen, unlock(origin, true))
                .then([this, screen, request, entity, origin, turn](std::optional<QString> password) {
                    turn->done();   // the user has answered
                    if (!password)
                        return QtFuture::makeReadyFuture();
                    const CreateWalletEntity wallet = currentWallet();
                    const auto answer = [this, request, origin, wallet](const QString &sign, const QString &publicKey) {
                        if (!stillOn(origin))
                            return;   // the page that asked has gone: nothing is connected
                        ConnectedOrigins::add(wallet.walletAddress, origin);
                        const QString deviceId = BridgeDeviceId::forOrigin(origin);
                        ReplyObject object{{"flag", true}, {"message", ""},
                                           {"walletAddress", utf8(wallet.walletAddress)},
                                           {"walletName", utf8(wallet.name)}, {"sign", utf8(sign)}};
                        Reply name = Reply::walletConnectBridge;
                        if (request == Request::walletConnectBridge2)
                            name = Reply::walletConnectBridge2;
                        if (request == Request::walletConnectBridge3 || request == Request::walletConnectBridge4) {
                            name = request == Request::walletConnectBridge3 ? Reply::walletConnectBridge3
                                                                            : Reply::walletConnectBridge4;
                            object["publicKey"] = utf8(publicKey);
                        }
                        object["deviceId"] = utf8(deviceId);
                        reply(origin, name, object);
                    };
                    QString key = std::move(*password);
                    if (request == Request::walletConnectBridge2) {
                        SecureWipe::wipe(key);
                        answer(QString(), QString());
                        return QtFuture::makeReadyFuture();
                    }
                    ScreenContext::BusyHold view = screen->holdLoadingView();
                    const QFuture<QString> publicKey = WalletPwdUtil::getPublicKey(wallet.secrets(), key);
                    // Request 3's sign is the page's to check (under the public
                    // key); 0 and 2 give an opaque one only this wallet makes,
                    // and only for this origin.
                    const QFuture<QByteArray> signKey = request == Request::walletConnectBridge4
                        ? QtFuture::makeReadyFuture(QByteArray())
                        : BridgeSign::keyOf(wallet.secrets(), key);
                    SecureWipe::wipe(key);
                    return Async::on(screen, publicKey)
                        .then([screen, request, entity, origin, wallet, signKey, answer, view](const QString &publicKey) {
                            return Async::on(screen, signKey)
                                .then([request, entity, origin, wallet, publicKey, answer, view](QByteArray key) mutable {
                                    const QString sign = request == Request::walletConnectBridge4
                                        ? AESUtil::aesCbcEncrypt(
                                              signedText(publicKey, *entity, wallet.walletAddress, false), publicKey)
                                        : originSign(key, origin, publicKey, *entity, wallet.walletAddress);
                                    SecureWipe::wipe(key);
                                    view.reset();
                                    answer(sign, publicKey);
                                })
                                .future();
                        })
                        .unwrap()
                        .onFailed([] {})
                        .future();
                })
                .unwrap()
                .future();
        })
        .unwrap();
}

void PageBridge::signText(const WalletConnectEntity &entity, const QUrl &origin)
{
    if (!isConnected(origin) || !hasKeys(entity, {u"project", u"walletAddress", u"args"}) || !isCurrentWallet(entity))
        return;
    const CreateWalletEntity &wallet = currentWallet();
    const QString sign = base64(signedText({}, entity, wallet.walletAddress, true));
    reply(origin, Reply::walletSignBridge2,
          {{"flag", true}, {"message", ""}, {"walletAddress", utf8(wallet.walletAddress)},
           {"walletName", utf8(wallet.name)}, {"sign", utf8(sign)}});
}

void PageBridge::validateWallet(const WalletConnectEntity &entity, const QUrl &origin)
{
    if (!isConnected(origin))
        return;
    int &attempts = m_validateAttempts[BridgeOrigin::key(origin)];
    if (attempts >= kValidateAttempts) {
        toastKey(u"bridge_too_many_attempts"_s, {BridgeOrigin::key(origin)});
        return;
    }
    ++attempts;
    // Only the current wallet is asked about, and an unknown wallet answers
    // as a wrong password does: the page learns nothing it did not know.
    const CreateWalletEntity &wallet = currentWallet();
    const bool right = !wallet.walletAddress.isEmpty() && text(entity.walletAddress) == wallet.walletAddress
        && !text(entity.password).isEmpty() && WalletPwdUtil::checkWalletPwd(wallet.secrets(), *entity.password);
    reply(origin, Reply::validateWallet,
          {{"flag", right}, {"message", right ? std::string() : utf8(tr(u"password_error"_s))}, {"data", right}});
}

void PageBridge::verifySign(Request request, const Record &entity, const QUrl &origin)
{
    if (!isConnected(origin))
        return;
    switch (request) {
    case Request::isSignValidBridge:
    case Request::isSignValid3Bridge:
        if (!hasKeys(*entity, {u"walletAddress", u"signData", u"project"}))
            return;
        break;
    case Request::isSignValid2Bridge:
        if (!hasKeys(*entity, {u"walletAddress", u"signData", u"project", u"args"}))
            return;
        break;
    default:
        if (!hasKeys(*entity, {u"walletAddress", u"publicKey", u"signData", u"project", u"args"}))
            return;
    }
    if (!isCurrentWallet(*entity))
        return;
    const Reply name = request == Request::isSignValidBridge ? Reply::isSignValidBridge
        : request == Request::isSignValid2Bridge             ? Reply::isSignValid2Bridge
        : request == Request::isSignValid3Bridge             ? Reply::isSignValid3Bridge
                                                             : Reply::isSignValid4Bridge;
    const auto answer = [this, origin, name, entity](const QString &expected) {
        const bool same = BridgeSign::matches(expected, text(entity->signData));
        replyResult(origin, name, same, tr(same ? u"sign_success"_s : u"sign_fail"_s), QString());
    };
    const QString address = currentWallet().walletAddress;
    if (request == Request::isSignValid4Bridge) {
        answer(AESUtil::aesCbcEncrypt(signedText(text(entity->publicKey), *entity, address, true),
                                      text(entity->publicKey)));
        return;
    }
    const TurnHold turn = takeTurn(origin);
    if (!turn)
        return;
    ScreenContext *screen = m_screen.get();
    const WalletSecrets secrets = currentWallet().secrets();
    Async::on(screen, unlock(origin, true))
        .then([screen, request, entity, origin, address, secrets, answer, turn](std::optional<QString> password) {
            turn->done();   // the user has answered
            if (!password)
                return QtFuture::makeReadyFuture();
            QString key = std::move(*password);
            if (request == Request::isSignValid2Bridge) {
                SecureWipe::wipe(key);
                answer(base64(signedText({}, *entity, address, true)));
                return QtFuture::makeReadyFuture();
            }
            ScreenContext::BusyHold view = screen->holdLoadingView();
            const QFuture<QString> publicKey = WalletPwdUtil::getPublicKey(secrets, key);
            const QFuture<QByteArray> signKey = BridgeSign::keyOf(secrets, key);
            SecureWipe::wipe(key);
            return Async::on(screen, publicKey)
                .then([screen, entity, origin, address, signKey, answer, view](const QString &publicKey) {
                    return Async::on(screen, signKey)
                        .then([entity, origin, address, publicKey, answer, view](QByteArray key) mutable {
                            // Under the verifying origin's key: another site's sign fails.
                            const QString expected = originSign(key, origin, publicKey, *entity, address);
                            SecureWipe::wipe(key);
                            view.reset();
                            answer(expected);
                        })
                        .future();
                })
                .unwrap()
                .onFailed([] {})
                .future();
        })
        .unwrap();
}

// ---- transfer ------------------------------------------------------------

void PageBridge::transfer(const Record &entity, const QUrl &origin)
{
    if (!isConnected(origin))
        return;
    // The payer is the wallet whose key signs: the current one. Any other
    // address gets the same answer, stored here or not, so a page cannot
    // test which addresses this wallet holds (the toast, which only the
    // user sees, says which).
    const QString payer = text(entity->walletAddress);
    if (payer.isEmpty() || payer != currentWallet().walletAddress) {
        const auto stored = m_services.store->getCreateWalletByAddress(payer);
        toastKey(stored && !stored->isEmpty() ? u"wallet_address_not_match"_s : u"wallet_not_exist"_s);
        replyTransfer(origin, false, tr(u"wallet_not_exist"_s), QString(), 0);
        return;
    }
    if (!hasKeys(*entity, {u"toAddress", u"tokenName"}))
        return;
    if (!WalletPwdUtil::isValidWalletAddress(text(entity->toAddress))) {
        toastKey(u"receiving_address_incorrect"_s);
        return;
    }
    // The page's text is read whole, never cut: what the dialog shows is
    // what is signed.
    const TypedAmount amount = TypedAmount::fromText(entity->amount.value_or(u"0"_s));
    if (!amount.isSendable()) {
        toastKey(amount.isEmpty() ? u"bridge_amount_invalid"_s : amount.reasonKey());
        return;
    }
    // The coin named must be the coin paid: TOVC is the native token only.
    const bool native = SendAmountRules::isNativeSymbol(text(entity->tokenName));
    if (native != (entity->tokenId.value_or(0) == GlobalDefine::nativeTokenId()) || entity->instanceId.value_or(0) <= 0) {
        toastKey(u"bridge_token_mismatch"_s);
        return;
    }
    if (!textsShowable(origin, {{PageText::Name, text(entity->tokenName)},
                                {PageText::Name, text(entity->instanceName)},
                                {PageText::Note, text(entity->txContext)}}))
        return;
    const TurnHold turn = takeTurn(origin);
    if (!turn)
        return;
    ScreenContext *screen = m_screen.get();
    ScreenContext::BusyHold busy = screen->holdBusy();
    const qint64 instance = *entity->instanceId;
    const Json subject = KeptPageTransfer::subjectOf(origin, text(entity->toAddress), entity->tokenId.value_or(0),
                                                     TypedAmount::unitsOf(*amount.coins()));
    Async::on(screen, m_fee->reload(instance))
        .then([this, entity, amount, origin, busy, turn, instance, payer, subject](bool feeCame) mutable {
            busy.reset();
            if (!feeCame) {
                turn->done();
                return;   // the service client has told the user
            }
            // The same purchase asked for again (a page told "status
            // unknown" retries): the dialog names the one kept, and the
            // road sends it again rather than paying twice.
            const auto kept = KeptPageTransfer::find(*m_services.store, instance, payer, subject);
            confirmTransfer(entity, amount, m_fee->units(), origin, turn, {subject, kept});
        });
}

QVariantMap PageBridge::earlierTransferProperties(const std::optional<WalletTransRecordEntity> &kept) const
{
    if (!kept)
        return {};
    const qint64 sentMsAgo = m_services.clock->now().toMSecsSinceEpoch() - kept->sentAtMs;
    const QString hash = kept->hash;
    return {{u"earlierHash"_s, hash},
            {u"earlierNote"_s, tr(u"bridge_transfer_earlier_kept"_s, {hash, TimeUtil::ago(sentMsAgo)})}};
}

void PageBridge::confirmTransfer(const Record &entity, const TypedAmount &typed, qint64 gas, const QUrl &origin,
                                 const TurnHold &turn, const Earlier &earlier)
{
    QVariantMap properties{
        {u"origin"_s, BridgeOrigin::key(origin)},
        {u"amountText"_s, typed.detailText()},
        {u"tokenName"_s, text(entity->tokenName)},
        {u"toAddress"_s, text(entity->toAddress)},
        {u"walletAddress"_s, currentWallet().walletAddress},
        {u"instanceName"_s, text(entity->instanceName)},
        {u"instanceId"_s, *entity->instanceId},
        {u"feeText"_s, m_fee->coins().toString() + u" TOVC"_s},
        {u"fiatFeeText"_s, m_fee->fiatText()},
        {u"txContext"_s, text(entity->txContext)}};
    properties.insert(earlierTransferProperties(earlier.kept));
    ScreenContext *screen = m_screen.get();
    Async::on(screen, openDialog(kTransferDialog, properties, origin))
        .then([this, screen, entity, amount = *typed.coins(), gas, origin, turn, subject = earlier.subject](bool ok) {
            if (!ok) {
                turn->done();
                noteUserRefusal(origin);
                return QtFuture::makeReadyFuture();   // the page keeps waiting
            }
            const CreateWalletEntity wallet = currentWallet();
            const QString tokenName = text(entity->tokenName);
            TransactionIntent intent;
            intent.instance = *entity->instanceId;
            intent.broadcastInstance = *entity->instanceId;
            intent.token = entity->tokenId.value_or(0);
            intent.heightToken = intent.token;
            intent.sender = wallet.walletAddress;
            intent.receiver = text(entity->toAddress);
            intent.amount = amount;
            intent.gas = gas;
            intent.wallet = wallet.secrets();
            intent.gate = GatePolicy::bridge();
            const BalanceRow nativeRow = BalanceRow::byName(u"TOVC"_s);
            if (SendAmountRules::isNativeSymbol(tokenName)) {
                intent.balances.mustCoverWithFee(nativeRow, amount, {u"tovc_not_enough"_s});
            } else {
                // The row must carry both the id and the symbol the page named.
                const BalanceRow tokenRow{QString::number(intent.token), tokenName};
                intent.balances.mustCoverWithFee(nativeRow, Decimal(), {u"tovc_not_enough"_s})
                    .mustHold(tokenRow, {u"bridge_token_empty"_s, {tokenName}})
                    .mustCover(tokenRow, amount, {u"bridge_token_insufficient"_s, {tokenName}});
            }
            intent.record = TransactionIntent::LocalRecord{.tansType = KeptPageTransfer::kTansType,
                                                           .instanceName = text(entity->instanceName),
                                                           .instanceId = intent.instance,
                                                           .tokenName = tokenName,
                                                           .tokenId = intent.token,
                                                           .subject = subject};
            intent.pending = TransactionIntent::PendingStyle::None;
            // One purchase of the payer is paid once: a kept one that stands
            // goes again as it was signed, or the user is asked.
            RepeatGuard guard;
            guard.tansType = KeptPageTransfer::kTansType;
            guard.instanceId = intent.instance;
            guard.subject = subject;
            guard.senderOnly = true;
            intent.repeat = guard;
            return Async::on(screen, TransactionRoad::travel(*screen, std::move(intent)))
                .then([this, screen, origin, turn](const TransactionOutcome &outcome) {
                    turn->done();
                    switch (outcome.kind) {
                    case TransactionOutcome::Accepted:
                        replyTransfer(origin, true, QString(), outcome.hash, 0);
                        return;
                    case TransactionOutcome::StatusUnknown:
                        // It may still land: the page is told it is unknown, with the hash.
                        toastKey(u"status_unknown"_s);
                        replyTransfer(origin, false, tr(u"status_unknown"_s), outcome.hash, 1);
                        return;
                    case TransactionOutcome::Cancelled:
                        noteUserRefusal(origin);
                        replyCancel(origin);
                        return;
                    case TransactionOutcome::Repeated:
                        // The kept one went again, is on its way, or holds
                        // the new one's place: the page follows the kept hash.
                        OutcomePresenter::present(*screen, outcome, {});
                        replyTransfer(origin, false, tr(u"status_unknown"_s), outcome.hash, 1);
                        return;
                    default:
                        break;
                    }
                    OutcomePresenter::present(*screen, outcome, {});
                })
                .future();
        })
        .unwrap();
}

// ---- wallets made for a page -------------------------------------------------

void PageBridge::makeWallet(bool restore, const Record &entity, const QUrl &origin)
{
    // A name longer than the wallet's own forms take would stay in every
    // list, and one that shows less than it holds could pass for another
    // however it is numbered: neither is put to the user at all. The length
    // is told first, so a long name costs no look at its characters.
    const QString name = text(entity->walletName);
    const auto refuseName = [this, &origin](const QString &key, const QVariantList &args) {
        toastKey(key, args);
        replyResult(origin, Reply::restoreWallet, false, tr(key, args), QString());
    };
    if (name.size() > NewWallet::kMaxNameLength) {
        refuseName(u"bridge_wallet_name_too_long"_s, {NewWallet::kMaxNameLength});
        return;
    }
    if (!PageText::isShowable(PageText::Name, name)) {
        refuseName(u"bridge_wallet_name_refused"_s, {});
        return;
    }
    const TurnHold turn = takeTurn(origin);
    if (!turn)
        return;
    // The dialog names the wallet as it will be stored, and the site it
    // comes from.
    const QVariantMap properties{{u"origin"_s, BridgeOrigin::key(origin)},
                                 {u"restore"_s, restore},
                                 {u"walletName"_s, pageWalletName(*entity)}};
    ScreenContext *screen = m_screen.get();
    Async::on(screen, openDialog(kWalletDialog, properties, origin))
        .then([this, screen, restore, entity, origin, turn](bool ok) {
            turn->done();
            if (!ok) {
                noteUserRefusal(origin);
                return QtFuture::makeReadyFuture();
            }
            QString words = restore ? text(entity->mnemonics) : freshWords();
            // The worker overwrites its own copies when it is done.
            const QFuture<QString> derived = CreateWalletUtil::createEvent(
                ownCopy(text(entity->salt)), ownCopy(words), restore, MnemonicGenerator::dictionaryWords());
            if (restore)
                words.clear();   // the record's own buffer: overwritten with the record
            ScreenContext::BusyHold busy = screen->holdBusy(u"busy_creating_wallet"_s);
            return Async::on(screen, derived)
                .then([this, restore, words = std::move(words), entity, origin, busy](const QString &result) mutable {
                    busy.reset();
                    storeWallet(restore, result, words, *entity, origin);
                    SecureWipe::wipe(words);
                })
                .future();
        })
        .unwrap();
}

void PageBridge::storeWallet(bool restore, const QString &derived, const QString &words,
                             const WalletConnectEntity &entity, const QUrl &origin)
{
    const auto fail = [this, origin](const QString &message) {
        replyResult(origin, Reply::restoreWallet, false, message, QString());
    };
    if (derived.isEmpty())
        return;   // the derivation failed: nothing to tell the page
    if (derived.startsWith(u"-1"_s)) {
        fail(tr(u"mnemonic_phrase_verification_failed"_s) + derived.section(u' ', 1, 1));
        return;
    }
    const auto record = Wallet::WalletRecord::parse(derived);
    if (!record)
        return;
    const auto known = m_services.store->getCreateWalletByAddress(record->walletAddress);
    if (!known || !known->isEmpty()) {
        fail(tr(u"import_fail"_s));
        return;
    }
    if (text(entity.password).isEmpty()) {
        fail(tr(u"password_error"_s));
        return;
    }
    // Kept as any wallet is; one made here is not backed up until its
    // words are confirmed in wallet management.
    CreateWalletEntity wallet = NewWallet::fromRecord(*record, pageWalletName(entity), *entity.password,
                                                      text(entity.salt), restore, false);
    // Added to the wallet list, never selected: the wallet the user chose
    // stays the current one, now and after any reload or restart.
    const auto added = WalletFlow::addPageWallet(*m_services.store, wallet);
    if (!added || !*added) {
        fail(tr(u"import_fail"_s));
        return;
    }
    PageWallets::remember(wallet.walletAddress, origin);
    NoticeUtil::send(EnumNoticeEventType::queryWalletName);
    if (restore)
        replyResult(origin, Reply::restoreWallet, true, tr(u"import_success"_s), wallet.walletAddress);
    else
        replyResult(origin, Reply::createWallet, true, tr(u"create_wallet_success"_s), words);
}

QString PageBridge::pageWalletName(const WalletConnectEntity &entity) const
{
    // Never a name that reads as one of the user's own wallets.
    QStringList taken;
    if (const auto all = m_services.store->findAllCreateWalletEntity()) {
        for (const CreateWalletEntity &wallet : *all)
            taken << wallet.name;
    }
    return PageWallets::freeName(text(entity.walletName), taken);
}

// ---- links -------------------------------------------------------------------

void PageBridge::openLink(Request request, const WalletConnectEntity &entity, const QUrl &origin)
{
    const auto web = [](const QString &address) {
        const QUrl url(address, QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        return url.isValid() && !url.host().isEmpty() && (scheme == u"http"_s || scheme == u"https"_s)
            ? std::optional<QUrl>(url)
            : std::nullopt;
    };
    // Links, mail and calls are asked of the user first: one such prompt at
    // a time, none while the visit's refusals hold. The host counts a no to
    // its prompt as a refusal.
    const auto prompted = [this, origin](const QUrl &link, bool cancelReplyWhenDeclined) {
        if (!textsShowable(origin, {{PageText::Link, PageText::linkText(link)}}))
            return;
        const TurnHold turn = takeTurn(origin);
        if (!turn)
            return;
        // The browser's prompt is this request's question, and the browser
        // counts it as before the user.
        m_waiting[BridgeOrigin::key(origin)].browserAsks = true;
        Async::on(m_screen.get(), m_host.openLink(link, origin))
            .then([this, origin, turn, cancelReplyWhenDeclined](bool opened) {
                turn->done();
                if (!opened && cancelReplyWhenDeclined)
                    replyCancel(origin);
            });
    };
    switch (request) {
    case Request::browserOpenBridge:
        if (const auto url = web(text(entity.url)))
            prompted(*url, false);
        else if (!text(entity.url).isEmpty())
            toastKey(u"bridge_link_refused"_s);
        return;
    case Request::redirect:
        if (isBlank(entity.redirectUrl))
            return;
        if (const auto url = web(*entity.redirectUrl))
            m_host.loadInPage(*url, origin);
        else
            toastKey(u"bridge_link_refused"_s);
        return;
    case Request::mailOpenBridge: {
        if (isBlank(entity.email)) {
            toastKey(u"mail_empty"_s);
            return;
        }
        QUrl mail;
        mail.setScheme(u"mailto"_s);
        mail.setPath(leadingPart(*entity.email, u"?#"_s), QUrl::DecodedMode);
        prompted(mail, false);
        return;
    }
    case Request::callPhoneBridge:
        if (isBlank(entity.phoneNumber)) {
            toastKey(u"phone_empty"_s);
            return;
        }
        // The number only. Declined: the page hears the same cancel as from
        // any dialog.
        prompted(QUrl(u"tel:"_s + leadingPart(*entity.phoneNumber, u";?#"_s)), true);
        return;
    default:
        return;
    }
}

// ---- pushes ------------------------------------------------------------------

void PageBridge::pageLoaded()
{
    const QUrl origin = m_host.currentOrigin();
    // Dialogs of a page that has gone answer nothing.
    closeDialogs([this](const QUrl &dialogOrigin) { return !stillOn(dialogOrigin); });
    const QString locale = m_services.translator->locale();
    const int code = locale == u"zh_CN"_s ? 2 : locale == u"zh_HK"_s ? 3 : locale == u"ko_KR"_s ? 4 : 1;
    reply(origin, Reply::getLangBridge, {{"flag", true}, {"message", ""}, {"data", code}, {"code", 0}});
}

void PageBridge::walletSwitched()
{
    const QUrl origin = m_host.currentOrigin();
    const CreateWalletEntity &wallet = currentWallet();
    // Picking the wallet that was current already switches nothing.
    if (wallet.walletAddress == m_walletAddress)
        return;
    m_walletAddress = wallet.walletAddress;
    // The new wallet's address only goes to a page the user connected to it.
    if (!BridgeOrigin::isTrusted(origin) || !ConnectedOrigins::contains(wallet.walletAddress, origin))
        return;
    reply(origin, Reply::switchWalletBridge,
          {{"flag", true}, {"walletName", utf8(wallet.name)}, {"walletAddress", utf8(wallet.walletAddress)}});
}

// ---- the gate and the dialogs -----------------------------------------------

QFuture<std::optional<QString>> PageBridge::unlock(const QUrl &origin, bool connect)
{
    const WalletSecrets secrets = currentWallet().secrets();
    if (!secrets.hasKey()) {
        toastKey(u"watch_wallet_cannot_sign"_s);
        return QtFuture::makeReadyFuture(std::optional<QString>());
    }
    return Async::on(m_screen.get(), m_services.passwords->obtain(secrets, GatePolicy::bridge()))
        .then([this, origin, connect](GateResult gate) {
            if (gate.opened() && gate.password)
                return gate.password;
            if (gate.kind == GateResult::WrongPassword) {
                if (connect)
                    replyWrongPassword(origin);
            } else {
                noteUserRefusal(origin);
                replyCancel(origin);
            }
            return std::optional<QString>();
        })
        .future();
}

QFuture<bool> PageBridge::openDialog(const QString &name, QVariantMap properties, const QUrl &origin)
{
    auto promise = std::make_shared<QPromise<bool>>();
    promise->start();
    const auto answer = [promise](bool value) {
        if (promise->future().isFinished())
            return;
        promise->addResult(value);
        promise->finish();
    };
    Navigator *navigator = m_services.navigator;
    QObject *dialog = dialogMaker() ? dialogMaker()(name, properties) : plainDialog(name, properties);
    if (!navigator || !dialog) {
        delete dialog;
        answer(false);
        return promise->future();
    }
    connect(dialog, &QObject::destroyed, m_screen.get(), [answer] { answer(false); });
    if (!navigator->showDialog(dialog, name, m_screen.get(),
                               [this, answer, origin](const QVariant &result) {
                                   // An answer about a page that has gone is dropped.
                                   answer(result.toBool() && stillOn(origin));
                               })) {
        delete dialog;
        answer(false);
        return promise->future();
    }
    m_dialogs.append({dialog, origin});
    return promise->future();
}

void PageBridge::closeDialogs(const std::function<bool(const QUrl &origin)> &which)
{
    Navigator *navigator = m_services.navigator;
    m_dialogs.removeIf([](const OpenDialog &open) { return open.dialog.isNull() || !open.dialog; });
    // Nothing open: the navigator is not asked (it may be gone already when
    // the wallet shuts down).
    if (m_dialogs.isEmpty() || !navigator)
        return;
    // Dialogs close from the top; one of ours under another route waits
    // for it (its answer is dropped all the same once its origin is gone).
    bool closed = true;
    while (closed) {
        closed = false;
        QObject *top = navigator->topPage();
        for (const OpenDialog &open : std::as_const(m_dialogs)) {
            if (open.dialog == top && which(open.origin)) {
                navigator->back(false);
                closed = true;
                break;
            }
        }
        m_dialogs.removeIf([top, closed](const OpenDialog &open) { return closed && open.dialog == top; });
    }
}

// ---- replies ---------------------------------------------------------------

bool PageBridge::stillOn(const QUrl &origin) const
{
    const QString key = BridgeOrigin::key(origin);
    return !key.isEmpty() && key == BridgeOrigin::key(m_host.currentOrigin());
}

void PageBridge::reply(const QUrl &origin, Reply name, const ReplyObject &object)
{
    if (!stillOn(origin))
        return;
    m_host.runScript(BridgeProtocol::replyScript(name, object), origin);
}

void PageBridge::replyCancel(const QUrl &origin)
{
    replyTransfer(origin, false, QString(), QString(), -1);
}

void PageBridge::replyWrongPassword(const QUrl &origin)
{
    reply(origin, Reply::walletConnectBridge,
          {{"flag", false}, {"message", utf8(tr(u"password_error"_s))}, {"walletAddress", ""}, {"walletName", ""},
           {"sign", ""}, {"deviceId", nullptr}});
}

void PageBridge::replyTransfer(const QUrl &origin, bool flag, const QString &message, const QString &txHash, int code)
{
    reply(origin, Reply::callSendBridge,
          {{"flag", flag}, {"message", utf8(message)}, {"txHash", utf8(txHash)}, {"code", code}});
}

void PageBridge::replyResult(const QUrl &origin, Reply name, bool flag, const QString &message, const QString &data)
{
    reply(origin, name, {{"flag", flag}, {"message", utf8(message)}, {"data", utf8(data)}});
}

// ---- helpers -------------------------------------------------------------------

const CreateWalletEntity &PageBridge::currentWallet() const
{
    return m_services.session->wallet();
}

QString PageBridge::tr(const QString &key, const QVariantList &args) const
{
    return args.isEmpty() ? m_services.translator->translate(key) : m_services.translator->translate(key, args);
}

void PageBridge::toastKey(const QString &key, const QVariantList &args) const
{
    m_services.notifier->toast(tr(key, args));
}
