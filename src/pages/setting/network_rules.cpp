/*
 * Decides which network names and addresses may be stored, using free functions that keep no state
 * between calls. linkProblem is the core: the form check, the single-link check and the
 * normalising all go through it, so they agree on what an acceptable base is. refusal walks a
 * whole form and returns the first failure as translation keys, leaving the wording to the caller.
 */
#include "pages/setting/network_rules.h"

#include "app/deploy_config.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace NetworkRules {

namespace {
const QString kMainnet = u"Mainnet"_s;
const QString kKelnet = u"Kelnet"_s;
}

namespace {

QString trimmedBase(const QString &typed)
{
    QString text = typed.trimmed();
    // Every final "/": each service path starts with one, and a base that
    // kept one would give "//api/..." and read back differently.
    while (text.endsWith(u'/'))
        text.chop(1);
    return text;
}

}

LinkProblem linkProblem(const QString &typed)
{
    // The scheme as typed: QUrl would lower a capital one, which no base of
    // ours is written with.
    const QString trimmed = typed.trimmed();
    if (!trimmed.startsWith(u"https://"_s) && !trimmed.startsWith(u"http://"_s))
        return LinkProblem::NoScheme;
    const QUrl url(trimmedBase(typed), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return LinkProblem::NoHost;
    if (!url.userInfo().isEmpty())
        return LinkProblem::UserInfo;
    // A bare "?" or "#" at the end counts too, as QUrl tells an empty part from an absent one.
    if (url.hasQuery() || url.hasFragment())
        return LinkProblem::QueryOrFragment;
    if (!DeployConfig::isAllowedBase(url))
        return LinkProblem::PlainHttp;
    return LinkProblem::None;
}

QString problemKey(LinkProblem problem)
{
    switch (problem) {
    case LinkProblem::None:
        return {};
    case LinkProblem::NoScheme:
        return u"url_must"_s;
    case LinkProblem::NoHost:
        return u"url_needs_host"_s;
    case LinkProblem::UserInfo:
        return u"url_no_user_info"_s;
    case LinkProblem::QueryOrFragment:
        return u"url_no_query"_s;
    case LinkProblem::PlainHttp:
        return u"url_http_loopback_only"_s;
    }
    // The switch has no default, so compilers can warn about a missing enumerator; this return
    // covers any other value.
    return {};
}

std::optional<QString> normalisedBase(const QString &typed)
{
    if (linkProblem(typed) != LinkProblem::None)
        return std::nullopt;
    return trimmedBase(typed);
}

bool isValidLink(const QString &typed) { return linkProblem(typed) == LinkProblem::None; }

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
        // The edited row is skipped, so a network can be saved again under its own name.
        if (row.id != editedId && row.networkName.trimmed().compare(trimmed, Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

QString titleKey(const QString &networkName)
{
    // Matched exactly, unlike in isReservedName: "mainnet" is reserved yet has no title key. An
    // empty result is also how the node list tells a user's network from a built-in one.
    if (networkName == kMainnet)
        return u"main_network"_s;
    if (networkName == kKelnet)
        return u"kel_network"_s;
    return {};
}

QString descriptionKey(const QString &networkName)
{
    const QString title = titleKey(networkName);
    // "main_network" gives "main_network_des".
    return title.isEmpty() ? QString() : title + u"_des"_s;
}

std::optional<Refusal> refusal(const Form &form)
{
    // The required fields are tested for blanks before any link is parsed, so an empty node is
    // told before a malformed domain.
    if (form.name.trimmed().isEmpty())
        return Refusal{u"enter_network_name"_s, {}};
    if (form.scan.trimmed().isEmpty())
        return Refusal{u"enter_blockchain_browser_link"_s, {}};
    if (form.node.trimmed().isEmpty())
        return Refusal{u"enter_data_node_link"_s, {}};

    struct Link
    {
        // Refers into the form, so a Link must not outlive it.
        const QString &typed;
        bool optional;
        QString schemeKey;   // the field's own message for a missing scheme
        QString nameKey;     // the field's label
    };
    const Link links[] = {
        {form.domain, true, u"domain_explorer_link_must"_s, u"domain_name"_s},
        {form.scan, false, u"blockchain_explorer_link_must"_s, u"node_add_scanurl"_s},
        {form.node, false, u"data_node_link_must"_s, u"node_add_nodeurl"_s},
        {form.service, true, u"service_data_node_link_must"_s, u"node_add_service_url"_s},
    };
    for (const Link &link : links) {
        if (link.optional && link.typed.trimmed().isEmpty())
            continue;
        const LinkProblem problem = linkProblem(link.typed);
        if (problem == LinkProblem::NoScheme)
            return Refusal{link.schemeKey, {}};
        // A node link with a user name, for example, gives the arguments node_add_nodeurl and
        // url_no_user_info.
        if (problem != LinkProblem::None)
            return Refusal{u"network_link_refused"_s, {link.nameKey, problemKey(problem)}};
    }
    return std::nullopt;
}

}
