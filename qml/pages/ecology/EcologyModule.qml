import QtQuick
import Corvid.Kit
import Corvid.Ecology

// Part of a tab made by a Loader in a context of its own (Qt 6.4 refuses
// bound components there), so its delegates reach ids unqualified.
// qmllint disable unqualified

// A module of the hot tab: its head with "more", then all its DApps, or the
// empty view when it has none.
Column {
    id: module

    required property WalletEcologyController controller
    required property int index
    required property string name
    required property var entries

    EcologySectionHead {
        objectName: "moduleHead" + module.index
        width: module.width
        icon: "images/ecology/ic_ecology_project.svg"
        title: module.name
        showMore: true
        onMoreTap: module.controller.openModuleMore(module.index)
    }

    TovEmptyWidget {
        visible: module.entries.length === 0
        width: module.width
        height: visible ? implicitHeight : 0
    }

    Repeater {
        model: module.entries
        DappEntryRow {
            id: moduleRow
            required property int index
            required property var modelData
            objectName: "moduleEntry" + module.index + "_" + moduleRow.index
            width: module.width
            name: moduleRow.modelData.name
            descText: moduleRow.modelData.descText
            iconUrl: moduleRow.modelData.iconUrl
            isCommend: moduleRow.modelData.isCommend
            isHot: moduleRow.modelData.isHot
            onTap: module.controller.openModuleEntry(module.index, moduleRow.index)
        }
    }
}
