/*
 * Drives the DApp catalogue screen: it loads the directory, fills the list models, opens entries
 * and keeps favourites, recents and the risk notice's boxes. Cached answers show first while the
 * service is asked for the index and, once that has been shown, the explore list; both sources
 * pass through showIndex and showExplore. Taps on hot, module, explore and favourite entries go
 * through dispatch, which leaves web links to a callback and sends consensus links to the chain
 * family screen. That detour switches the selected instance and switches it back afterwards.
 */
#include "pages/ecology/wallet_ecology_controller.h"

#include "app/clock.h"
#include "app/global_data_sp.h"
#include "app/notifier.h"
#include "app/translator.h"
#include "core/async.h"
#include "net/apis.h"
#include "net/json_record.h"
#include "screens/navigator.h"
#include "state/dapp_directory_cache.h"
#include "state/session.h"
#include "store/db_util.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace {
Q_LOGGING_CATEGORY(lcCatalogue, "corvid.ecology.catalogue")

constexpr int kFaqCount = 5;
constexpr int kChainHomologyDelayMs = 100;
const QString kFamilySymbol = u"CF"_s;
}

WalletEcologyController::WalletEcologyController(QObject *parent)
    : PageController(parent)
{
}

// The cache is asked for before the service, so a directory kept by this process is on screen
// before any answer arrives.
void WalletEcologyController::onInit()
{
    connect(&Translator::instance(), &Translator::localeChanged, this, [this] {
        updateLanguageShow();
        emit bannerImagesChanged();
    });
    updateLanguageShow();
    showCached();
    initData();
}

// The first image is the same in every language; the other two have a Chinese form, used for any
// locale starting with "zh". onInit signals a change whenever the locale changes.
QStringList WalletEcologyController::bannerImages() const
{
    const bool chinese = Translator::instance().locale().startsWith(u"zh"_s);
    return {u"images/banner_third.svg"_s, chinese ? u"images/banner.svg"_s : u"images/banner_en.svg"_s,
            chinese ? u"images/banner_second.svg"_s : u"images/banner_second_en.svg"_s};
}

// Starts one load of two requests, counted once in m_runningLoads. Each way out must reach endLoad
// exactly once: a failed index ends it here, otherwise loadExplore does. Loads may overlap, hence
// a count and not a flag.
void WalletEcologyController::initData()
{
    ++m_runningLoads;
    emit loadStateChanged();
    Async::on(this, Apis::getNewsDappIndex()).then([this](const NetResult<Json> &answer) {
        Json index = answer.ok() ? answer.value() : Json();
        // Trimmed before it is shown and stored, so the cache holds the same form the screen was
        // filled from.
        DappDirectoryCache::trimIndex(index);
        if (!answer.ok() || !showIndex(index)) {
            endLoad(true);
            return;
        }
        // Stored only after it proved readable, and last, because the move gives the answer away.
        DappDirectoryCache::storeIndex(std::move(index));
        // Set before the explore list is asked for: if that request then fails, the screen keeps
        // the index and shows no error view.
        m_loaded = true;
        loadLocalLists();
        loadExplore();
    });
}

// The directory the service last gave shows before the load that refreshes
// it answers: at once when this process kept it, else as soon as a worker
// has read its file (unless the load was quicker); a cache that does not
// read is left alone.
void WalletEcologyController::showCached()
{
    GlobalDataSp::dropDappDirectoryCopies();
    if (const auto kept = DappDirectoryCache::remembered()) {
        showCachedAnswers(*kept->index, *kept->explore);
        return;
    }
    Async::on(this, DappDirectoryCache::load())
        .then([this](const std::optional<DappDirectoryCache::Answers> &kept) {
            if (kept && !m_loaded)
                showCachedAnswers(*kept->index, *kept->explore);
        });
}

