#include "pages/areas.h"

#include "ui/navigation/route_table.h"

using namespace Qt::StringLiterals;

void Areas::walletTransaction(RouteTable &table)
{
    table.notBuilt({.name = u"/walletSend"_s, .page = u"WalletTransaction/SendPage"_s},
                   u"SendController"_s);
    table.notBuilt({.name = u"/successSend"_s, .page = u"WalletTransaction/SuccessSendPage"_s},
                   u"SuccessSendController"_s);
    table.notBuilt({.name = u"/walletTransaction"_s, .page = u"WalletTransaction/WalletTransactionPage"_s},
                   u"WalletTransactionController"_s);
    table.notBuilt({.name = u"/walletTransRecord"_s, .page = u"WalletTransaction/WalletTransRecordPage"_s},
                   u"WalletTransRecordController"_s);
    table.notBuilt({.name = u"/walletTransactionDetail"_s, .page = u"WalletTransaction/WalletTransactionDetailPage"_s},
                   u"WalletTransactionDetailController"_s);
    table.notBuilt({.name = u"/walletReceive"_s, .page = u"WalletTransaction/ReceivePage"_s},
                   u"ReceiveController"_s);
    table.notBuilt({.name = u"/addressBook"_s, .page = u"WalletTransaction/AddressBookPage"_s, .pageLooksUp = true},
                   u"AddressBookController"_s);
    table.notBuilt({.name = u"/addAddress"_s, .page = u"WalletTransaction/AddAddressPage"_s, .pageLooksUp = true},
                   u"AddAddressController"_s);
    table.notBuilt({.name = u"/editAddress"_s, .page = u"WalletTransaction/EditAddressPage"_s, .pageLooksUp = true},
                   u"EditAddressController"_s);
    table.notBuilt({.name = u"/crossNode"_s, .page = u"WalletTransaction/CrossNodePage"_s},
                   u"WalletCrossCaseController"_s);
    table.notBuilt({.name = u"/shareDownload"_s, .page = u"WalletTransaction/ShareDownloadPage"_s},
                   u"ShareDownloadController"_s);
}
