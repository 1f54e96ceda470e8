#include "pages/ecology/web_view_controller.h"

#include "app/deploy_config.h"
#include "app/global_define.h"
#include "app/notice_util.h"
#include "app/notifier.h"
#include "app/text_template.h"
#include "app/translator.h"
#include "bridge/page_bridge.h"
#include "core/async.h"
#include "core/owner_only.h"
#include "core/password_gate.h"
#include "flows/page_text.h"
#include "flows/wallet_switcher.h"
#include "pages/ecology/site_storage.h"
#include "pages/ecology/web_address.h"
#include "screens/navigator.h"
#include "store/db_util.h"
#include "ui/clipboard_watch.h"
#include "ui/toast_util.h"
#include "ui/common_utils.h"
#include "ui/url_launcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QUrlQuery>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcBrowser, "corvid.browser")

QUrl &webViewSourceStorage()
{
    static QUrl source;
    return source;
}

qint64 &siteStorageLimitStorage()
{
    static qint64 limit = WebViewController::kSiteStorageBytes;
    return limit;
}

}

WebViewController::WebViewController(QObject *parent)
    : PageController(parent)
{
    // A title shown holds the next one back a while.
    m_titleChanges.setSingleShot(true);
    m_titleChanges.setTimerType(Qt::PreciseTimer);
    m_titleChanges.setInterval(kTitleChangeMs);
    connect(&m_titleChanges, &QTimer::timeout, this, &WebViewController::showTitle);
}

WebViewController::~WebViewController()
{
    // The bridge goes before the gate it asks through: a request the gate
    // ends as it goes finds nothing left to answer.
    delete m_bridge;
    m_bridge = nullptr;
    dropPrompts();
}

void WebViewController::setWebViewSource(const QUrl &source) { webViewSourceStorage() = source; }
QUrl WebViewController::webViewSource() const { return webViewSourceStorage(); }
qint64 WebViewController::siteStorageLimit() { return siteStorageLimitStorage(); }
void WebViewController::setSiteStorageLimit(qint64 bytes) { siteStorageLimitStorage() = bytes; }

QStringList WebViewController::requestNames()
{
    return {u"walletConnectBridge"_s, u"walletConnectBridge2"_s, u"walletConnectBridge3"_s,
            u"walletConnectBridge4"_s, u"walletSignBridge2"_s, u"browserOpenBridge"_s,
            u"mailOpenBridge"_s, u"createWallet"_s, u"restoreWallet"_s,
            u"validateWallet"_s, u"callSendBridge"_s, u"callPhoneBridge"_s,
            u"isSignValidBridge"_s, u"isSignValid2Bridge"_s, u"isSignValid3Bridge"_s,
            u"isSignValid4Bridge"_s, u"redirect"_s};
}

QString WebViewController::storageFolder()
{
    const QString database = DBUtil::instance().databasePath();
    if (database.isEmpty())
        return {};
    const QString folder = QFileInfo(database).dir().filePath(u"corvid-browser"_s);
    return OwnerOnly::makePath(folder) ? folder : QString();
}

QString WebViewController::injectScript() const { return WebAddress::injectScript(requestNames()); }
QString WebViewController::requestLineScript() const { return WebAddress::requestLineScript(); }
QString WebViewController::fixedDomainScript() const { return WebAddress::fixedDomainScript(); }
QString WebViewController::requestRelayScript() const { return WebAddress::requestRelayScript(); }
QString WebViewController::channelObject() const { return WebAddress::kChannelObject; }
QString WebViewController::faviconScript() const { return WebAddress::faviconScript(); }

