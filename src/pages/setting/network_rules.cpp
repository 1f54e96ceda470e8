#include "pages/setting/network_rules.h"

#include "app/deploy_config.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace NetworkRules {

namespace {
const QString kMainnet = u"Mainnet"_s;
const QString kKelnet = u"Kelnet"_s;
}

std::optional<QString> normalisedBase(const QString &typed)
{
    QString text = typed.trimmed();
    // Every final "/": each service path starts with one, and a base that
    // kept one would give "//api/..." and read back differently.
    while (text.endsWith(u'/'))
        text.chop(1);
    // The scheme as typed: QUrl would lower a capital one, which no base of
    // ours is written with.
    if (!text.startsWith(u"https://"_s) && !text.startsWith(u"http://"_s))
        return std::nullopt;
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    if (!DeployConfig::isAllowedBase(url))
        return std::nullopt;
    return text;
}

bool isValidLink(const QString &typed) { return normalisedBase(typed).has_value(); }

bool isReservedName(const QString &name)
{
    const QString trimmed = name.trimmed();
    return trimmed.compare(kMainnet, Qt::CaseInsensitive) == 0 || trimmed.compare(kKelnet, Qt::CaseInsensitive) == 0;
}

bool isFreeName(const QString &name, const QList<NodeEntity> &stored, qint64 editedId)
{
    if (isReservedName(name))
        return false;
    const QString trimmed = name.trimmed();
    for (const NodeEntity &row : stored) {
        if (row.id != editedId && row.networkName.trimmed().compare(trimmed, Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

QString titleKey(const QString &networkName)
{
    if (networkName == kMainnet)
        return u"main_network"_s;
    if (networkName == kKelnet)
        return u"kel_network"_s;
    return {};
}

QString descriptionKey(const QString &networkName)
{
    const QString title = titleKey(networkName);
    return title.isEmpty() ? QString() : title + u"_des"_s;
}

std::optional<QString> refusal(const Form &form)
{
    if (form.name.trimmed().isEmpty())
        return u"enter_network_name"_s;
    if (form.scan.trimmed().isEmpty())
        return u"enter_blockchain_browser_link"_s;
    if (form.node.trimmed().isEmpty())
        return u"enter_data_node_link"_s;
    if (!form.domain.trimmed().isEmpty() && !isValidLink(form.domain))
        return u"domain_explorer_link_must"_s;
    if (!isValidLink(form.scan))
        return u"blockchain_explorer_link_must"_s;
    if (!isValidLink(form.node))
        return u"data_node_link_must"_s;
    if (!form.service.trimmed().isEmpty() && !isValidLink(form.service))
        return u"service_data_node_link_must"_s;
    return std::nullopt;
}

}
