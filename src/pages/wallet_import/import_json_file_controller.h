#pragma once

#include "pages/wallet_import/file_import_controller.h"

// "/walletImportJsonFile": a JSON wallet export read from a picked file.
class ImportJsonFileController : public FileImportController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")

public:
    Q_INVOKABLE void nextAction();

private:
    bool m_importing = false;
};
