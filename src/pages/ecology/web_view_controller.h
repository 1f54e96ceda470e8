#pragma once

#include "bridge/bridge_host.h"
#include "app/notifier.h"
#include "pages/ecology/profile_usage.h"
#include "screens/page_controller.h"

#include <QFuture>
#include <QHash>
#include <QPromise>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class ClipboardWatch;
class PageBridge;
class PasswordGate;

// The in-app browser ("/web_view"): one web page in the wallet's window.
//
// The controller holds no web view. The page's view (the browser library,
// the only code that links a web engine) reports what happens in it through
// the report* invokables and carries out what the controller asks through
// its *Requested signals, so every rule here is tested without a web view.
//
// The page-to-wallet bridge (PageBridge, made when the route opens) hears
// consoleMessage, pageLoadFinished and wallet switches, and answers through
// currentOrigin, runScript, openLink and loadInPage, each bound to the origin
// the main frame shows.
//
// A request speaks only for the document that wrote it. Console lines are
// never taken as requests: the engine does not say which frame wrote one,
// and a script names any source for it. The view's main frame alone relays
// its request lines, each tagged with its document's id and origin, from a
// script world the page cannot reach (WebAddress::requestRelayScript); a
// line counts only while that document is the one shown, its origin is the
// main frame's, and no main-frame navigation is between its request and
// its commit.
class WebViewController : public PageController, public BridgeHost
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QUrl url READ url CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString loadFailure READ loadFailure NOTIFY loadFailureChanged)
    Q_PROPERTY(QString originText READ originText NOTIFY originChanged)
    Q_PROPERTY(QString loadingOrigin READ loadingOrigin NOTIFY originChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY progressChanged)
    Q_PROPERTY(QUrl webViewSource READ webViewSource CONSTANT)
    Q_PROPERTY(bool hasWebView READ hasWebView CONSTANT)
    Q_PROPERTY(QString injectScript READ injectScript CONSTANT)
    Q_PROPERTY(QString requestLineScript READ requestLineScript CONSTANT)
    Q_PROPERTY(QString fixedDomainScript READ fixedDomainScript CONSTANT)
    Q_PROPERTY(QString requestRelayScript READ requestRelayScript CONSTANT)
    Q_PROPERTY(QString channelObject READ channelObject CONSTANT)
    Q_PROPERTY(QString faviconScript READ faviconScript CONSTANT)