void WalletEcologyController::showCachedAnswers(const Json &index, const Json &explore)
{
    // Both answers must be readable. If the second is not, m_loaded stays false, so a failing
    // request to the service can still bring up the error view.
    if (!showIndex(index) || !showExplore(explore))
        return;
    m_loaded = true;
    m_loadFailed = false;
    loadLocalLists();
    emit loadStateChanged();
}

// Parses into a local object first, so an unreadable answer returns false with the lists
// untouched. An answer without data is readable and empties both lists.
bool WalletEcologyController::showIndex(const Json &answer)
{
    EcologyDappIndexEntity index;
    try {
        index = EcologyDappIndexEntity::fromJson(answer);
    } catch (const JsonTypeError &error) {
        qCWarning(lcCatalogue) << "catalogue index unreadable:" << error.what();
        return false;
    }
    m_hotList.setRecords(index.data ? QList<DappEntry>(index.data->hotList) : QList<DappEntry>());
    m_moduleList.setRecords(index.data ? index.data->moduleList : QList<ModuleList>());
    return true;
}

// Fills what comes from this device, not from the service. Recents that cannot be read from the
// store show as an empty list.
void WalletEcologyController::loadLocalLists()
{
    m_noNoticeIdList = DappOpener::readIds(GlobalDataSp::getDappNoNoticeIdListStr());
    refreshFavoriteData();
    const auto recents = services().store->getAllEcologyDappRecentEntity();
    m_recentList.setRecords(recents ? *recents : QList<EcologyRecentEntity>());
}

void WalletEcologyController::loadExplore()
{
    Async::on(this, Apis::dappGetByExplore()).then([this](const NetResult<Json> &answer) {
        Json explore = answer.ok() ? answer.value() : Json();
        DappDirectoryCache::trimExplore(explore);
        if (!answer.ok() || !showExplore(explore)) {
            endLoad(true);
            return;
        }
        DappDirectoryCache::storeExplore(std::move(explore));
        // Ends the load that initData counted.
        endLoad(false);
    });
}

bool WalletEcologyController::showExplore(const Json &answer)
{
    DappExploreEntity explore;
    try {
        explore = DappExploreEntity::fromJson(answer);
    } catch (const JsonTypeError &error) {
        qCWarning(lcCatalogue) << "explore list unreadable:" << error.what();
        return false;
    }
    // One title per category, "" where the name is missing, so an index into the titles is also an
    // index into the categories.
    QStringList titles;
    for (const DappExploreListItem &category : explore.data)
        titles << category.categoryName.value_or(QString());
    m_exploreTitles = titles;
    m_exploreList.setRecords(explore.data);
    // A refreshed list may be shorter: with category 5 selected and 3 categories left, the
    // selection goes back to 0.
    if (m_selectIndex >= titles.size()) {
        m_selectIndex = 0;
        emit selectIndexChanged();
    }
    // Needed even when the selected index stays the same, since the rows still come from the
    // previous list.
    showSelectedCategory();
    emit exploreChanged();
    return true;
}

void WalletEcologyController::endLoad(bool failed)
{
    --m_runningLoads;
    // The error view only stands where nothing was ever loaded; a later
    // failure keeps what is shown.
    m_loadFailed = failed && !m_loaded;
    emit loadStateChanged();
}

// Reads the ids and the rows anew, as another page may have changed them; openRecentMore calls
// this from its callback.
void WalletEcologyController::refreshFavoriteData()
{
    m_favIdList = DappOpener::readIds(GlobalDataSp::getDappFavIdListStr());
    emit favIdListChanged();
    reloadFavourites();
}

// Builds the questions from the keys "faq_title1" to "faq_title5" and their contents. The list is
// replaced as a whole, so a language change also folds any open answer.
void WalletEcologyController::updateLanguageShow()
{
    const Translator &translator = Translator::instance();
    QList<FaqListItem> faq;
    for (int i = 1; i <= kFaqCount; ++i) {
        FaqListItem item;
        item.topic = translator.translate(u"faq_title%1"_s.arg(i));
        item.content = translator.translate(u"faq_content%1"_s.arg(i));
        item.isExpended = false;
        faq << item;
    }
    m_faqList.setRecords(faq);
}

