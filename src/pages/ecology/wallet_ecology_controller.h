#pragma once

#include "pages/ecology/dapp_explore_entity.h"
#include "pages/ecology/dapp_opener.h"
#include "pages/ecology/dapp_row.h"
#include "pages/ecology/ecology_dapp_index_entity.h"
#include "pages/ecology/notice_dapp.h"
#include "screens/page_controller.h"
#include "state/record_list_model.h"
#include "store/entities/ecology_my_fav_entity.h"
#include "store/entities/ecology_recent_entity.h"
#include "store/entities/instance_list_entity.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

// A question of the FAQ as the catalogue shows it.
struct FaqRow
{
    QString topic;
    QString content;
    bool isExpended = false;

    static constexpr auto roles()
    {
        return std::make_tuple(field("topic", &FaqRow::topic), field("answer", &FaqRow::content),
                               field("isExpended", &FaqRow::isExpended));
    }
};

// The DApp catalogue (the main page's ecology tab and "/walletEcologyPage",
// one controller for both): the directory's hot list, modules and explore
// categories, favourites and recents, the notice sheet's boxes, and where a
// tapped DApp leads.
class WalletEcologyController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(int solidTopIndex READ solidTopIndex NOTIFY solidTopIndexChanged)
    Q_PROPERTY(QStringList exploreTitles READ exploreTitles NOTIFY exploreChanged)
    Q_PROPERTY(int selectIndex READ selectIndex NOTIFY selectIndexChanged)
    Q_PROPERTY(bool isAgreeRisk READ isAgreeRisk NOTIFY boxesChanged)
    Q_PROPERTY(bool isNoMoreNotice READ isNoMoreNotice NOTIFY boxesChanged)
    Q_PROPERTY(QStringList favIdList READ favIdList NOTIFY favIdListChanged)
    Q_PROPERTY(QObject *hotList READ hotListModel CONSTANT)
    Q_PROPERTY(QObject *moduleList READ moduleListModel CONSTANT)
    Q_PROPERTY(QObject *exploreList READ exploreListModel CONSTANT)
    Q_PROPERTY(QObject *exploreRows READ exploreRowsModel CONSTANT)
    Q_PROPERTY(QObject *favList READ favListModel CONSTANT)
    Q_PROPERTY(QObject *recentList READ recentListModel CONSTANT)
    Q_PROPERTY(QObject *faqList READ faqListModel CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY loadStateChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadStateChanged)
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY loadStateChanged)
    Q_PROPERTY(QStringList bannerImages READ bannerImages NOTIFY bannerImagesChanged)

public:
    explicit WalletEcologyController(QObject *parent = nullptr);

    int solidTopIndex() const { return m_solidTopIndex; }
    QStringList exploreTitles() const { return m_exploreTitles; }
    int selectIndex() const { return m_selectIndex; }
    bool isAgreeRisk() const { return m_isAgreeRisk; }
    bool isNoMoreNotice() const { return m_isNoMoreNotice; }
    QStringList favIdList() const { return m_favIdList; }
    QStringList noNoticeIdList() const { return m_noNoticeIdList; }
    bool loading() const { return m_runningLoads > 0; }
    bool loaded() const { return m_loaded; }
    bool loadFailed() const { return m_loadFailed; }
    QStringList bannerImages() const;

    const QList<HotListElement> &hotList() const { return m_hotList.records(); }
    const QList<ModuleList> &moduleList() const { return m_moduleList.records(); }
    const QList<DappExploreListItem> &exploreList() const { return m_exploreList.records(); }
    const QList<EcologyMyFavEntity> &favList() const { return m_favList.records(); }
    const QList<EcologyRecentEntity> &recentList() const { return m_recentList.records(); }
    const QList<FaqListItem> &faqList() const { return m_faqList.records(); }
    const InstanceListEntity &lastInstance() const { return m_lastInstance; }
    // The lists as the page shows them.
    QObject *hotListModel() { return &m_hotList; }
    QObject *moduleListModel() { return &m_moduleList; }
    QObject *exploreListModel() { return &m_exploreList; }
    QObject *exploreRowsModel() { return &m_exploreRows; }
    QObject *favListModel() { return &m_favList; }
    QObject *recentListModel() { return &m_recentList; }
    QObject *faqListModel() { return &m_faqList; }

    // The whole load: index, id lists, favourites, recents, explore.
    Q_INVOKABLE void initData();
    Q_INVOKABLE void refreshFavoriteData();
    void updateLanguageShow();

    Q_INVOKABLE void updateSolidTopIndex(int index);
    Q_INVOKABLE void updateSelectIndex(int index);
    Q_INVOKABLE void updateFAQExpended(int index);
    Q_INVOKABLE void setDappNoNoticeAction();
    Q_INVOKABLE void flipAgreeRisk();

    // Taps on entries, by their place in the lists shown.
    Q_INVOKABLE void openHotEntry(int index);
    Q_INVOKABLE void openModuleEntry(int module, int entry);
    Q_INVOKABLE void openExploreEntry(int category, int entry);
    Q_INVOKABLE void openFavourite(int index);
    Q_INVOKABLE void openRecent(int index);
    // The explore entry at these places now, with its category; a null
    // one when there is none.
    Q_INVOKABLE NoticeDapp exploreDapp(int category, int entry) const;
    // The star of an explore row and of the notice sheet: the DApp itself,
    // not its place, which a load landing meanwhile may have given another.
    Q_INVOKABLE void favAction(const NoticeDapp &dapp);
    Q_INVOKABLE void myUnfavAction(int index);
    // The notice sheet's "get_into", for the DApp the sheet shows.
    Q_INVOKABLE void enterDappAction(const NoticeDapp &dapp);

    // The screens the page opens.
    Q_INVOKABLE void openSearch();
    Q_INVOKABLE void openApplyAdmission();
    Q_INVOKABLE void openModuleMore(int module);
    Q_INVOKABLE void openRecentMore();
    Q_INVOKABLE void scanAction();

    void dealWithTurnToChainHomology();

