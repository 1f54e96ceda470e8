/*
 * Serves the discover hub from a fixed table: the list model holds only row numbers, and the
 * function given to it turns a number into that row's texts. A tap comes back as a number to
 * openEntry(), which opens a route, starts a flow that ends in a transfer list, or shows a toast.
 * Table order, row number and the Entry enum therefore have to agree. The banners take a separate
 * path: they are worked out from the locale on init and again on each locale change, and the
 * signal goes out only when the pictures differ.
 */
#include "pages/discover/discover_controller.h"

#include "app/notifier.h"
#include "app/translator.h"
#include "flows/cross_instance.h"
#include "screens/navigator.h"
#include "state/session.h"

#include <QHash>
#include <QPointer>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// Plain char pointers let the table be constexpr; QString copies are made only when a row is
// built. The texts are read as Latin-1, so they should stay plain ASCII.
struct EntryDefinition
{
    const char *icon;
    const char *title;
    const char *description;
};

// The position is the link to the Entry enum: "lock_position" is row 4 and FreeLock is 4. A row
// inserted here without its enumerator at the same place would make every later row open its
// neighbour's page. The size is written out, so a row too many does not compile, while one too few
// leaves a last row of null pointers with empty texts.
constexpr std::array<EntryDefinition, 10> kEntries{{
    {"images/market_vote.svg", "node_voting", "node_voting_desc_one"},
    {"images/full_node_icon.svg", "apply_full_node", "apply_full_node_desc"},
    {"images/market_cross.svg", "cross_instance", "cross_instance_desc"},
    {"images/market_homology.svg", "consensus_family", "chain_homology_tips"},
    {"images/market_lock.svg", "lock_position", "free_lock_tips"},
    {"images/market_deploy.svg", "deploy_token", "deploy_token_desc"},
    {"images/market_node_list.svg", "node_server", "node_server_desc"},
    {"images/market_tovscan.svg", "tov_scan", "node_voting_desc_four"},
    {"images/market_dns.svg", "tov_dns", "node_voting_desc_two"},
    {"images/market_dfs.svg", "tov_dfs", "node_voting_desc_three"},
}};

// A withdrawn country code reads as its successor.
QString currentCountry(const QString &code)
{
    // Keys are upper case, so the caller has to raise the code to upper case before asking.
    static const QHash<QString, QString> successors{{u"BU"_s, u"MM"_s}, {u"DD"_s, u"DE"_s}, {u"FX"_s, u"FR"_s},
                                                   {u"TP"_s, u"TL"_s}, {u"YD"_s, u"YE"_s}, {u"ZR"_s, u"CD"_s}};
    // A code without a successor comes back as it is: "ZR" gives "CD", "HK" stays "HK".
    return successors.value(code, code);
}

}

DiscoverController::DiscoverController(QObject *parent)
    : PageController(parent)
    , m_entries([](int entry) {
        // at() throws on a number outside the table; the constructor hands the model only 0 to 9.
        const EntryDefinition &e = kEntries.at(std::size_t(entry));
        return EntryRow{QString::fromLatin1(e.icon), QString::fromLatin1(e.title), QString::fromLatin1(e.description)};
    }, this)
{
    QList<int> rows;
    for (int i = 0; i < int(kEntries.size()); ++i)
        rows << i;
    m_entries.setRecords(rows);
}

void DiscoverController::onInit()
{
    // Run once by hand, since localeChanged tells only of later changes and the list would stay
    // empty until then.
    updateLanguageShow();
    if (Translator *translator = services().translator)
        connect(translator, &Translator::localeChanged, this, &DiscoverController::updateLanguageShow);
}

QStringList DiscoverController::bannersFor(const QString &locale)
{
    // The pictures with words come in each language the wallet speaks, by
    // their suffix; any other language gets the English ones, never those
    // of a language it does not read. A Chinese without a country, and no
    // locale at all, read simplified Chinese.
    const qsizetype separator = locale.indexOf(u'_');
    // Without an underscore the separator is -1, and left(-1) returns the whole text, so "ja"
    // still reads as the language "ja".
    const QString language = locale.left(separator).toLower();
    const QString country = separator < 0 ? QString() : currentCountry(locale.mid(separator + 1).toUpper());
    QString suffix = u"_en"_s;
    // An empty suffix means simplified Chinese: "zh" and "zh_CN" give "images/banner.svg". "zh_TW"
    // fails this test and takes "_hk" in the next branch, and "fr_FR" matches nothing and keeps
    // "_en".
    if (locale.isEmpty() || (language == u"zh"_s && country != u"HK"_s && country != u"TW"_s))
        suffix.clear();
    else if (language == u"zh"_s)
        suffix = u"_hk"_s;
    else if (language == u"ja"_s)
        suffix = u"_ja"_s;
    else if (language == u"ko"_s)
        suffix = u"_ko"_s;
    // The third picture takes no suffix and is the same in every language.
    return {u"images/banner%1.svg"_s.arg(suffix), u"images/banner_second%1.svg"_s.arg(suffix),
            u"images/banner_third.svg"_s};
}

void DiscoverController::updateLanguageShow()
{
    const QStringList banners = bannersFor(services().translator ? services().translator->locale() : QString());
    // Two locales can share their pictures: going from "en" to "fr" gives the same list, so QML is
    // not told to reload the carousel.
    if (banners == m_bannerList)
        return;
    m_bannerList = banners;
    emit bannerListChanged();
}

void DiscoverController::openEntry(int entry)
{
    // There is no default, so a compiler that checks enum switches can point out a new enumerator
    // left without a case.
    switch (Entry(entry)) {
    case NodeVoting: open(u"/nodeVoting"_s); break;
    case FullNode: openWhenOn(u"FNC"_s, u"/applyFullNodeFirst"_s, u"operate_in_fnc"_s); break;
    case CrossInstance: crossInstance(); break;
    case ConsensusFamily: openWhenOn(u"CF"_s, u"/chainHomology"_s, u"operate_in_cf"_s); break;
    case FreeLock: open(u"/lockPosition"_s); break;
    case DeployToken: deployToken(); break;
    case NodeList: open(u"/nodeList"_s); break;
    case TovScan: open(u"/tovData"_s); break;
    case TovDns:
    case TovDfs: services().notifier->toastKey(u"coming_soon"_s); break;
    }
}

void DiscoverController::openSearch()
{
    open(u"/netSearch"_s);
}

void DiscoverController::scan()
{
    services().notifier->toastKey(u"feature_limited"_s);
}

// Only the navigator may be absent, in which case the tap does nothing; the session and notifier
// used elsewhere in this class have to be set.
void DiscoverController::open(const QString &route, const QVariantMap &arguments)
{
    if (Navigator *navigator = services().navigator)
        navigator->open(route, arguments);
}

// The instance is read at the tap: another may have been picked since the hub opened.
void DiscoverController::openWhenOn(const QString &symbol, const QString &route, const QString &refusalKey)
{
    if (services().session->instanceRecord().symbol == symbol)
        open(route);
    else
        services().notifier->toastKey(refusalKey);
}

// Both screens close with what they sent; its list opens over the hub.
void DiscoverController::crossInstance()
{
    CrossInstance::openThenShowList(*this, {});
}

void DiscoverController::deployToken()
{
    SentTransferFlow::openThenShowList(*this, u"/tokenDeploy"_s, {{u"fromWalletMainPage"_s, true}});
}
