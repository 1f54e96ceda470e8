// The import screens closed while their call is out (tst_closed_mid_call).

#include "pages/closed_mid_call.h"
#include "pages/wallet_import/import_json_controller.h"
#include "pages/wallet_import/import_json_file_controller.h"

using namespace Qt::StringLiterals;
using namespace ClosedMidCall;

namespace {

// An import text holding one wallet the store does not have.
const QString kImportText =
    uR"([{"groupName":"Default","id":1,"walletCount":1,"walletData":[)"
    uR"({"IsByKey":0,"address":"NhAFDarHwKy6sRQ5ycnUmzgMiyGr9eqbXH","name":"w late","originalData":"cipher-late",)"
    uR"("walletType":0}]}])"_s;

}

// Each row is a screen that starts an import: the route that opens it, the class name of its
// controller and the action that sets the call going.
CLOSED_MID_CALL_ROWS(wallet_import)
{
    // Both rows use the same one-wallet text, first typed in and then picked as late.json. Each
    // action hands over its input before nextAction, since that call begins the reading and with
    // nothing to read there would be no call to close the screen on.
    return {{.name = "import from text: reading",
             .route = u"/walletImportJson"_s,
             .screen = u"ImportJsonController"_s,
             .action = on<ImportJsonController>([](ImportJsonController *import, World &) {
                 import->tfHandle(kImportText);
                 import->nextAction();
             })},
            {.name = "import from a file: reading",
             .route = u"/walletImportJsonFile"_s,
             .screen = u"ImportJsonFileController"_s,
             .action = on<ImportJsonFileController>([](ImportJsonFileController *import, World &world) {
                 import->setPickedFile(world.file(u"late.json"_s, kImportText));
                 import->nextAction();
             })}};
}