void WebViewController::onInit()
{
    // The start page is deployment configuration; without one the browser
    // opens the active network's web site.
    QString home = DeployConfig::text(u"browserStartPage"_s);
    if (home.isEmpty())
        home = GlobalDefine::currentDomainUrl();
    m_url = QUrl(WebAddress::startAddress(arguments(), home));
    m_pageToasts = std::make_unique<PageToasts>(services().notifier);
    // The browser's route is on top now: whatever comes later stands deeper.
    if (Navigator *navigator = services().navigator)
        m_routeDepth = navigator->stack().size();

    // The page's requests and the wallet's pushes.
    m_bridge = new PageBridge(*this, bridgeServices(), this);
    connect(this, &WebViewController::consoleMessage, m_bridge, &PageBridge::handleConsoleLine);
    connect(this, &WebViewController::pageLoadFinished, m_bridge, &PageBridge::pageLoaded);
    // A switch is the switcher's pick, told once; the session also changes
    // on every reload of the home, which is no switch.
    NoticeUtil::addListener(EnumNoticeEventType::walletSelectWebView, m_bridge,
                            [bridge = m_bridge](const QVariant &) { bridge->walletSwitched(); });

    // A page may store at any time, whatever stands over it.
    m_storageLimit = siteStorageLimit();
    m_storageChecks.setInterval(kStorageCheckMs);
    connect(&m_storageChecks, &QTimer::timeout, this, &WebViewController::measureStorage);

    // A page may copy on a click of the user's: an address the user copied
    // from the wallet is then no longer on the clipboard, which the user is
    // told, naming the page.
    m_clipboardWatch = new ClipboardWatch(this);
    connect(m_clipboardWatch, &ClipboardWatch::changedElsewhere, this, [this] {
        m_pageToasts->warn(services().translator->translate(
            u"web_view_clipboard_changed"_s, {WebAddress::hostText(QUrl(currentAddress()))}));
    });
}

WebViewController::PageToasts::PageToasts(Notifier *shown)
    : m_shown(shown)
{
    m_standing.setSingleShot(true);
    QObject::connect(&m_standing, &QTimer::timeout, [this] {
        if (m_shown && !m_held.isEmpty())
            m_shown->toast(std::exchange(m_held, QString()));
    });
}

WebViewController::PageToasts::~PageToasts()
{
    // What the page provoked as its browser closed is still told once the
    // warning has stood its time, through the process-wide notifier (the
    // application's own), which outlives the browser.
    if (m_standing.isActive() && !m_held.isEmpty())
        QTimer::singleShot(m_standing.remainingTime(), QCoreApplication::instance(),
                           [text = m_held] { Notifier::post(text); });
}

void WebViewController::PageToasts::warn(const QString &text)
{
    if (!m_shown)
        return;
    m_shown->toast(text);
    m_standing.start(ToastUtil::instance()->displayMs());
}

void WebViewController::PageToasts::toast(const QString &text)
{
    if (!m_shown)
        return;
    if (m_standing.isActive())
        m_held = text;
    else
        m_shown->toast(text);
}

PageServices WebViewController::bridgeServices()
{
    // The bridge's password dialog says which page asks: the origin shown
    // when it opens (a request's dialogs go with its page).
    PageServices bridge = services();
    bridge.notifier = m_pageToasts.get();
    if (bridge.passwords) {
        m_bridgeGate = bridge.passwords->naming([this] { return originText(); });
        bridge.passwords = m_bridgeGate.get();
    }
    return bridge;
}

void WebViewController::onClose()
{
    m_storageChecks.stop();
    m_titleChanges.stop();
    delete m_clipboardWatch;
    m_clipboardWatch = nullptr;
    // The bridge's dialogs go with the page, and nothing it started answers.
    if (m_bridge)
        m_bridge->close();
    dropPrompts();
}

void WebViewController::dropPrompts()
{
    // Questions still open lose their page: nothing they asked for happens.
    for (const Prompt &prompt : std::as_const(m_prompts)) {
        prompt.answer->addResult(false);
        prompt.answer->finish();
    }
    m_prompts.clear();
}

QUrl WebViewController::committedOrigin() const { return WebAddress::originOf(m_currentUrl); }

bool WebViewController::pageCovered() const
{
    const Navigator *navigator = services().navigator;
    return navigator && navigator->stack().size() > m_routeDepth;
}

QUrl WebViewController::currentOrigin() const
{
    // The engine reports the address of a load the wallet starts as soon as
    // it starts, while the old document stays on screen and keeps running:
    // an address names the page only once its document has said it is there.
    const QUrl committed = committedOrigin();
    return !committed.isEmpty() && committed == m_documentOrigin ? committed : QUrl();
}

