import QtQuick
import Corvid.Kit

// Where a step's payment stands: paid, looked up on the chain (its answer
// was lost), on its way, or kept to be sent again (named by the wallet that
// signed it when that is another one). Empty, and hidden, while nothing was
// paid.
FullNodeStatusLine {
    property bool paid
    property bool checking
    property bool pending
    property bool waitsToBeSent
    property string waitingWallet

    value: paid ? Tr.t("has_paid")
         : checking ? Tr.t("full_node_checking")
         : pending ? Tr.t("full_node_on_its_way")
         : !waitsToBeSent ? ""
         : waitingWallet === "" ? Tr.t("full_node_waits_to_be_sent")
         : Tr.t("full_node_waits_to_be_sent_from_wallet", [waitingWallet, waitingWallet])
    visible: value !== ""
}