signals:
    void solidTopIndexChanged();
    void exploreChanged();
    void selectIndexChanged();
    void boxesChanged();
    void favIdListChanged();
    void loadStateChanged();
    void bannerImagesChanged();
    // The page shows the notice sheet for this explore DApp.
    void noticeSheetRequested(const NoticeDapp &dapp);
    // The page closes the notice sheet.
    void noticeSheetClosed();

protected:
    void onInit() override;

private:
    const DappExploreListItem *category(int index) const;
    // The dispatch of a catalogue list; openWeb runs for a web address.
    void dispatch(const DappEntry &entry, const std::function<void()> &openWeb);
    void loadExplore();
    void showCached();
    void showCachedAnswers(const Json &index, const Json &explore);
    bool showIndex(const Json &answer);
    bool showExplore(const Json &answer);
    void loadLocalLists();
    void endLoad(bool failed);
    void showSelectedCategory();
    void reloadFavourites();
    void setBoxes(bool agree, bool noMore);
    void recoverLastInstance();
    void selectInstanceBySymbol(const QString &symbol);

    DappOpener m_opener{this};
    int m_solidTopIndex = 0;
    QStringList m_exploreTitles;
    int m_selectIndex = 0;
    InstanceListEntity m_lastInstance;
    bool m_isAgreeRisk = false;
    bool m_isNoMoreNotice = false;
    QStringList m_favIdList;
    QStringList m_noNoticeIdList;
    int m_runningLoads = 0;
    bool m_loaded = false;
    bool m_loadFailed = false;

    RecordListModel<HotListElement> m_hotList{[](const HotListElement &e) { return DappRow::of(e); }, this};
    RecordListModel<ModuleList> m_moduleList{
        [](const ModuleList &m) { return DappGroupRow{m.id.value_or(0), m.name.value_or(QString()), DappRow::of(m.dappList)}; },
        this};
    RecordListModel<DappExploreListItem> m_exploreList{
        [](const DappExploreListItem &c) {
            return DappGroupRow{c.categoryId.value_or(0), c.categoryName.value_or(QString()), DappRow::of(c.dappList)};
        },
        this};
    // The selected category's DApps, one row each (a long list scrolls).
    RecordListModel<DappEntry> m_exploreRows{[](const DappEntry &e) { return DappRow::of(e); }, this};
    RecordListModel<EcologyMyFavEntity> m_favList{
        [](const EcologyMyFavEntity &f) {
            return DappRow::of(dappEntryOf(f));
        },
        this};
    RecordListModel<EcologyRecentEntity> m_recentList{this};
    RecordListModel<FaqListItem> m_faqList{
        [](const FaqListItem &f) {
            return FaqRow{f.topic.value_or(QString()), f.content.value_or(QString()), f.isExpended.value_or(false)};
        },
        this};
};
