#pragma once

#include "screens/page_controller.h"
#include "state/record_list_model.h"
#include "store/entities/node_entity.h"

#include <QtQml/qqmlregistration.h>

// The network list ("/network"): the two built-in networks, then those the
// user added. The active one is framed; a tap on another makes it active
// (every service moves to it at once); its button opens the network form to
// look at a built-in network or change an added one.
class NodeSettingController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QObject *networkList READ networkListModel CONSTANT)

public:
    // The pause between a switch and its toast.
    static constexpr int SwitchToastDelayMs = 200;

    // A network as its card shows it.
    struct NetworkRow
    {
        QString titleKey;         // the built-in networks' translated name, else empty
        QString nameText;         // the stored name, shown when titleKey is empty
        QString descriptionKey;   // built-in networks only
        QString buttonKey;        // "view" or "modify"
        bool isActive = false;

        static constexpr auto roles()
        {
            return std::make_tuple(field("titleKey", &NetworkRow::titleKey), field("nameText", &NetworkRow::nameText),
                                   field("descriptionKey", &NetworkRow::descriptionKey),
                                   field("buttonKey", &NetworkRow::buttonKey),
                                   field("isActive", &NetworkRow::isActive));
        }
    };

    explicit NodeSettingController(QObject *parent = nullptr);

    QObject *networkListModel() { return &m_networkList; }
    const QList<NodeEntity> &networkList() const { return m_networkList.records(); }

    // Refills the list from the store, seeding the built-in networks into an
    // empty one; the second built-in network comes second.
    void queryNodeList();
    // Makes the row's network active; the active one's card does nothing.
    Q_INVOKABLE void switchCurrentNode(int row);
    // The network form: empty to add one, or the row to look at or change.
    Q_INVOKABLE void openAddNetwork();
    Q_INVOKABLE void openNetwork(int row);

    // The shown name: the translated one of a built-in network, else its own.
    QString displayName(const QString &networkName) const;

protected:
    void onInit() override;

private:
    RecordListModel<NodeEntity> m_networkList;
};
