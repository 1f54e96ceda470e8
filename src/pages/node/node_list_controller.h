#pragma once

#include "pages/node/node_server_tab.h"
#include "screens/page_controller.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <array>

// "/nodeList": the chain's node servers in four tabs, one per kind, as the
// block explorer pages them; read-only. The four first pages are asked for
// at once, each answer touching only its own tab; a pull-up asks for the
// tab's next page.
class NodeListController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QStringList tabTitles READ tabTitles CONSTANT)
    Q_PROPERTY(int selectIndex READ selectIndex NOTIFY selectIndexChanged)

public:
    static constexpr int kTabs = 4;

    explicit NodeListController(QObject *parent = nullptr);

    // Translation keys; a tab's index is the explorer's tab number.
    static QStringList tabTitles();
    int selectIndex() const { return m_selectIndex; }
    // The tab's state; a number outside 0 to 3 is tab 0.
    Q_INVOKABLE NodeServerTab *tab(int index) const;

    // The tab's first page.
    Q_INVOKABLE void getNodeServerList(int tab);
    // The tab's next page, when it may have one and none is on its way.
    Q_INVOKABLE void onLoadNodeServerList(int tab);
    Q_INVOKABLE void updateSelectIndex(int index);
    // A tap on a server's address; an absent one is not copied.
    Q_INVOKABLE void copyAddress(int tab, int row, bool miner) const;

signals:
    void selectIndexChanged();

protected:
    void onInit() override;

private:
    static int tabNumber(int index) { return index >= 1 && index < kTabs ? index : 0; }
    void ask(int tabNumber);

    std::array<NodeServerTab *, kTabs> m_tabs{};
    int m_selectIndex = 0;
};
