#pragma once

#include <QString>
#include <QUrl>

// The device id a page receives: a keyed hash of its origin under a random
// key kept in the settings store, so pages cannot tell this machine apart
// across sites and never see a hardware identifier.
namespace BridgeDeviceId {

QString forOrigin(const QUrl &origin);

}
