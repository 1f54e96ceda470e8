/*
 * Shows the stored networks as rows and handles switching, adding and opening them. Records reach
 * the list model through queryNodeList, which runs at start and on each networkListChanged notice,
 * while a switch only has the existing rows looked at again. A network counts as built-in when
 * NetworkRules has a title key for it; that decides the row's texts and whether its form opens for
 * viewing or editing.
 */
#include "pages/setting/node_setting_controller.h"

#include "app/notice_util.h"

#include "app/clock.h"
#include "app/global_data_sp.h"
#include "app/notifier.h"
#include "app/translator.h"
#include "core/async.h"
#include "pages/setting/network_rules.h"
#include "screens/navigator.h"
#include "state/global_tasks.h"
#include "state/network_switch.h"
#include "store/db_util.h"

#include <QCoreApplication>
#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace {
Q_LOGGING_CATEGORY(lcNetworks, "corvid.networks")
}

NodeSettingController::NodeSettingController(QObject *parent)
    : PageController(parent)
    , m_networkList(
          [](const NodeEntity &node) {
              // The row function reads the current network each time it runs, so the mark can move
              // without new records.
              const bool builtIn = !NetworkRules::titleKey(node.networkName).isEmpty();
              return NetworkRow{NetworkRules::titleKey(node.networkName), node.networkName,
                                NetworkRules::descriptionKey(node.networkName),
                                builtIn ? u"view"_s : u"modify"_s,
                                node.networkName == GlobalDataSp::getCurrentNodeNetwork()};
          },
          this)
{
}

void NodeSettingController::onInit()
{
    // The network form stored, changed or deleted a network.
    NoticeUtil::addListener(EnumNoticeEventType::networkListChanged, this, [this](const QVariant &) { queryNodeList(); });
    queryNodeList();
}

void NodeSettingController::queryNodeList()
{
    DBUtil &store = *services().store;
    auto stored = store.getAllNodeList();
    if (stored && stored->isEmpty()) {
        // A failed seeding is only logged; the read that follows decides what is shown.
        if (const auto seeded = GlobalTasks::initNodeList(); !seeded)
            qCWarning(lcNetworks).noquote() << "The built-in networks were not stored:" << seeded.error().detail;
        stored = store.getAllNodeList();
    }
    if (!stored) {
        qCWarning(lcNetworks).noquote() << "The networks were not read:" << stored.error().detail;
        m_networkList.setRecords({});
        return;
    }
    QList<NodeEntity> rows = *stored;
    // Puts Kelnet second: [A, B, Kelnet] becomes [A, Kelnet, B]. With a single row the target is
    // capped at 0, as move needs an index within the list.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows.at(i).networkName == u"Kelnet"_s) {
            rows.move(i, qMin<qsizetype>(1, rows.size() - 1));
            break;
        }
    }
    m_networkList.setRecords(rows);
}

void NodeSettingController::switchCurrentNode(int row)
{
    if (row < 0 || row >= networkList().size())
        return;
    // A copy, since its name is still needed after the switch and the relook.
    const NodeEntity node = networkList().at(row);
    if (node.networkName == GlobalDataSp::getCurrentNodeNetwork())
        return;
    NetworkSwitch::switchTo(node);
    m_networkList.relook();
    // Timed on the application, not this page: the toast comes when the
    // user leaves the list at once too.
    QObject *application = QCoreApplication::instance();
    const QString text = services().translator->translate(u"switched_node_network"_s) + displayName(node.networkName);
    // The callback holds the notifier and the finished text instead of this, as the page may be
    // gone by then; the text stays in the language of the tap.
    Async::on(application, services().clock->delay(SwitchToastDelayMs, application))
        .then([notifier = services().notifier, text] { notifier->toast(text); });
}

void NodeSettingController::openAddNetwork()
{
    services().navigator->open(u"/addNetwork"_s, {{u"pageType"_s, u"add"_s}});
}

void NodeSettingController::openNetwork(int row)
{
    if (row < 0 || row >= networkList().size())
        return;
    const NodeEntity &node = networkList().at(row);
    const bool builtIn = !NetworkRules::titleKey(node.networkName).isEmpty();
    services().navigator->open(u"/addNetwork"_s, {{u"model"_s, QVariant::fromValue(node)},
                                                  {u"pageType"_s, builtIn ? u"view"_s : u"edit"_s}});
}

QString NodeSettingController::displayName(const QString &networkName) const
{
    // An empty key means a user's network, which is shown under its stored name.
    const QString key = NetworkRules::titleKey(networkName);
    return key.isEmpty() ? networkName : services().translator->translate(key);
}