// Loads the directory again on every call, even for the tab already chosen; the signal is sent
// only for a new index.
void WalletEcologyController::updateSolidTopIndex(int index)
{
    if (index != m_solidTopIndex) {
        m_solidTopIndex = index;
        emit solidTopIndexChanged();
    }
    qCDebug(lcCatalogue) << "top tab" << index;
    initData();
}

void WalletEcologyController::updateSelectIndex(int index)
{
    if (index == m_selectIndex)
        return;
    m_selectIndex = index;
    showSelectedCategory();
    emit selectIndexChanged();
}

// With no such category, as when the explore list is empty, the rows are emptied and do not keep
// those of an earlier category.
void WalletEcologyController::showSelectedCategory()
{
    const DappExploreListItem *selected = category(m_selectIndex);
    m_exploreRows.setRecords(selected ? QList<DappEntry>(selected->dappList) : QList<DappEntry>());
}

void WalletEcologyController::reloadFavourites()
{
    const auto favourites = services().store->getAllEcologyDappFavEntity();
    m_favList.setRecords(favourites ? *favourites : QList<EcologyMyFavEntity>());
}

// Works on a copy and puts it back with replace, so the change goes through the model. An unset
// flag counts as folded.
void WalletEcologyController::updateFAQExpended(int index)
{
    if (index < 0 || index >= m_faqList.count())
        return;
    FaqListItem item = m_faqList.at(index);
    item.isExpended = !item.isExpended.value_or(false);
    m_faqList.replace(index, item);
}

void WalletEcologyController::setDappNoNoticeAction()
{
    setBoxes(m_isAgreeRisk, !m_isNoMoreNotice);
}

void WalletEcologyController::flipAgreeRisk()
{
    setBoxes(!m_isAgreeRisk, m_isNoMoreNotice);
}

// The one place that changes the two boxes of the notice sheet. They share a signal, sent once
// even if both change and not at all if neither does.
void WalletEcologyController::setBoxes(bool agree, bool noMore)
{
    if (agree == m_isAgreeRisk && noMore == m_isNoMoreNotice)
        return;
    m_isAgreeRisk = agree;
    m_isNoMoreNotice = noMore;
    emit boxesChanged();
}

// The pointer leads into m_exploreList and holds only until that list is next set, so callers use
// it at once or copy from it. An index out of range gives null.
const DappExploreListItem *WalletEcologyController::category(int index) const
{
    return index >= 0 && index < m_exploreList.count() ? &m_exploreList.at(index) : nullptr;
}

// Copies the entry and its category, so the result outlives a reload of the list. Either index out
// of range gives a null NoticeDapp.
NoticeDapp WalletEcologyController::exploreDapp(int categoryIndex, int entry) const
{
    const DappExploreListItem *group = category(categoryIndex);
    if (!group || entry < 0 || entry >= group->dappList.size())
        return {};
    return {group->dappList.at(entry), group->categoryId.value_or(0), group->categoryName.value_or(QString())};
}

// The opener sorts the entry's link and is handed openWeb for the web case. Consensus is the one
// target handled here. The callbacks passed in capture their entry by value, so they do not depend
// on the list row still being there.
void WalletEcologyController::dispatch(const DappEntry &entry, const std::function<void()> &openWeb)
{
    if (m_opener.dispatch(entry.dappUrl.value_or(QString()), DappLinks::Scope::AllLinks, openWeb)
        == DappLinks::Target::Consensus)
        dealWithTurnToChainHomology();
}