QString WebViewController::originText() const
{
    const QUrl origin = currentOrigin();
    return origin.isEmpty() ? QString() : WebAddress::originText(origin);
}

QString WebViewController::loadingOrigin() const
{
    return originText().isEmpty() && !m_loadTarget.isEmpty() ? WebAddress::originText(m_loadTarget) : QString();
}

QString WebViewController::barText() const { return originText() + u'\n' + loadingOrigin(); }

void WebViewController::tellBar(const QString &before)
{
    if (barText() != before)
        emit originChanged();
}

void WebViewController::runScript(const QString &script, const QUrl &origin)
{
    if (isClosed() || origin.isEmpty() || currentOrigin() != origin)
        return;
    emit scriptRequested(WebAddress::guardedScript(script, origin));
}

QFuture<bool> WebViewController::openLink(const QUrl &url, const QUrl &origin)
{
    return askOutside(url, origin, Asker::Page);
}

QFuture<bool> WebViewController::askOutside(const QUrl &url, const QUrl &origin, Asker asker)
{
    const WebAddress::LinkKind kind = WebAddress::linkKind(url);
    if (kind == WebAddress::LinkKind::Refused) {
        // The scheme is the page's word: not quoted.
        m_pageToasts->toastKey(u"web_view_link_refused"_s);
        return QtFuture::makeReadyFuture(false);
    }
    if (isClosed())
        return QtFuture::makeReadyFuture(false);
    // A web address the user's own click asked for opens at once, and
    // counts against no page: the page cannot make the click.
    if (kind == WebAddress::LinkKind::Web && asker == Asker::Click) {
        openOutside(url);
        return QtFuture::makeReadyFuture(true);
    }
    // Anything else is put to the user, naming who asks; with no page shown
    // (a load the wallet started is on its way) no one can be named.
    if (origin.isEmpty()) {
        qCInfo(lcBrowser, "A request to open a link outside was refused: no page is shown to name");
        return QtFuture::makeReadyFuture(false);
    }
    // The prompt quotes the link whole: a link too long to read is not put.
    if (!PageText::isShowableLink(url)) {
        m_pageToasts->toastKey(u"web_view_link_too_long"_s);
        return QtFuture::makeReadyFuture(false);
    }
    if (!mayPrompt()) {
        qCInfo(lcBrowser, "A request to open a link outside was refused: another question is open, or the user "
                          "has just said no");
        return QtFuture::makeReadyFuture(false);
    }
    if (!mayAskOutside(origin))
        return QtFuture::makeReadyFuture(false);
    // The engine does not say which frame a click was in.
    const QString message = services().translator->translate(asker == Asker::Click
                                                                 ? u"web_view_open_outside_click_message"_s
                                                                 : u"web_view_open_outside_message"_s,
                                                             {WebAddress::originText(origin), PageText::linkText(url)});
    return Async::on(this, ask(u"web_view_open_outside_title"_s, message, u"web_view_open"_s, origin))
        .then([this, url](bool accepted) {
            if (accepted)
                openOutside(url);
            return accepted;
        })
        .future();
}

bool WebViewController::mayPrompt() const
{
    return m_bridge ? m_bridge->mayAskUser() : !promptOpen();
}

bool WebViewController::mayAskOutside(const QUrl &origin)
{
    // The asks are the visit's: a page that moves on to another origin of
    // its own brings none with it.
    if (m_outsideAsks >= kOutsideAsks) {
        // Told once; nothing is asked again this visit.
        if (m_outsideAsks++ == kOutsideAsks)
            m_pageToasts->toast(services().translator->translate(u"web_view_too_many_opens"_s,
                                                                        {WebAddress::originText(origin)}));
        return false;
    }
    ++m_outsideAsks;
    return true;
}

