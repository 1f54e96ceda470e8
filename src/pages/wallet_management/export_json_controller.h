#pragma once

#include "screens/page_controller.h"

#include <QtQml/qqmlregistration.h>

// "/exportJson": the JSON text of every group and its wallets (secrets as
// stored, encrypted under each wallet's password), to copy or to save as a
// file in the back-up folder.
class ExportJsonController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(QString exportText READ exportText NOTIFY exportTextChanged)

public:
    QString exportText() const { return m_text; }
    // The file the last save wrote ("" before one did).
    QString savedPath() const { return m_savedPath; }

    void initData();
    Q_INVOKABLE void copyAction();
    Q_INVOKABLE void saveAction();

signals:
    void exportTextChanged();

protected:
    void onInit() override;

private:
    QString m_text;
    QString m_savedPath;
};
