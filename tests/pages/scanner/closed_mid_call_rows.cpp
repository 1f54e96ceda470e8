// The scanner closed while its decoding is out (tst_closed_mid_call).

#include "pages/closed_mid_call.h"
#include "pages/scanner/scan_controller.h"

using namespace Qt::StringLiterals;
using namespace ClosedMidCall;

// Supplies a single table row that pairs the scanner's route and controller name with an action
// starting a decode on that controller.
CLOSED_MID_CALL_ROWS(scanner)
{
    return {{.name = "scanner: decoding a picture",
             .route = u"/scanner"_s,
             .screen = u"ScanController"_s,
             .action = on<ScanController>([](ScanController *scan, World &) {
                 // On a page left open, this picture ends in a toast and a close without a result.
                 scan->decodeFile(QUrl::fromLocalFile(QStringLiteral(CORVID_SOURCE_DIR "/tests/pages/scanner/data/no_code.png")));
             })}};
}
