/*
 * Registers this area's record kinds and binds each route name to its controller type and page.
 * The names are the strings that Navigator::open() is given elsewhere, so a renamed route must be
 * renamed at its callers too.
 */
#include "pages/areas.h"

#include "app/record_kinds.h"
#include "pages/wallet_transaction/add_address_controller.h"
#include "pages/wallet_transaction/address_book_controller.h"
#include "pages/wallet_transaction/edit_address_controller.h"
#include "pages/wallet_transaction/receive_controller.h"
#include "pages/wallet_transaction/send_controller.h"
#include "pages/wallet_transaction/share_download_controller.h"
#include "pages/wallet_transaction/success_send_controller.h"
#include "pages/wallet_transaction/wallet_cross_case_controller.h"
#include "pages/wallet_transaction/wallet_trans_record_controller.h"
#include "pages/wallet_transaction/wallet_transaction_controller.h"
#include "pages/wallet_transaction/wallet_transaction_detail_controller.h"
#include "screens/route_table.h"

using namespace Qt::StringLiterals;

void Areas::walletTransaction(RouteTable &table)
{
    // The records its sends and cross-instance transfers write; NFT
    // transfers are named among them.
    RecordKinds::addKey(1, u"transfer"_s);
    // The numbers must stay those the records carry: SendController::intent() puts 1 into its
    // LocalRecord, the number of the key above.
    RecordKinds::addKey(2, u"cross_instance"_s);
    // The numbers need not be consecutive; 3 is not added here.
    RecordKinds::addKey(4, u"transfer_nft"_s);

    // The designated initializers must keep the order in which the fields are declared.
    table.add<SendController>({.name = u"/walletSend"_s, .page = u"WalletTransaction/SendPage"_s});
    table.add<SuccessSendController>({.name = u"/successSend"_s, .page = u"WalletTransaction/SuccessSendPage"_s});
    table.add<WalletTransactionController>({.name = u"/walletTransaction"_s, .page = u"WalletTransaction/WalletTransactionPage"_s});
    table.add<WalletTransRecordController>({.name = u"/walletTransRecord"_s, .page = u"WalletTransaction/WalletTransRecordPage"_s});
    table.add<WalletTransactionDetailController>({.name = u"/walletTransactionDetail"_s, .page = u"WalletTransaction/WalletTransactionDetailPage"_s});
    table.add<ReceiveController>({.name = u"/walletReceive"_s, .page = u"WalletTransaction/ReceivePage"_s});
    // SendController opens this without arguments and expects the picked address back as a string.
    table.add<AddressBookController>({.name = u"/addressBook"_s, .page = u"WalletTransaction/AddressBookPage"_s, .pageLooksUp = true});
    table.add<AddAddressController>({.name = u"/addAddress"_s, .page = u"WalletTransaction/AddAddressPage"_s, .pageLooksUp = true});
    // AddressBookController::editEntry() passes isEdit and the entry to this route; addAction()
    // passes nothing to the one above, so that form starts empty.
    table.add<EditAddressController>({.name = u"/editAddress"_s, .page = u"WalletTransaction/EditAddressPage"_s, .pageLooksUp = true});
    table.add<WalletCrossCaseController>({.name = u"/crossNode"_s, .page = u"WalletTransaction/CrossNodePage"_s});
    table.add<ShareDownloadController>({.name = u"/shareDownload"_s, .page = u"WalletTransaction/ShareDownloadPage"_s});
}