void WalletEcologyController::openHotEntry(int index)
{
    if (index < 0 || index >= m_hotList.count())
        return;
    const DappEntry entry = m_hotList.at(index);
    // A hot entry is its own category.
    dispatch(entry, [this, entry] { m_opener.recordAndOpen(entry, entry.dappId(), entry.name.value_or(QString())); });
}

void WalletEcologyController::openModuleEntry(int module, int entry)
{
    if (module < 0 || module >= m_moduleList.count())
        return;
    const ModuleList group = m_moduleList.at(module);
    if (entry < 0 || entry >= group.dappList.size())
        return;
    const DappEntry tapped = group.dappList.at(entry);
    // The module is captured along with the entry, because its id and name are recorded as the
    // category.
    dispatch(tapped, [this, tapped, group] {
        m_opener.recordAndOpen(tapped, group.id.value_or(0), group.name.value_or(QString()));
    });
}

// Clears both boxes before anything else, so agreement given for one DApp does not carry over to
// the next one's sheet.
void WalletEcologyController::openExploreEntry(int categoryIndex, int entry)
{
    setBoxes(false, false);
    const NoticeDapp tapped = exploreDapp(categoryIndex, entry);
    if (tapped.isNull())
        return;
    dispatch(tapped.entry(), [this, tapped] {
        // Checked inside the callback, so the notice concerns web links only. An id on the
        // no-notice list opens directly; any other asks for the sheet, with the copy the user
        // tapped.
        if (m_noNoticeIdList.contains(tapped.entry().idText()))
            m_opener.recordAndOpen(tapped.entry(), tapped.categoryId(), tapped.categoryName());
        else
            emit noticeSheetRequested(tapped);
    });
}

// The favourite's row is turned into a DappEntry, so it takes the same path as a catalogue entry.
// The category is looked up when the callback runs and is 0 with an empty name if no explore list
// is loaded.
void WalletEcologyController::openFavourite(int index)
{
    if (index < 0 || index >= m_favList.count())
        return;
    const DappEntry entry = dappEntryOf(m_favList.at(index));
    dispatch(entry, [this, entry] {
        // Favourites open under the first explore category, if any.
        const DappExploreListItem *first = category(0);
        m_opener.recordAndOpen(entry, first ? first->categoryId.value_or(0) : 0,
                               first ? first->categoryName.value_or(QString()) : QString());
    });
}

void WalletEcologyController::openRecent(int index)
{
    if (index >= 0 && index < m_recentList.count())
        m_opener.openWeb(m_recentList.at(index).dappUrl);
}

// Builds a complete favourites row from the sheet's copy, with missing texts as "" and missing
// numbers as 0. The opener toggles it against m_favIdList; the signal and the reload follow, so
// the star and the list are redrawn after the change.
void WalletEcologyController::favAction(const NoticeDapp &dapp)
{
    if (dapp.isNull())
        return;
    qCDebug(lcCatalogue) << "favourite in category" << dapp.categoryName();
    const DappEntry &entry = dapp.entry();
    EcologyMyFavEntity row;
    row.categoryId = dapp.categoryId();
    row.categoryName = dapp.categoryName();
    row.dappId = entry.dappId();
    row.name = entry.name.value_or(QString());
    row.descText = entry.descText.value_or(QString());
    row.dappUrl = entry.dappUrl.value_or(QString());
    row.iconUrl = entry.iconUrl.value_or(QString());
    row.isCommend = entry.isCommend.value_or(0);
    row.isHot = entry.isHot.value_or(0);
    m_opener.toggleFavourite(m_favIdList, row);
    emit favIdListChanged();
    reloadFavourites();
}

void WalletEcologyController::myUnfavAction(int index)
{
    if (index < 0 || index >= m_favList.count())
        return;
    // The id is taken from the row before reloadFavourites replaces the list, after which the
    // index may mean another row.
    m_opener.removeFavourite(m_favIdList, m_favList.at(index).dappId);
    emit favIdListChanged();
    reloadFavourites();
    qCDebug(lcCatalogue) << "favourites left:" << m_favList.count();
}

