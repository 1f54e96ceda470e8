#pragma once

#include "bridge/bridge_host.h"
#include "bridge/bridge_protocol.h"
#include "bridge/kept_page_transfer.h"
#include "bridge/wallet_connect_entity.h"
#include "flows/page_text.h"
#include "screens/page_services.h"

#include <QFuture>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class FeeQuote;
class ScreenContext;
struct CreateWalletEntity;
class TypedAmount;

// The wallet's side of a page open in the browser: it reads the requests the
// page writes to its console, decides each (asking the user through dialogs
// and the password gate where the request needs it) and answers on the
// page's functions through the host.
//
// Each request is bound to the origin of the main frame when its line
// arrives: its dialogs name that origin, and its reply is delivered only
// while the frame still shows it (a dialog whose page went is closed, its
// answer dropped). Requests about a wallet's keys need the origin to be
// connected to the current wallet first. Console text and replies carry
// passwords and words: neither is ever logged.
//
// A page cannot hold the wallet: an origin has at most one request waiting
// for the user at a time (a dialog, the password, a prompt; another one is
// refused with the cancel reply and a toast), nothing of a page's is put
// over anything else before the user, whatever its kind (a request's
// dialog, a permission or link prompt of the browser's, a sheet or menu of
// the wallet's own over the page: mayAskUser), and beyond
// kRequestsPerSecond request lines a second the rest are dropped unread.
// What a page gives to be shown (in a dialog, a prompt or a toast: its
// names, a transfer's note, a link to open outside) is held to the rule for
// whatever a page puts on screen (PageText) before anything opens, with the
// cancel reply and a toast. Once the user says no
// (cancels a dialog or the password, declines a prompt of the browser's),
// or a dialog goes because its page left, requests that would ask again get
// the cancel reply for kRefusalPauseMs, so the user's next press lands
// where it was meant; after kRefusalsPerVisit refusals, for the rest of the
// visit, which a toast says once. Refusals count for the visit, not the
// origin: a page that moves on to another origin of its own (subdomains are
// free) starts nothing afresh, nor does one that leaves before the user
// answers.
class PageBridge : public QObject
{
    Q_OBJECT

public:
    // The dialogs' route names (the kit's dialogs of the same purpose).
    static inline const QString kConnectDialog = QStringLiteral("bridge_connect_dialog");
    static inline const QString kTransferDialog = QStringLiteral("bridge_transfer_dialog");
    static inline const QString kWalletDialog = QStringLiteral("bridge_wallet_dialog");
    // validateWallet answers at most this many times per origin and visit.
    static constexpr int kValidateAttempts = 5;
    // Request lines an origin may send in one second; more are dropped.
    static constexpr int kRequestsPerSecond = 20;
    // Refusals after which nothing more is put to the user this visit.
    static constexpr int kRefusalsPerVisit = 3;
    // How long after a refusal nothing is put to the user.
    static constexpr int kRefusalPauseMs = 1000;
    // Makes a dialog's object from its route name and properties; the shell
    // sets one that builds the kit's QML dialogs. Without one the dialog is
    // a plain object holding its properties (tests answer it through the
    // navigator).
    using DialogMaker = std::function<QObject *(const QString &name, const QVariantMap &properties)>;
    static void setDialogMaker(DialogMaker maker);

    PageBridge(BridgeHost &host, const PageServices &services, QObject *parent = nullptr);
    ~PageBridge() override;

    void handleConsoleLine(const QString &line);
    // After every page load: the language push.
    void pageLoaded();
    // After the user picked a wallet in the switcher: the switch push, to
    // an origin connected to that wallet, when it is another wallet than
    // the one current before.
    void walletSwitched();
    // Closes the bridge's open dialogs and drops every request under way.
    void close();

    // Whether anything may be put before the user now, whichever page
    // asks: not while something else is (a request waiting for the user, a
    // prompt of the browser's), not for kRefusalPauseMs after a refusal, nor
    // at all after kRefusalsPerVisit of them. The one rule for the bridge's
    // requests and the browser's own prompts alike.
    bool mayAskUser() const;
    // The user said no to something `origin` asked; the browser's own
    // prompts count the same as the bridge's dialogs. A page that leaves (or
    // sends the browser elsewhere) before the user answers takes its dialog
    // with it: that is a no too, or pages that hand the browser to each
    // other would ask again and again.
    void noteUserRefusal(const QUrl &origin);

private:
    using Request = BridgeProtocol::Request;
    using Reply = BridgeProtocol::Reply;
    using ReplyObject = BridgeProtocol::ReplyObject;
    // A request's record, shared by the steps of its chain: never copied,
    // its secrets overwritten when the last step lets it go.
    using Record = std::shared_ptr<const WalletConnectEntity>;
    // A request's hold on its origin's one turn to ask the user.
    class Turn;
    using TurnHold = std::shared_ptr<Turn>;