void WebViewController::loadInPage(const QUrl &url, const QUrl &origin)
{
    if (isClosed() || origin.isEmpty() || currentOrigin() != origin)
        return;
    if (WebAddress::linkKind(url) != WebAddress::LinkKind::Web || !WebAddress::mayShow(url)) {
        m_pageToasts->toast(WebAddress::pageRefusedText(url, *services().translator));
        return;
    }
    // The page may always go elsewhere itself, and so it does here: the
    // engine names the new address only once its document is there, so the
    // bar names the page on screen until then, however long the page keeps
    // the load pending. Requests wait for the new document from here on.
    if (!WebAddress::isSameDocument(m_currentUrl, url))
        m_navigating = true;
    runScript(WebAddress::navigationScript(url), origin);
}

void WebViewController::load(const QUrl &url)
{
    // Requests wait for the new document from here on, and the bar names
    // no page until it is there (the page is covered meanwhile).
    m_navigating = true;
    const QString before = barText();
    m_loadTarget = WebAddress::originOf(url);
    tellBar(before);
    emit loadRequested(url);
}

void WebViewController::onWebViewCreated()
{
    if (isClosed())
        return;
    // What the profile holds before the first page starts is the visit's start.
    m_storageFolder = storageFolder();
    measureStorage();
    m_storageChecks.start();
    load(m_url);
}

void WebViewController::reportUrl(const QUrl &url, bool canGoBack)
{
    const QString before = barText();
    m_currentUrl = url;
    m_canGoBack = canGoBack;
    tellBar(before);
}

void WebViewController::reportTitle(const QString &title)
{
    // Held as it comes, so what waits is small; the latest wins, and none
    // queues behind another.
    m_pageTitle = PageText::shownTitle(title);
    if (!m_titleChanges.isActive())
        showTitle();
}

void WebViewController::showTitle()
{
    if (m_title == m_pageTitle)
        return;
    m_title = m_pageTitle;
    m_titleChanges.start();
    emit titleChanged();
}

void WebViewController::reportProgress(int percent)
{
    const double progress = qBound(0, percent, 100) / 100.0;
    if (qFuzzyCompare(progress + 1.0, m_progress + 1.0))
        return;
    m_progress = progress;
    emit progressChanged();
}

void WebViewController::reportLoadStopped(bool failed)
{
    // A load that ended without a new document (no content, a download,
    // stopped) leaves the old one shown, and it may ask again.
    m_navigating = false;
    m_walletLeaves = false;
    const QString before = barText();
    m_loadTarget.clear();
    tellBar(before);
    if (isClosed())
        return;
    const QString failure = failed ? services().translator->translate(
                                             u"web_view_load_failed"_s, {WebAddress::hostText(QUrl(currentAddress()))})
                                   : QString();
    assignAndNotify(m_loadFailure, failure, &WebViewController::loadFailureChanged);
    // The visit's row is for the address it was opened with, not the page
    // that just loaded.
    saveHistorySearch(m_url.toString());
    emit pageLoadFinished();
}

void WebViewController::reportConsoleMessage(const QString &message)
{
    // The main frame's request lines never reach the console (its relay
    // takes them): one that does was written elsewhere.
    if (!isClosed() && WebAddress::isRequestShaped(message))
        logDropped(Dropped::OutsideTheTopFrame);
}

void WebViewController::reportDocument(const QString &document, const QString &origin, bool originKeyed)
{
    if (document != m_document)
        m_droppedLogged = 0;
    const QString before = barText();
    ++m_documentsShown;
    m_document = document;
    m_documentOrigin = WebAddress::originOf(QUrl(origin));
    m_documentKeyed = originKeyed;
    m_navigating = false;
    m_loadTarget.clear();
    m_walletLeaves = false;
    tellBar(before);
}

void WebViewController::reportPageRequest(const QString &document, const QString &origin, const QString &line)
{
    if (isClosed())
        return;
    const bool shown = !document.isEmpty() && document == m_document
        && WebAddress::originOf(QUrl(origin)) == m_documentOrigin && m_documentOrigin == committedOrigin();
    if (line.size() > ConsoleLine::kMaxLength)
        logDropped(Dropped::TooLong);
    else if (m_navigating)
        logDropped(Dropped::Navigating);
    else if (!shown)
        logDropped(Dropped::NotShown);
    else if (currentOrigin().isEmpty())
        logDropped(Dropped::NoOrigin);
    else if (!m_documentKeyed)
        logDropped(Dropped::SharedCluster);
    else
        emit consoleMessage(line);
}

