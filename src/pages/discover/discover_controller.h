#pragma once

#include "screens/page_controller.h"
#include "state/record_list_model.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The discover hub ("/discover"): the chain features behind a search field
// and a banner carousel, one entry each. The full-node application works
// only on the instance "FNC" and the consensus family only on "CF"; the
// cross-instance transfer and the token deployment hand back a pending row,
// which opens the transfer list of the asset concerned. The banners follow
// the language in effect.
class DiscoverController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QStringList bannerList READ bannerList NOTIFY bannerListChanged)
    Q_PROPERTY(QObject *entries READ entries CONSTANT)

public:
    // The entries in the order the list shows them.
    enum Entry {
        NodeVoting,
        FullNode,
        CrossInstance,
        ConsensusFamily,
        FreeLock,
        DeployToken,
        NodeList,
        TovScan,
        TovDns,
        TovDfs,
    };
    Q_ENUM(Entry)

    // One entry as the list shows it; the texts stay keys, which QML translates.
    struct EntryRow
    {
        QString iconPath;
        QString titleKey;
        QString descriptionKey;

        static constexpr auto roles()
        {
            return std::make_tuple(field("iconPath", &EntryRow::iconPath), field("titleKey", &EntryRow::titleKey),
                                   field("descriptionKey", &EntryRow::descriptionKey));
        }
    };

    explicit DiscoverController(QObject *parent = nullptr);

    // The carousel's three pictures, for the language in effect.
    QStringList bannerList() const { return m_bannerList; }
    QObject *entries() { return &m_entries; }
    const RecordListModel<int> &entryRows() const { return m_entries; }

    // The pictures for a locale name ("zh_HK"): those in its language when
    // it is one of the wallet's five (traditional Chinese for HK and TW),
    // else the English ones.
    static QStringList bannersFor(const QString &locale);

    Q_INVOKABLE void openEntry(int entry);
    // The read-only search field: the URL entry and history page.
    Q_INVOKABLE void openSearch();
    Q_INVOKABLE void scan();

signals:
    void bannerListChanged();

protected:
    void onInit() override;

private:
    void updateLanguageShow();
    void open(const QString &route, const QVariantMap &arguments = {});
    void openWhenOn(const QString &symbol, const QString &route, const QString &refusalKey);
    void crossInstance();
    void deployToken();

    QStringList m_bannerList;
    RecordListModel<int> m_entries;
};
