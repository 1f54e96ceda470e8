#pragma once

#include "screens/page_controller.h"
#include "state/record_list_model.h"
#include "store/entities/instance_list_entity.h"

#include <QtQml/qqmlregistration.h>

// The instance picker ("/nodeSearch"): the stored chain instances, filtered
// by a text (app name or symbol, case ignored); tapping one makes it the
// current instance and the wallet home reloads for it.
class NodeSearchController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(int selectIndex READ selectIndex NOTIFY selectIndexChanged)
    Q_PROPERTY(QObject *showList READ showList CONSTANT)

public:
    // The pause between the pick and the notice that reloads the home.
    static constexpr int PickNoticeDelayMs = 100;

    // An instance as the list shows it.
    struct InstanceRow
    {
        QString symbolText;
        QString appNameText;

        static constexpr auto roles()
        {
            return std::make_tuple(field("symbolText", &InstanceRow::symbolText),
                                   field("appNameText", &InstanceRow::appNameText));
        }
        static InstanceRow of(const InstanceListEntity &instance) { return {instance.symbol, instance.appName}; }
    };

    explicit NodeSearchController(QObject *parent = nullptr);

    QString searchText() const { return m_field.trimmed(); }
    void setSearchText(const QString &text);
    int selectIndex() const { return m_selectIndex; }
    // The shown instances (InstanceRow roles).
    QObject *showList() { return &m_shown; }
    const RecordListModel<InstanceListEntity> &shownRows() const { return m_shown; }
    const QList<InstanceListEntity> &shown() const { return m_shown.records(); }

    // Makes the shown row's instance current, then (after a pause) tells the
    // home and closes the page.
    Q_INVOKABLE void changeSelectIndex(int position);
    Q_INVOKABLE void openExplorer(int row);

signals:
    void searchTextChanged();
    void selectIndexChanged();

protected:
    void onInit() override;

private:
    void searchTFHandle();

    QString m_field;
    int m_selectIndex = 0;
    QList<InstanceListEntity> m_instances;
    RecordListModel<InstanceListEntity> m_shown;
};