void WebViewController::logDropped(Dropped reason)
{
    const unsigned bit = 1u << unsigned(reason);
    if (m_droppedLogged & bit)
        return;
    m_droppedLogged |= bit;
    // Never the line: it may carry a password or words.
    switch (reason) {
    case Dropped::Navigating:
        qCInfo(lcBrowser, "A page request was dropped: it came while the page was loading another document");
        return;
    case Dropped::NotShown:
        qCInfo(lcBrowser, "A page request was dropped: it came from a document the browser no longer shows");
        return;
    case Dropped::TooLong:
        qCInfo(lcBrowser, "A page request was dropped: it was longer than any request");
        return;
    case Dropped::NoOrigin:
        qCInfo(lcBrowser, "A page request was dropped: the page has no web origin (a blank, data or error page)");
        return;
    case Dropped::SharedCluster:
        qCInfo(lcBrowser, "A page request was dropped: its page shares its agent cluster with the other origins of "
                          "its site (Origin-Agent-Cluster: ?0), where a frame of one of them could write in its name");
        return;
    case Dropped::OutsideTheTopFrame:
        qCInfo(lcBrowser, "A console line shaped like a page request was dropped: it was written outside the "
                          "page's top frame (an embedded frame or a worker); only the page itself may ask");
        return;
    }
}

bool WebViewController::acceptNavigation(const QUrl &url, bool mainFrame)
{
    if (isClosed())
        return false;
    if (WebAddress::isBlankDocument(url))
        return true;
    switch (WebAddress::linkKind(url)) {
    case WebAddress::LinkKind::Web:
        if (!mainFrame) {
            noteShown(url);
            return true;
        }
        if (WebAddress::mayShow(url)) {
            noteShown(url);
            // Until the new document commits, no request speaks for it.
            if (!WebAddress::isSameDocument(m_currentUrl, url))
                m_navigating = true;
            return true;
        }
        m_pageToasts->toast(WebAddress::pageRefusedText(url, *services().translator));
        return false;
    case WebAddress::LinkKind::Confirmed:
    case WebAddress::LinkKind::Refused:
        // The engine does not say which frame asked: a prompt would name the
        // page for an embedded one (an advertisement, a widget).
        if (!mainFrame) {
            m_pageToasts->toastKey(u"web_view_frame_link_refused"_s);
            return false;
        }
        // The engine sends the top to such a link only on a click, which may
        // have been in a frame inside the page (it sets the top's location
        // then): the prompt says so rather than that the page asks.
        askOutside(WebAddress::bareLink(url), currentOrigin(), Asker::Click);
        return false;
    }
    return false;
}

void WebViewController::reportNewWindow(const QUrl &url, bool userInitiated)
{
    if (isClosed())
        return;
    // The view lets no script open a window without a click; one that still
    // comes is not offered.
    if (!userInitiated) {
        qCInfo(lcBrowser, "A window the page opened without the user's click was not opened");
        return;
    }
    askOutside(WebAddress::bareLink(url), currentOrigin(), Asker::Click);
}

void WebViewController::reportPermissionRequest(const QUrl &securityOrigin, const QString &resourceKey, int feature)
{
    const QUrl origin = WebAddress::originOf(securityOrigin);
    if (isClosed() || origin.isEmpty() || !mayAskPermission(origin)) {
        emit permissionAnswered(securityOrigin, feature, false);
        return;
    }
    const QString message = TextTemplate::fill(services().translator->translate(u"web_view_permission_message"_s),
                                               {WebAddress::originText(origin),
                                                services().translator->translate(resourceKey)});
    // Asked in the origin's name: a no is a refusal of the visit, as any.
    Async::on(this, ask(u"web_view_permission_title"_s, message, u"web_view_allow"_s, origin))
        .then([this, securityOrigin, feature](bool granted) {
            emit permissionAnswered(securityOrigin, feature, granted);
        });
}