// Continues from the notice sheet. Without the agreement box ticked it shows a message and leaves
// the sheet open with nothing recorded. Otherwise it saves the "no more" choice if made, closes
// the sheet and opens the DApp.
void WalletEcologyController::enterDappAction(const NoticeDapp &dapp)
{
    if (!m_isAgreeRisk) {
        services().notifier->toastKey(u"please_read_agree_risk"_s);
        return;
    }
    if (dapp.isNull())
        return;
    const QString id = dapp.entry().idText();
    // Only a user who asked for no more reminders skips the sheet later.
    if (m_isNoMoreNotice && !m_noNoticeIdList.contains(id)) {
        m_noNoticeIdList.append(id);
        // Ids are saved as one text with commas between them; the contains test above keeps an id
        // from being added twice.
        GlobalDataSp::putDappNoNoticeIdListStr(m_noNoticeIdList.join(u','));
    }
    const auto recents = services().store->getAllEcologyDappRecentEntity();
    m_recentList.setRecords(recents ? *recents : QList<EcologyRecentEntity>());
    emit noticeSheetClosed();
    m_opener.recordAndOpen(dapp.entry(), dapp.categoryId(), dapp.categoryName());
}

void WalletEcologyController::openSearch()
{
    services().navigator->open(u"/netSearch"_s);
}

void WalletEcologyController::openApplyAdmission()
{
    services().navigator->open(u"/applyAdmission"_s, {}, this, [this](const QVariant &) { initData(); });
}

void WalletEcologyController::openModuleMore(int module)
{
    if (module < 0 || module >= m_moduleList.count())
        return;
    services().navigator->open(u"/wallerEcologyHotMorePage"_s, {{u"id"_s, m_moduleList.at(module).id.value_or(0)}});
}

void WalletEcologyController::openRecentMore()
{
    services().navigator->open(u"/walletEcologyRecentPage"_s, {}, this,
                               [this](const QVariant &) { refreshFavoriteData(); });
}

void WalletEcologyController::scanAction()
{
    services().notifier->toastKey(u"feature_limited"_s);
}

// The chain family screen is opened with the "CF" instance selected. The current instance is noted
// first, because recoverLastInstance reads it in the callback. If it is "CF" already, the screen
// opens at once; otherwise "CF" is selected and the screen opens 100 ms later.
void WalletEcologyController::dealWithTurnToChainHomology()
{
    m_lastInstance = services().session->instanceRecord();
    const auto openFamily = [this] {
        services().navigator->open(u"/chainHomology"_s, {}, this, [this](const QVariant &) { recoverLastInstance(); });
    };
    if (m_lastInstance.symbol == kFamilySymbol) {
        openFamily();
        return;
    }
    selectInstanceBySymbol(kFamilySymbol);
    Async::on(this, services().clock->delay(kChainHomologyDelayMs, this)).then(openFamily);
}

void WalletEcologyController::recoverLastInstance()
{
    selectInstanceBySymbol(m_lastInstance.symbol);
    qCDebug(lcCatalogue) << "instance back to" << m_lastInstance.instanceId << m_lastInstance.symbol;
}

// Finds the instance's id by comparing symbols, stopping at the first match, and asks the store to
// make it the selected one. A failed update is logged and not reported to the caller, which
// carries on.
void WalletEcologyController::selectInstanceBySymbol(const QString &symbol)
{
    qint64 instanceId = 0;
    if (const auto instances = services().store->findAllInstanceList()) {
        for (const InstanceListEntity &instance : *instances) {
            if (instance.symbol == symbol) {
                instanceId = instance.instanceId;
                break;
            }
        }
    }
    if (const auto selected = services().store->updateInstanceIsSelectedExceptId(instanceId); !selected)
        qCWarning(lcCatalogue) << "instance not selected:" << selected.error().detail;
}
