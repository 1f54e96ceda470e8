#include "pages/wallet_home/instance_page.h"

#include "ui/navigation/navigator.h"
#include "net/urls.h"

using namespace Qt::StringLiterals;

QString InstancePage::url(qint64 instanceId)
{
    return Urls::getInstanceListItemUrl() + QString::number(instanceId);
}

void InstancePage::open(qint64 instanceId)
{
    if (Navigator *navigator = Navigator::instance())
        navigator->open(u"/web_view"_s, {{u"url"_s, url(instanceId)}});
}
