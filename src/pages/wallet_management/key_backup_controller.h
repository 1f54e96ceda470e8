#pragma once

#include "screens/page_controller.h"

#include <QtQml/qqmlregistration.h>

// "/backupKey": the unlocked private key (handed in by wallet management as
// "privateKey") with three safety tips, a copy button and its QR code. The
// key is never a property: the page asks for it once and the controller
// wipes its copy when the page closes.
class KeyBackupController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")

public:
    // "0x" and the key's hex digits ("0x" alone without a key).
    Q_INVOKABLE QString shownKeyText() const { return m_shownKey; }
    Q_INVOKABLE void copyAction();

protected:
    void onInit() override;
    void onClose() override;

private:
    QString m_shownKey;
};
