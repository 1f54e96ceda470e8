/*
 * Gives the page bridge a function that builds a QML dialog from a dialog name and its properties.
 * install only hands the function over; the component is loaded when the function is called, and a
 * failure is logged and answered with null.
 */
#include "shell/kit_bridge_dialogs.h"

#include "bridge/page_bridge.h"
#include "kit/cpp_owned.h"
#include "kit/services/dialogs.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace KitBridgeDialogs {

void install(QQmlEngine *engine)
{
    // The maker can be called after the engine is gone; the guarded pointer is then null and no
    // dialog is made.
    QPointer<QQmlEngine> guarded(engine);
    PageBridge::setDialogMaker([guarded](const QString &name, const QVariantMap &properties) -> QObject * {
        if (!guarded)
            return nullptr;
        // The wallet dialog is the fallback: a name that matches neither constant gets it too.
        const QString type = name == PageBridge::kConnectDialog  ? u"BridgeConnectDialog"_s
                             : name == PageBridge::kTransferDialog ? u"BridgeTransferDialog"_s
                                                                   : u"BridgeWalletDialog"_s;
        QQmlComponent component(guarded, QUrl(Dialogs::kitTypeUrl(type)));
        QObject *dialog = component.isReady()
            ? component.createWithInitialProperties(properties, guarded->rootContext())
            : nullptr;
        if (!dialog) {
            qWarning().noquote() << "Bridge dialogs:" << type << "cannot be made" << component.errorString();
            return nullptr;
        }
        cppOwned(dialog);
        return dialog;
    });
}

}
