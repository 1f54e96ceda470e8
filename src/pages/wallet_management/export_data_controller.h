#pragma once

#include "screens/page_controller.h"

#include <QtQml/qqmlregistration.h>

// "/exportData": the whole store as an encrypted data back-up file (".tov")
// in the back-up folder, under a key the user types.
class ExportDataController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

public:
    static constexpr int MaxKeyLength = 20;

    bool ready() const { return m_ready; }
    QString pwdText() const { return m_key.trimmed(); }
    QString writtenPath() const { return m_writtenPath; }

    Q_INVOKABLE void setKey(const QString &text);
    Q_INVOKABLE void exportAction();
    // The success dialog's "share": the written file.
    Q_INVOKABLE void shareAction();
    Q_INVOKABLE void openExportJson();

signals:
    void readyChanged();
    // The file is written: the page shows the success dialog.
    void exported();

protected:
    void onClose() override;

private:
    QString m_key;
    QString m_writtenPath;
    bool m_ready = false;
    bool m_exporting = false;
};
