/*
 * Reads the restore kind from a route argument, which may come as a name or a number.
 */
#include "pages/wallet_import/wallet_import_type.h"

namespace WalletImportType {

Value fromArgument(const QVariant &argument)
{
    if (argument.typeId() == QMetaType::QString) {
        const QString name = argument.toString();
        return name == QLatin1String("privateKey") || name == QLatin1String("WalletImportType.privateKey")
                       ? privateKey
                       : word;
    }
    // A missing argument does not convert and gives word; 1 gives privateKey.
    bool isNumber = false;
    const int number = argument.toInt(&isNumber);
    return isNumber && number == privateKey ? privateKey : word;
}

}
