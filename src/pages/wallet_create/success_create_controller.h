#pragma once

#include "screens/page_controller.h"

#include <QtQml/qqmlregistration.h>

// "/successCreatePage" and "/createSuccess": the end of a creation or
// restore begun at first run; its one button enters the wallet.
class SuccessCreateController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(bool isFromRestore READ isFromRestore CONSTANT)

public:
    bool isFromRestore() const { return m_isFromRestore; }
    Q_INVOKABLE void nextAction();

protected:
    void onInit() override;

private:
    bool m_isFromRestore = false;
};
