import QtQuick
import Corvid.Kit

// Where a step's payment stands: paid, on its way, or kept to be sent again
// (named by the wallet that signed it when that is another one). Empty, and
// hidden, while nothing was paid.
FullNodeStatusLine {
    required property QtObject step   // the step's controller

    value: step.isPaid ? Tr.t("has_paid")
         : step.onItsWay ? Tr.t("full_node_on_its_way")
         : !step.waitsToBeSent ? ""
         : step.waitingWallet === "" ? Tr.t("full_node_waits_to_be_sent")
         : Tr.t("full_node_waits_to_be_sent_from_wallet", [step.waitingWallet, step.waitingWallet])
    visible: value !== ""
}
