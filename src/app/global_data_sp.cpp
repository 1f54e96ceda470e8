/*
 * Maps each setting to a fixed key and a value type, and passes reads and writes on to the single
 * SpUtil instance. It keeps no copy of its own, so a getter asks the store on each call. Two
 * getters, for the currency and for the network, also write: when they find nothing usable they
 * store the default and return it. Some setters return the store's result, while the void ones
 * leave the caller without a sign of failure.
 */
#include "app/global_data_sp.h"

#include "app/sp_util.h"

namespace {
// These texts are the names under which values are already stored: changing one makes the existing
// setting read as unset.
const QString kLanguage = QStringLiteral("language");
const QString kTheme = QStringLiteral("theme");
const QString kCurrencyUnit = QStringLiteral("currencyUnit");
const QString kCurrentNodeNetwork = QStringLiteral("currentNodeNetwork");
const QString kIsNetSelected = QStringLiteral("isNetSelected");
const QString kAppInit = QStringLiteral("appInit");
const QString kIsAppInitDelNode = QStringLiteral("isAppInitDelNode");
const QString kEnableFullNodeAddress = QStringLiteral("enableFullNodeAddress");
const QString kDappFavIdListStr = QStringLiteral("dappFavIdListStr");
const QString kDappNoNoticeIdListStr = QStringLiteral("dappNoNoticeIdListStr");
// This key and the next are used only for removal, in dropDappDirectoryCopies.
const QString kDappIndexCache = QStringLiteral("dappIndexCache");
const QString kDappExploreCache = QStringLiteral("dappExploreCache");
// Also the name of a member of "networks" in the deployment configuration, so the two spellings
// must stay the same.
const QString kMainnet = QStringLiteral("Mainnet");

SpUtil &sp() { return SpUtil::instance(); }
}

bool GlobalDataSp::init(const QString &path) { return sp().init(path); }

int GlobalDataSp::getLanguage() { return sp().getInt(kLanguage); }
bool GlobalDataSp::putLanguage(int index) { return sp().putInt(kLanguage, index); }
int GlobalDataSp::getTheme() { return sp().getInt(kTheme); }
bool GlobalDataSp::putTheme(int theme) { return sp().putInt(kTheme, theme); }

CurrencySelectEntity GlobalDataSp::getCurrencySelect()
{
    // fromJson fills gaps itself: a stored object without a rate comes back with rate 1 and does
    // not reach the fallback.
    if (auto stored = sp().getObj<CurrencySelectEntity>(kCurrencyUnit, &CurrencySelectEntity::fromJson))
        return *stored;
    // Unset or unreadable: every fiat value needs a currency, so the default
    // replaces it rather than failing each screen that asks.
    const CurrencySelectEntity fallback;   // USD, "$", 1.0
    // The result of this write is not needed: the caller gets the default either way, and if
    // nothing was stored the next call tries again.
    sp().putObject(kCurrencyUnit, fallback);
    return fallback;
}

bool GlobalDataSp::putCurrencySelect(const CurrencySelectEntity &entity)
{
    return sp().putObject(kCurrencyUnit, entity);
}

// This and currencyName each read and decode the stored object again. A caller that needs both
// from the same moment should take one getCurrencySelect result.
QString GlobalDataSp::currencySymbol() { return getCurrencySelect().currencySymbol; }
QString GlobalDataSp::currencyName() { return getCurrencySelect().currencyName; }

QString GlobalDataSp::getCurrentNodeNetwork()
{
    const QString name = sp().getString(kCurrentNodeNetwork);
    if (!name.isEmpty())
        return name;
    // Stored as well as returned, so later reads find a name. An empty name put by a caller is
    // therefore replaced by "Mainnet" at the next read.
    sp().putString(kCurrentNodeNetwork, kMainnet);
    return kMainnet;
}

void GlobalDataSp::putCurrentNodeNetwork(const QString &name) { sp().putString(kCurrentNodeNetwork, name); }

bool GlobalDataSp::getIsNetSelected() { return sp().getBool(kIsNetSelected); }
// The three one-time facts can only be raised through this class; it offers no way to set them
// back to false.
void GlobalDataSp::putIsNetSelected() { sp().putBool(kIsNetSelected, true); }
bool GlobalDataSp::getIsAppInit() { return sp().getBool(kAppInit); }
void GlobalDataSp::putIsAppInit() { sp().putBool(kAppInit, true); }
bool GlobalDataSp::getIsAppInitDelNode() { return sp().getBool(kIsAppInitDelNode); }
void GlobalDataSp::putIsAppInitDelNode() { sp().putBool(kIsAppInitDelNode, true); }

QStringList GlobalDataSp::getEnableFullNodeAddress() { return sp().getStringList(kEnableFullNodeAddress); }
void GlobalDataSp::putEnableFullNodeAddress(const QStringList &addresses) { sp().putStringList(kEnableFullNodeAddress, addresses); }
QString GlobalDataSp::getDappFavIdListStr() { return sp().getString(kDappFavIdListStr); }
void GlobalDataSp::putDappFavIdListStr(const QString &text) { sp().putString(kDappFavIdListStr, text); }
QString GlobalDataSp::getDappNoNoticeIdListStr() { return sp().getString(kDappNoNoticeIdListStr); }
void GlobalDataSp::putDappNoNoticeIdListStr(const QString &text) { sp().putString(kDappNoNoticeIdListStr, text); }
bool GlobalDataSp::dropDappDirectoryCopies() { return sp().remove({kDappIndexCache, kDappExploreCache}); }
