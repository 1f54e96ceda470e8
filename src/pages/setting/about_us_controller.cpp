/*
 * Backs the about page: opening it stores the current node network and publishes the application
 * version, while link texts and addresses are built when asked for. The web site and community
 * links go through launchUrl to CommonUtils, whereas the change log opens on the app's own web
 * view route.
 */
#include "pages/setting/about_us_controller.h"

#include "app/deploy_config.h"
#include "app/global_data_sp.h"
#include "app/global_define.h"
#include "flows/upgrade_manger.h"
#include "net/urls.h"
#include "pages/setting/operator_links.h"
#include "screens/navigator.h"
#include "ui/common_utils.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

AboutUsController::AboutUsController(QObject *parent)
    : PageController(parent)
{
}

void AboutUsController::onInit()
{
    // officialWebsiteText is a CONSTANT property without a change signal, so the network has to be
    // stored before the page first reads it.
    m_network = GlobalDataSp::getCurrentNodeNetwork();
    getVersionInfo();
}

void AboutUsController::getVersionInfo()
{
    m_versionText = QCoreApplication::applicationVersion();
    emit versionTextChanged();
}

QString AboutUsController::officialWebsiteText() const
{
    // Only the exact name "Mainnet" selects the main site's text; any other value, an empty one
    // included, gets the test network's.
    return QString::fromUtf8(m_network == u"Mainnet" ? OperatorLinks::mainnetSiteText
                                                       : OperatorLinks::testnetSiteText);
}

QString AboutUsController::twitterText() const { return QString::fromUtf8(OperatorLinks::twitterText); }
QString AboutUsController::telegramText() const { return QString::fromUtf8(OperatorLinks::telegramText); }
QString AboutUsController::linktreeText() const { return QString::fromUtf8(OperatorLinks::linktreeText); }

QString AboutUsController::officialWebsiteUrl() const
{
    return GlobalDefine::currentDomainUrl() + u"/?_source=iphone"_s;
}

QString AboutUsController::twitterUrl()
{
    return DeployConfig::shareLinkHost() + QString::fromUtf8(OperatorLinks::twitterPath);
}

void AboutUsController::openVersionLog()
{
    // Without a navigator the tap does nothing.
    if (Navigator *navigator = services().navigator)
        navigator->open(u"/web_view"_s, {{u"url"_s, Urls::logUpdateUrl()}});
}

void AboutUsController::checkUpdate()
{
    auto *manager = new UpgradeManger(services(), this);
    // Each check has its own manager, released once it reports finished. Connecting before
    // checkUpdate means a finish reported during that call is not missed, and deleteLater keeps
    // the manager alive until the call has returned.
    connect(manager, &UpgradeManger::finished, manager, &QObject::deleteLater);
    manager->checkUpdate();
}

void AboutUsController::openOfficialWebsite() const { launchUrl(officialWebsiteUrl()); }
void AboutUsController::openTwitter() const { launchUrl(twitterUrl()); }
void AboutUsController::openTelegram() const { launchUrl(QString::fromUtf8(OperatorLinks::telegramLink)); }
void AboutUsController::openLinktree() const { launchUrl(QString::fromUtf8(OperatorLinks::linktreeLink)); }

void AboutUsController::launchUrl(const QString &text) const
{
    CommonUtils::clickLinkText(text);
}
