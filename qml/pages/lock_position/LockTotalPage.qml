import QtQuick
import Corvid.Kit
import Corvid.LockPosition

// "/lockTotal": the free-lock instance's record count and locked TOVC.
FigureListPage {
    id: page

    property string routeName
    required property LockTotalController controller

    title: Tr.t("free_lock_count_title")
    loaded: page.controller.isLoaded
    labelShare: 0.6
    rows: [
        {label: "lock_position_record_amount", value: page.controller.lockItemText, name: "recordTotal"},
        {label: "lock_position_tovc_amount", value: page.controller.lockAmountText, name: "amountTotal"}
    ]
}