bool WebViewController::mayAskPermission(const QUrl &origin)
{
    // A page asking again and again stacks no prompts: one at a time...
    if (!mayPrompt())
        return false;
    // ...and only so many per origin, so one page spending its own leaves
    // the next site its prompts, and so many for the visit, so a page that
    // moves through origins of its own stops too; each told once.
    const QString name = WebAddress::originText(origin);
    int &asks = m_permissionAsks[name];
    if (asks >= kPermissionAsks) {
        if (asks++ == kPermissionAsks)
            m_pageToasts->toast(services().translator->translate(u"web_view_too_many_permissions"_s, {name}));
        return false;
    }
    if (m_visitPermissionAsks >= kPermissionAsksPerVisit) {
        if (m_visitPermissionAsks++ == kPermissionAsksPerVisit)
            m_pageToasts->toast(services().translator->translate(u"web_view_permissions_spent"_s, {name}));
        return false;
    }
    ++asks;
    ++m_visitPermissionAsks;
    return true;
}

void WebViewController::reportFavicons(const QStringList &icons)
{
    if (isClosed() || !m_faviconsAwaited)
        return;
    m_faviconsAwaited = false;
    const QString address = m_url.toString();
    const auto rows = services().store->querySearchHistoryUrl(address);
    if (!rows || rows->isEmpty())
        return;
    SearchHistoryEntity row = rows->first();
    row.url = address;
    row.iconUrl = WebAddress::pickIcon(icons, currentOrigin());
    if (!services().store->updateSearchHistory(row))
        qWarning("Browser history: the page's icon was not stored");
}

void WebViewController::noteShown(const QUrl &url)
{
    m_shownHosts.insert(ProfileUsage::hostOf(ProfileUsage::originOf(url.toString())));
}

void WebViewController::measureStorage()
{
    if (m_measuring || m_storageCleared || isClosed() || m_storageFolder.isEmpty())
        return;
    m_measuring = true;
    Async::on(this, QtConcurrent::run(&ProfileUsage::measure, m_storageFolder)).then([this](const ProfileUsage &usage) {
        m_measuring = false;
        checkStorage(usage);
    });
}

void WebViewController::checkStorage(const ProfileUsage &usage)
{
    if (isClosed() || m_storageCleared)
        return;
    if (!m_visitStart)
        m_visitStart = usage;
    // The page shown now answers for the visit: one the user left by a
    // link stored nothing by being left.
    const QString onScreen = ProfileUsage::originOf(m_currentUrl.toString());
    const QString page = onScreen.isEmpty() ? ProfileUsage::originOf(m_url.toString()) : onScreen;
    const QStringList origins = SiteStorage::toClear(usage, *m_visitStart, page, m_shownHosts, m_storageLimit);
    if (origins.isEmpty())
        return;
    m_storageCleared = true;
    m_storageChecks.stop();
    // The sites cleared, the page's first; a few, then "…".
    constexpr qsizetype kSitesNamed = 5;
    const QString pageHost = ProfileUsage::hostOf(page);
    QStringList hosts;
    for (const QString &origin : origins) {
        const QString host = ProfileUsage::hostOf(origin);
        if (!hosts.contains(host))
            hosts.insert(host == pageHost ? 0 : hosts.size(), host);
    }
    QStringList named;
    for (const QString &host : hosts.first(qMin(hosts.size(), kSitesNamed))) {
        QUrl site;   // set apart, so an IPv6 host needs no brackets
        site.setScheme(u"https"_s);
        site.setHost(host);
        named << WebAddress::hostText(site);
    }
    if (hosts.size() > kSitesNamed)
        named << u"…"_s;
    qCInfo(lcBrowser, "Sites kept more than the wallet allows: their data is cleared and the browser closed");
    emit siteDataClearRequested(origins);
    m_pageToasts->toast(services().translator->translate(u"web_view_storage_cleared"_s, {named.join(u", "_s)}));
    leave();
}