public:
    explicit WebViewController(QObject *parent = nullptr);
    ~WebViewController() override;

    // The page that shows the web view; set once by the browser library
    // before any page opens. Empty where no web engine is linked (the
    // screen tests), and the page then shows its frame only.
    static void setWebViewSource(const QUrl &source);
    QUrl webViewSource() const;
    bool hasWebView() const { return !webViewSource().isEmpty(); }

    // The request names a page's document-start script defines.
    static QStringList requestNames();
    // How many times the pages of one visit, whatever their origins, may
    // ask to open something outside the wallet (the user's own clicks on
    // web links not counted); later asks are refused.
    static constexpr int kOutsideAsks = 10;
    // Device permissions each origin of a visit may ask the user for, and
    // all of them together; later asks are refused.
    static constexpr int kPermissionAsks = 3;
    static constexpr int kPermissionAsksPerVisit = 6;
    // The most one host may keep in the browser's profile (caches,
    // databases, file systems, local storage), whichever visits stored it,
    // and the most the profile may grow by in one visit (the page and its
    // frames together), in bytes; the sites together keep at most
    // SiteStorage::kProfileLimits times it. Past either, what the visit's
    // hosts keep is cleared and the browser closes (SiteStorage::toClear).
    // Measured on the profile's disk as the page starts, then every
    // kStorageCheckMs while it is open.
    static constexpr qint64 kSiteStorageBytes = qint64(50) * 1024 * 1024;
    static constexpr int kStorageCheckMs = 1000;
    // The page's title changes on screen at most once in this long: a page
    // may set it every frame, and each title shown is laid out on the UI
    // thread (bar, reader name, window title). The latest one wins.
    static constexpr int kTitleChangeMs = 250;
    static qint64 siteStorageLimit();
    // Tests lower the limit; browsers opened later keep to it.
    static void setSiteStorageLimit(qint64 bytes);
    // Where the browser keeps what pages store (cookies, local storage),
    // beside the wallet's database; created 0700. Empty when it cannot be.
    static QString storageFolder();

    QUrl url() const { return m_url; }
    // The page's title as shown: held to the rule for a page's texts
    // (PageText::shownTitle), changed at most once in kTitleChangeMs.
    QString title() const { return m_title; }
    // Why the last load of the page failed, naming its host; "" while the
    // page loads or has loaded.
    QString loadFailure() const { return m_loadFailure; }
    // The main frame's origin as the bar shows it (ASCII, the host in its
    // punycode form); "" while no document has said it is there.
    QString originText() const;
    // The origin a load the wallet started (the visit's first) is bringing,
    // while the bar has no origin to show ("" otherwise): shown as on its
    // way, never as the page's, with the whole page covered meanwhile.
    QString loadingOrigin() const;
    double progress() const { return m_progress; }
    // The loading view covers the page until progress reaches 1.
    bool loading() const { return !(m_progress >= 1.0); }
    QString injectScript() const;
    QString requestLineScript() const;
    QString fixedDomainScript() const;
    QString requestRelayScript() const;
    QString channelObject() const;
    QString faviconScript() const;

    // The origin of the main frame's document on screen (scheme, host,
    // port): the one its relay announced, once the engine's address has
    // the same origin. Empty before that: while a load the wallet started
    // is on its way the engine already reports its address, but the old
    // document is still shown and still running.
    QUrl currentOrigin() const override;
    // Whether a prompt of the browser's is up.
    bool promptOpen() const override { return !m_prompts.isEmpty(); }
    // Whether anything stands over the browser's page on the navigator (the
    // menu's sheet, the wallet switcher, a dialog, another screen).
    bool pageCovered() const override;
    // Runs the script in the main frame while it still shows `origin`;
    // otherwise the script is dropped. Never runs in another frame.
    void runScript(const QString &script, const QUrl &origin) override;
    // The one link policy: http(s), mailto: and tel: open outside the wallet
    // after the user agrees to a prompt that names `origin` (a web address
    // the user's click asked for opens at once), any other scheme is refused
    // with a toast, as is one too long for the prompt to show whole
    // (PageText::isShowableLink); at most kOutsideAsks asks a visit, none
    // while no page is shown. True once the link is handed to the system.
    QFuture<bool> openLink(const QUrl &url, const QUrl &origin) override;
    // Sends the page to an address while `origin` is still current and the
    // address is one the wallet shows: the page navigates itself, so the
    // bar names it until the new document is there.
    void loadInPage(const QUrl &url, const QUrl &origin) override;

    // What the view reports.
    Q_INVOKABLE void onWebViewCreated();
    Q_INVOKABLE void reportUrl(const QUrl &url, bool canGoBack);
    Q_INVOKABLE void reportTitle(const QString &title);
    Q_INVOKABLE void reportProgress(int percent);
    Q_INVOKABLE void reportLoadStopped(bool failed = false);
    // A console line of any frame: never a request. One shaped like a
    // request is logged as dropped (not its text).
    Q_INVOKABLE void reportConsoleMessage(const QString &message);
    // The main frame made a new document (or showed one again from the
    // back-forward cache); `document` is its id, `origin` its origin as its
    // own location reads it, `originKeyed` whether its agent cluster is its
    // origin's alone. A document that gave that up (its response said
    // Origin-Agent-Cluster: ?0) may be written on by a frame of another
    // origin of its site: it speaks for no one.
    Q_INVOKABLE void reportDocument(const QString &document, const QString &origin, bool originKeyed);
    // A request line the main frame's document `document` wrote.
    Q_INVOKABLE void reportPageRequest(const QString &document, const QString &origin, const QString &line);
    // Whether the view may follow a navigation the page started.
    Q_INVOKABLE bool acceptNavigation(const QUrl &url, bool mainFrame);
    // A page asked to open a new window; `userInitiated` when a click or a
    // key of the user's made it ask (no other is offered).
    Q_INVOKABLE void reportNewWindow(const QUrl &url, bool userInitiated);
    // A page asked for a device resource (`resourceKey` names it); the
    // answer comes as permissionAnswered with the same origin and feature.
    Q_INVOKABLE void reportPermissionRequest(const QUrl &securityOrigin, const QString &resourceKey, int feature);
    Q_INVOKABLE void reportFavicons(const QStringList &icons);
    // The page asks the engine to confirm leaving it (it set beforeunload):
    // true when the leaving is the wallet's own (the user went back or asked
    // for a reload), which the page has no say in; otherwise the engine's
    // own way holds.
    Q_INVOKABLE bool leavingIsTheWallets() const { return m_walletLeaves; }

    // The user's actions. Back goes back in the page's history; a press
    // after one that brought no new document (the page's own entries, the
    // same document) leaves the browser, as close does.
    Q_INVOKABLE void backPage();
    Q_INVOKABLE void closePage();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void copyUrl();
    Q_INVOKABLE void launchBrowserUrl();
    Q_INVOKABLE void shareUrl();
    Q_INVOKABLE void changeWallet();
    // The answer to a prompt of promptRequested.
    Q_INVOKABLE void answerPrompt(int id, bool accepted);

    // Stores the visit's history row (once per visit, only for an address
    // that answers 200 and is not in the history yet).
    void saveHistorySearch(const QString &address);

signals:
    // A request line of the main frame's document now shown, with no
    // navigation under way: currentOrigin() is the origin it speaks for. It
    // may carry passwords and words: never log it.
    void consoleMessage(const QString &line);
    // After each load stop, once its history step has started.
    void pageLoadFinished();

    void titleChanged();
    void loadFailureChanged();
    void originChanged();
    void progressChanged();

    void loadRequested(const QUrl &url);
    void backRequested();
    void reloadRequested();
    void scriptRequested(const QString &script);
    void faviconsRequested();
    // What `origins` keep in the browser's profile is to be cleared, the
    // browser closing meanwhile (SiteStorage).
    void siteDataClearRequested(const QStringList &origins);
    void permissionAnswered(const QUrl &securityOrigin, int feature, bool granted);
    // A yes-or-no question for the user, texts translated.
    void promptRequested(int id, const QString &title, const QString &message, const QString &confirmText);
    // The wallet switcher's sheet was asked for (the wallet area shows it).
    void walletSheetRequested();

