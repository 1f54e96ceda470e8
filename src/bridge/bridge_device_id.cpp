/*
 * Turns a page's origin into a 64-character hex id that stays the same as long as the stored key
 * does.
 */
#include "bridge/bridge_device_id.h"

#include "app/sp_util.h"
#include "core/bytes_util.h"
#include "flows/connected_origins.h"

#include <QMessageAuthenticationCode>

using namespace Qt::StringLiterals;

namespace {

const QString kDeviceKey = u"bridgeDeviceKey"_s;

}

namespace BridgeDeviceId {

QString forOrigin(const QUrl &origin)
{
    SpUtil &settings = SpUtil::instance();
    QByteArray key = QByteArray::fromHex(settings.getString(kDeviceKey).toLatin1());
    // A setting that does not decode to 32 bytes, as on first use, is replaced, which changes
    // every origin's id.
    if (key.size() != 32) {
        key = BytesUtil::randomBytes(32);
        settings.putString(kDeviceKey, QString::fromLatin1(key.toHex()));
    }
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(BridgeOrigin::key(origin).toUtf8(), key, QCryptographicHash::Sha256)
            .toHex());
}

}