void WebViewController::saveHistorySearch(const QString &address)
{
    Async::on(this, CommonUtils::isUrlEfficient(address)).then([this, address](bool answered) {
        // An address that does not answer is no visit to keep. A web
        // address the browser opened shows for itself what failed; only one
        // that is none (no host) is refused in words.
        if (!answered) {
            if (WebAddress::originOf(QUrl(address, QUrl::StrictMode)).isEmpty())
                services().notifier->toastKey(u"invalid_access_address"_s);
            return;
        }
        if (isClosed())
            return;
        const auto known = services().store->querySearchHistoryUrl(address);
        if (!known || !known->isEmpty())
            return;
        if (m_historySaved || isClosed())
            return;
        // Set before the write: a second load stop meanwhile stores nothing.
        m_historySaved = true;
        SearchHistoryEntity row;
        row.url = address;
        if (!services().store->putSearchHistory(row))
            return;
        m_faviconsAwaited = true;
        emit faviconsRequested();
    });
}

void WebViewController::backPage()
{
    // Once the user clicked it, a page may add entries of its own to its
    // history, as many as it likes: a press after one that brought no new
    // document leaves the browser, as close does.
    if (!m_canGoBack || m_backPressedOn == m_documentsShown) {
        closePage();
        return;
    }
    m_backPressedOn = m_documentsShown;
    m_walletLeaves = true;
    emit backRequested();
}

void WebViewController::closePage()
{
    if (Navigator *navigator = services().navigator)
        navigator->back();
}

void WebViewController::leave()
{
    Navigator *navigator = services().navigator;
    if (!navigator)
        return;
    // The browser's route and whatever came over it since (its dialogs, a
    // sheet of the wallet's): each back takes one.
    for (qsizetype routes = navigator->stack().size() - m_routeDepth + 1; routes > 0 && !isClosed(); --routes)
        navigator->back();
}

void WebViewController::refresh()
{
    m_walletLeaves = true;
    emit reloadRequested();
}

QString WebViewController::currentAddress() const
{
    return (m_currentUrl.isEmpty() ? m_url : m_currentUrl).toString();
}

void WebViewController::copyUrl() { CommonUtils::copy(currentAddress()); }

void WebViewController::launchBrowserUrl()
{
    const QUrl url(currentAddress());
    if (WebAddress::linkKind(url) == WebAddress::LinkKind::Web)
        openOutside(url);
}

void WebViewController::shareUrl()
{
    // The desktop's share: a new mail with the address as its body.
    QUrl mail;
    mail.setScheme(u"mailto"_s);
    QUrlQuery query;
    query.addQueryItem(u"subject"_s, u"corvid"_s);
    query.addQueryItem(u"body"_s, QString::fromLatin1(QUrl::toPercentEncoding(currentAddress())));
    mail.setQuery(query);
    if (!UrlLauncher::current().openUrl(mail))
        services().notifier->toast(CommonUtils::noMailApplicationText());
}

void WebViewController::changeWallet()
{
    if (WalletSwitcher *switcher = services().walletSwitcher)
        switcher->showSheet();
    emit walletSheetRequested();
}

void WebViewController::openOutside(const QUrl &url)
{
    // The desktop gives no reason; the user at least learns nothing opened.
    if (!UrlLauncher::current().openUrl(url))
        services().notifier->toastKey(u"no_browser_to_open"_s);
}

QFuture<bool> WebViewController::ask(const QString &titleKey, const QString &message, const QString &confirmKey,
                                     const QUrl &asker)
{
    auto answer = std::make_shared<QPromise<bool>>();
    answer->start();
    const int id = ++m_nextPrompt;
    m_prompts.insert(id, {answer, asker});
    emit promptRequested(id, services().translator->translate(titleKey), message,
                         services().translator->translate(confirmKey));
    return answer->future();
}

void WebViewController::answerPrompt(int id, bool accepted)
{
    const Prompt prompt = m_prompts.take(id);
    if (!prompt.answer)
        return;
    // Counted before anything else can ask: the user's next press is not
    // on a new question.
    if (!accepted && !prompt.asker.isEmpty() && m_bridge && !isClosed())
        m_bridge->noteUserRefusal(prompt.asker);
    prompt.answer->addResult(accepted);
    prompt.answer->finish();
}
