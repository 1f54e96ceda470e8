#pragma once

// Imports every static QML module of Corvid (defined by the generated
// corvid_qml_imports library, which the executable and QML tests link).
void corvidImportQmlModules();
