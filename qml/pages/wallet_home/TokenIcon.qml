import QtQuick
import Corvid.Kit

// A token's round icon by its asset path ("assets/images/tovc_icon.png").
AssetImage {
    property string path

    asset: path.startsWith("assets/") ? path.substring(7) : path
    smooth: true
    mipmap: true
}