protected:
    void onInit() override;
    void onClose() override;

private:
    enum class Dropped { Navigating, NotShown, NoOrigin, OutsideTheTopFrame, TooLong, SharedCluster };
    // Who wants a link opened outside: the page by itself (the bridge, its
    // navigation), or a click of the user's in the page or one of its frames.
    enum class Asker { Page, Click };

    // A no to the prompt is a refusal of the visit when `asker` is set.
    QFuture<bool> ask(const QString &titleKey, const QString &message, const QString &confirmKey,
                      const QUrl &asker = {});
    // Answers every open prompt no.
    void dropPrompts();
    void load(const QUrl &url);
    // The origin of the address the engine reports, shown or not.
    QUrl committedOrigin() const;
    // What the bar shows now; tellBar says when it no longer does.
    QString barText() const;
    void tellBar(const QString &before);
    // Opens the link outside after a prompt naming `origin`, or at once for
    // a web address the user's own click asked for.
    QFuture<bool> askOutside(const QUrl &url, const QUrl &origin, Asker asker);
    // Whether a prompt may be put to the user now: the bridge's one rule
    // (PageBridge::mayAskUser), none while anything else of a page's is
    // before the user, whatever its kind, nor while the visit's refusals hold.
    bool mayPrompt() const;
    bool mayAskOutside(const QUrl &origin);
    bool mayAskPermission(const QUrl &origin);
    void openOutside(const QUrl &url);
    // Shows the page's latest title, if it is another.
    void showTitle();
    // Closes the browser with whatever stands over its page.
    void leave();
    QString currentAddress() const;
    PageServices bridgeServices();
    void logDropped(Dropped reason);
    // Reads the profile's disk on a worker, then checks it (checkStorage).
    void noteShown(const QUrl &url);
    void measureStorage();
    void checkStorage(const ProfileUsage &usage);

    // The toasts a page provokes (the bridge's and the browser's refusals,
    // the clearing of what it stored): held while the clipboard's warning
    // stands its time, so no page can hide it, the latest held told once it
    // has, the browser closed meanwhile or not.
    class PageToasts final : public Notifier
    {
    public:
        explicit PageToasts(Notifier *shown);
        ~PageToasts() override;
        // The clipboard's warning, which stands its whole time.
        void warn(const QString &text);
        void toast(const QString &text) override;

    private:
        Notifier *m_shown;
        QTimer m_standing;
        QString m_held;
    };

    QUrl m_url;
    QUrl m_currentUrl;
    bool m_canGoBack = false;
    QString m_title;       // shown
    QString m_pageTitle;   // the page's latest, held
    QTimer m_titleChanges;   // running for kTitleChangeMs after a title was shown
    QString m_loadFailure;
    double m_progress = 0.0;
    bool m_historySaved = false;
    bool m_faviconsAwaited = false;
    int m_nextPrompt = 0;
    struct Prompt
    {
        std::shared_ptr<QPromise<bool>> answer;
        QUrl asker;   // whose ask a no refuses
    };
    QHash<int, Prompt> m_prompts;   // open now
    // The main frame's document now, as it announced itself.
    QString m_document;
    int m_documentsShown = 0;   // documents announced this visit
    int m_backPressedOn = -1;   // m_documentsShown when back last went back in the page
    QUrl m_documentOrigin;
    bool m_documentKeyed = false;   // its agent cluster is its origin's alone
    bool m_navigating = false;   // a main-frame navigation not yet committed
    QUrl m_loadTarget;   // the origin of a load the wallet started, until a document or its end
    unsigned m_droppedLogged = 0;   // reasons already logged for this document, one bit each
    int m_outsideAsks = 0;   // this visit, whichever origin asked
    QHash<QString, int> m_permissionAsks;   // per origin, this visit
    int m_visitPermissionAsks = 0;   // granted this visit, then counting on past the ceiling as refused
    QTimer m_storageChecks;
    qint64 m_storageLimit = 0;   // the limit when the browser opened
    QString m_storageFolder;
    bool m_measuring = false;
    std::optional<ProfileUsage> m_visitStart;   // the profile as the first page started
    QSet<QString> m_shownHosts;   // hosts of the visit's pages and frames, which its growth may be
    bool m_storageCleared = false;   // told and leaving
    bool m_walletLeaves = false;   // the wallet sent the page back or reloaded it; no new document yet
    qsizetype m_routeDepth = 0;   // the navigator's depth with the browser's route on top
    std::unique_ptr<PasswordGate> m_bridgeGate;   // names the page's origin on its password dialog
    PageBridge *m_bridge = nullptr;   // a child, while the route is open
    ClipboardWatch *m_clipboardWatch = nullptr;   // a child, while the route is open
    std::unique_ptr<PageToasts> m_pageToasts;   // the bridge's notifier, from onInit on
};
