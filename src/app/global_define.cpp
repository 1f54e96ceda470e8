/*
 * Holds the active network's addresses and the selected ids in one process-wide object, and counts
 * address changes. The base setters and reset() go through moveBase, which advances the generation
 * only when an address really differs, so work begun earlier can be recognised by comparing the
 * number it noted with NetworkGeneration::current(). The counter is atomic but the texts are not,
 * so changing a base must not overlap with reads from another thread. The rest turns codes, kinds
 * and languages into names.
 */
#include "app/global_define.h"
#include "app/network_generation.h"

#include "app/deploy_config.h"
#include "app/global_data_sp.h"
#include "app/notice_util.h"
#include "app/record_kinds.h"
#include "app/translator.h"

#include <atomic>

namespace {

// Lives in memory only. The two ids can change without moving the generation, which follows the
// addresses alone.
struct State
{
    QString currentNodeUrl;
    QString currentScanUrl;
    QString currentServiceUrl;
    QString currentDomainUrl;
    qint64 nativeTokenId = 0;
    qint64 selectedWalletId = 0;
};

State startState()
{
    const DeployConfig::NetworkBases main = DeployConfig::network(QStringLiteral("Mainnet"));
    State state;
    state.currentNodeUrl = main.nodeUrl;
    state.currentScanUrl = main.scanUrl;
    state.currentServiceUrl = main.serviceUrl;
    state.currentDomainUrl = main.domainUrl;
    return state;
}

State &state()
{
    // The configuration is read once, at the first use. If that comes before the file is loaded
    // the bases start empty, and they stay so until reset() or the setters fill them.
    static State s = startState();
    return s;
}

}

QString toString(EnumCommonCenterDialogType type)
{
    switch (type) {
    case EnumCommonCenterDialogType::success: return QStringLiteral("EnumCommonCenterDialogType.success");
    case EnumCommonCenterDialogType::fail: return QStringLiteral("EnumCommonCenterDialogType.fail");
    case EnumCommonCenterDialogType::warning: return QStringLiteral("EnumCommonCenterDialogType.warning");
    }
    // Reached only by a value cast from outside the enumerators.
    return {};
}

namespace {

// Monotonic across reset(): an answer asked for before a reset is as stale
// as one asked for before a switch.
std::atomic<quint64> g_networkGeneration{1};

// Each changed base counts by itself: a switch that changes all four adds 4, so compare
// generations for equality and not for a step of one. Setting the same address again leaves
// running requests current.
void moveBase(QString &base, const QString &url)
{
    if (base == url)
        return;
    base = url;
    ++g_networkGeneration;
}

}

void GlobalDefine::reset()
{
    const State start = startState();
    // The bases move one by one before the whole state is assigned: the assignment alone would
    // change them without advancing the generation. What it still changes is the two ids, which
    // return to 0.
    moveBase(state().currentNodeUrl, start.currentNodeUrl);
    moveBase(state().currentScanUrl, start.currentScanUrl);
    moveBase(state().currentServiceUrl, start.currentServiceUrl);
    moveBase(state().currentDomainUrl, start.currentDomainUrl);
    state() = start;
}

quint64 NetworkGeneration::current() { return g_networkGeneration.load(); }

bool NetworkGeneration::isNetworkAddress(const QString &url)
{
    const State &s = state();
    for (const QString *base : {&s.currentNodeUrl, &s.currentScanUrl, &s.currentServiceUrl, &s.currentDomainUrl}) {
        // The separator keeps a base from matching a longer host name: base X covers X, X/path and
        // X?query, but not X.other. An empty base is skipped, as it would match any text that
        // starts with a slash or a question mark.
        if (!base->isEmpty() && (url == *base || url.startsWith(*base + u'/') || url.startsWith(*base + u'?')))
            return true;
    }
    return false;
}

QString NetworkGeneration::droppedMessage() { return QStringLiteral("network switched"); }

QString GlobalDefine::currentNodeUrl() { return state().currentNodeUrl; }
void GlobalDefine::setCurrentNodeUrl(const QString &url) { moveBase(state().currentNodeUrl, url); }
QString GlobalDefine::currentScanUrl() { return state().currentScanUrl; }
void GlobalDefine::setCurrentScanUrl(const QString &url) { moveBase(state().currentScanUrl, url); }
QString GlobalDefine::currentServiceUrl() { return state().currentServiceUrl; }
void GlobalDefine::setCurrentServiceUrl(const QString &url) { moveBase(state().currentServiceUrl, url); }
QString GlobalDefine::currentDomainUrl() { return state().currentDomainUrl; }
void GlobalDefine::setCurrentDomainUrl(const QString &url) { moveBase(state().currentDomainUrl, url); }
QString GlobalDefine::dappServiceUrl() { return DeployConfig::dappServiceUrl(); }

qint64 GlobalDefine::nativeTokenId() { return state().nativeTokenId; }
void GlobalDefine::setNativeTokenId(qint64 id) { state().nativeTokenId = id; }
qint64 GlobalDefine::selectedWalletId() { return state().selectedWalletId; }
void GlobalDefine::setSelectedWalletId(qint64 id) { state().selectedWalletId = id; }

const QStringList &GlobalDefine::defaultGroupNameList()
{
    // The order matters to getDefaultGroupName, which picks by position; append new names at the
    // end.
    static const QStringList names = {
        QStringLiteral("Default"), QStringLiteral("默认"), QStringLiteral("默認"),
        QStringLiteral("デフォルト"), QStringLiteral("기본값"),
    };
    return names;
}

void GlobalDefine::sendWalletSelectRefreshNotice()
{
    NoticeUtil::send(EnumNoticeEventType::walletSelectRefresh);
}

QString GlobalDefine::getTxName(qint64 kind)
{
    return RecordKinds::nameOf(kind);
}

QString GlobalDefine::getDefaultGroupName()
{
    const QStringList &names = defaultGroupNameList();   // by language index 1..5
    const int language = GlobalDataSp::getLanguage();
    // The stored index counts from 1 and the list from 0: language 3 gives names.at(2). 0 and
    // anything above 5 fall through to the locale.
    if (language >= 1 && language <= names.size())
        return names.at(language - 1);

    const QString locale = Translator::instance().locale();
    // Takes the part after the first underscore: zh_TW gives TW and so names.at(2). No locale at
    // all counts as CN, while one without an underscore has an empty country and ends at
    // "Default".
    const QString country = locale.isEmpty() ? QStringLiteral("CN") : locale.section(u'_', 1, 1);
    if (country == u"CN")
        return names.at(1);
    if (country == u"HK" || country == u"TW")
        return names.at(2);
    if (country == u"JP")
        return names.at(3);
    if (country == u"KR")
        return names.at(4);
    return names.at(0);
}
