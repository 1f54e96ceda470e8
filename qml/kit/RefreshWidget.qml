pragma Singleton
import QtQuick

// The settings of pull-to-refresh lists and the load states their footers
// show. The header and footers are RefreshHeader, RefreshFooter and
// RefreshTextFooter.
QtObject {
    enum LoadState { Idle, CanLoading, Loading, Failed, NoMore }

    readonly property real headerTriggerDistance: 50   // logical pixels
    readonly property real headerHeight: 80            // logical pixels
    readonly property int headerCompleteDuration: 500
    readonly property int footerCompleteDuration: 300
}
