#pragma once

#include "pages/wallet_import/file_import_controller.h"

// "/walletImportData": an encrypted data back-up file (".tov") read with the
// key it was written with; its new wallets and groups are merged.
class ImportDataController : public FileImportController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

public:
    static constexpr int MaxKeyLength = 20;

    bool ready() const { return m_ready; }
    QString pwdText() const { return m_key.trimmed(); }

    Q_INVOKABLE void setKey(const QString &text);
    Q_INVOKABLE void nextAction();

signals:
    void readyChanged();

protected:
    void onInit() override;
    void onClose() override;

private:
    void editListener();

    QString m_key;
    bool m_ready = false;
    bool m_importing = false;
};
