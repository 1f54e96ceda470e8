pragma Singleton
import QtQuick
import Corvid.Kit

// Translated text for bindings that follow a language switch:
//   text: Tr.t("cancel")      text: Tr.t("later", [minutes])
QtObject {
    function t(key, args) {
        I18n.rev    // a dependency on the current language
        return args === undefined ? I18n.t(key) : I18n.t(key, args)
    }
}