    void dispatch(Request request, const Record &entity, const QUrl &origin);

    // Common checks; each toasts and returns false when it refuses.
    bool hasKeys(const WalletConnectEntity &entity, std::initializer_list<QStringView> keys) const;
    bool isCurrentWallet(const WalletConnectEntity &entity) const;
    bool isConnected(const QUrl &origin) const;
    // Whether the origin's line fits its budget this second.
    bool withinBudget(const QUrl &origin);
    // The origin's turn to ask the user, or nothing (the cancel reply sent)
    // while another request of it waits for the user (and a toast) or
    // while the visit's refusals hold (mayAskUser).
    TurnHold takeTurn(const QUrl &origin);
    // Whether the page's texts of the request may be shown; when not, the
    // request is refused (a toast, the cancel reply).
    bool textsShowable(const QUrl &origin, std::initializer_list<std::pair<PageText::Kind, QString>> texts);
    // Whether the visit's refusals keep the user from being asked now.
    bool refusalsHold() const;
    // Whether something of a page's is before the user now.
    bool userIsAsked() const;

    // Requests.
    void connectWallet(Request request, const Record &entity, const QUrl &origin);
    void signText(const WalletConnectEntity &entity, const QUrl &origin);
    void validateWallet(const WalletConnectEntity &entity, const QUrl &origin);
    void verifySign(Request request, const Record &entity, const QUrl &origin);
    void transfer(const Record &entity, const QUrl &origin);
    // The same purchase kept from before, if any, and what it is kept under.
    struct Earlier
    {
        Json subject;
        std::optional<WalletTransRecordEntity> kept;
    };
    // The dialog shows the amount read once, exactly; that amount is signed.
    void confirmTransfer(const Record &entity, const TypedAmount &amount, qint64 gas, const QUrl &origin,
                         const TurnHold &turn, const Earlier &earlier);
    // What the dialog says of a kept transfer: its hash and its age.
    QVariantMap earlierTransferProperties(const std::optional<WalletTransRecordEntity> &kept) const;
    void makeWallet(bool restore, const Record &entity, const QUrl &origin);
    void storeWallet(bool restore, const QString &derived, const QString &words, const WalletConnectEntity &entity,
                     const QUrl &origin);
    // The name the page's wallet is shown and stored under.
    QString pageWalletName(const WalletConnectEntity &entity) const;
    void openLink(Request request, const WalletConnectEntity &entity, const QUrl &origin);

    // The password gate for a request; nothing when it did not open (the
    // cancel reply, or with connect set the wrong-password reply, sent).
    QFuture<std::optional<QString>> unlock(const QUrl &origin, bool connect);
    QFuture<bool> openDialog(const QString &name, QVariantMap properties, const QUrl &origin);
    void closeDialogs(const std::function<bool(const QUrl &origin)> &which);

    // Replies, delivered only while the origin is still the page's.
    bool stillOn(const QUrl &origin) const;
    void reply(const QUrl &origin, Reply name, const ReplyObject &object);
    void replyCancel(const QUrl &origin);
    void replyWrongPassword(const QUrl &origin);
    void replyTransfer(const QUrl &origin, bool flag, const QString &message, const QString &txHash, int code);
    void replyResult(const QUrl &origin, Reply name, bool flag, const QString &message, const QString &data);

    const CreateWalletEntity &currentWallet() const;
    QString tr(const QString &key, const QVariantList &args = {}) const;
    void toastKey(const QString &key, const QVariantList &args = {}) const;
    void renewScreen();

    BridgeHost &m_host;
    PageServices m_services;
    // The visit's screen context, that of every chain and trip the bridge
    // starts: renewed on close(), which ends them all.
    std::unique_ptr<ScreenContext> m_screen;
    FeeQuote *m_fee;
    struct OpenDialog
    {
        QPointer<QObject> dialog;
        QUrl origin;
    };
    QList<OpenDialog> m_dialogs;
    QHash<QString, int> m_validateAttempts;   // by origin, this visit
    QHash<QString, bool> m_textsToldOf;   // origins told of a text refused, this visit
    // Origins with a request waiting for the user.
    struct Waiting
    {
        bool toasted = false;   // a refused one has been toasted meanwhile
        bool browserAsks = false;   // its question is the browser's prompt, which the browser counts
    };
    QHash<QString, Waiting> m_waiting;
    quint64 m_visit = 0;   // counts close(): turns of an earlier visit free nothing
    struct Budget
    {
        QElapsedTimer second;
        int lines = 0;
        int dropped = 0;
        bool logged = false;   // once per flood
    };
    QHash<QString, Budget> m_budgets;   // by origin
    struct Refusals
    {
        int count = 0;
        QElapsedTimer last;
    };
    Refusals m_refusals;   // this visit, whichever origin asked
    QString m_walletAddress;            // the current wallet at the last switch
};
