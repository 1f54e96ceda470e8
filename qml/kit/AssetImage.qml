import QtQuick

// A picture shipped with the application: AssetImage { asset: "images/x.png" }
// is the file assets/images/x.png, compiled in.
Image {
    property string asset

    source: asset ? "qrc:/assets/" + asset : ""
    smooth: false
    fillMode: Image.PreserveAspectFit
}
