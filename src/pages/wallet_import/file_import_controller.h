#pragma once

#include "screens/page_controller.h"

#include <QUrl>
#include <QtQml/qqmlregistration.h>

// What the two file-import screens share: the picked file and its shown
// name. A pick drops the earlier file first, so a cancelled pick leaves
// none (pickedFileChanged comes only with a picked file); the page opens the
// file dialog when asked (pickFileRequested).
class FileImportController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the file-import controllers")
    Q_PROPERTY(QString shownFileName READ shownFileName NOTIFY pickedFileChanged)

public:
    // Files larger than this are refused unread.
    static constexpr qint64 MaxJsonFileBytes = 32LL * 1024 * 1024;
    static constexpr qint64 MaxBackupFileBytes = 128LL * 1024 * 1024;

    QString pickedFile() const { return m_pickedFile; }
    QString shownFileName() const { return m_shownFileName; }

    Q_INVOKABLE void pickFileAction();
    // The file dialog's answer (a local file URL).
    Q_INVOKABLE void filePicked(const QUrl &url);
    void setPickedFile(const QString &path);

signals:
    void pickedFileChanged();
    void pickFileRequested();

protected:
    void toast(const QString &key);

private:
    QString m_pickedFile;
    QString m_shownFileName;
};
