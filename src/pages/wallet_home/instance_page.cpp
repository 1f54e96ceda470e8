/*
 * Appends the instance id in decimal to the explorer's base URL and opens the result on the web
 * view route.
 */
#include "pages/wallet_home/instance_page.h"

#include "net/urls.h"
#include "screens/navigator.h"

using namespace Qt::StringLiterals;

QString InstancePage::url(qint64 instanceId)
{
    return Urls::getInstanceListItemUrl() + QString::number(instanceId);
}

void InstancePage::open(Navigator &navigator, qint64 instanceId)
{
    navigator.open(u"/web_view"_s, {{u"url"_s, url(instanceId)}});
}
