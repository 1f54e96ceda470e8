import QtQuick
import Corvid.Shell

// The route stage alone, as the root view holds it.
RouteStage {}
