#pragma once

class QQmlEngine;

// The page bridge's dialogs as the kit's QML dialogs: the connect dialog,
// the transfer confirmation and the wallet confirmation, made on the
// engine and shown by the bridge as dialog routes over any page.
namespace KitBridgeDialogs {

void install(QQmlEngine *engine);

}
