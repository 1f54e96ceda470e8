import QtQuick
import Corvid.Kit
import Corvid.Services

// Text that may break into lines at any character, so an address or a hash
// wraps instead of running out of its box, and a line limit cuts it at a
// character.
//   TextView { width: parent.width; text: hash; maximumLineCount: 2; elide: Text.ElideRight }
TovText {
    property string plainText

    wrapMode: Text.Wrap
    text: TextTools.breakAnywhere(plainText)
}
