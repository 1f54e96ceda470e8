import QtQuick
import Corvid.Kit
import Corvid.Services

// A white card of settings rows, as tall as its rows.
//   SettingCard { SettingRow { ... } SettingRow { showLine: false ... } }
TovShadowContainer {
    id: card

    default property alias rows: column.data

    width: parent ? parent.width : 0
    height: column.height
    color: TovColors.key("c_FFFFFF_1F2839")

    Column {
        id: column
        width: card.width
    }
}
