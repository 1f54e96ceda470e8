/*
 * Turns a picked row into stored settings, a toast and a signal. The row helpers keep no state and
 * treat any row other than KelNetwork as the main network, so an out-of-range row still gives a
 * usable name and key.
 */
#include "kit/network_choice.h"

#include "app/global_data_sp.h"
#include "app/translator.h"
#include "kit/cpp_owned.h"
#include "ui/toast_util.h"


NetworkChoice *NetworkChoice::instance()
{
    static NetworkChoice choice;
    return &choice;
}

NetworkChoice *NetworkChoice::create(QQmlEngine *, QJSEngine *)
{
    return cppOwned(instance());
}

QString NetworkChoice::networkName(int row)
{
    return row == KelNetwork ? QStringLiteral("Kelnet") : QStringLiteral("Mainnet");
}

QString NetworkChoice::titleKey(int row)
{
    return row == KelNetwork ? QStringLiteral("kel_network") : QStringLiteral("main_network");
}

QString NetworkChoice::descriptionKey(int row)
{
    return titleKey(row) + QStringLiteral("_des");
}

void NetworkChoice::confirmSelect(int row)
{
    const QString name = networkName(row);
    GlobalDataSp::putIsNetSelected();
    GlobalDataSp::putCurrentNodeNetwork(name);
    const Translator &texts = Translator::instance();
    ToastUtil::showToast(texts.translate(QStringLiteral("switched_node_network"))
                         + texts.translate(titleKey(row)));
    // Sent last, so a directly connected slot that reads the settings runs after both have been
    // put.
    emit networkChosen(name);
}
