#pragma once

// The world of the QML tests of the kit's file picker as screens open it
// (corvid_qml_test): the listing form's logo and the file imports' file. A
// deployment with an object store that takes connections and never answers
// (an upload stays on its way), and a folder holding a logo and a file that
// is no picture, as `testFolder`.

#include "pages/page_fixture.h"

#include "app/deploy_config.h"
#include "storage/object_storage_client.h"

#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTcpServer>

class ListingQmlWorld
{
public:
    bool start(QString *error)
    {
        if (!m_app.start(error, false))
            return false;
        if (!m_silentStore.listen(QHostAddress::LocalHost)) {
            *error = QStringLiteral("the silent store did not listen");
            return false;
        }
        QJsonObject config = DeployConfig::json();
        config.insert(QStringLiteral("objectStorage"),
                      QJsonObject{{QStringLiteral("endpoint"), QStringLiteral("https://127.0.0.1:%1").arg(m_silentStore.serverPort())},
                                  {QStringLiteral("accessKey"), QStringLiteral("S3RVER")},
                                  {QStringLiteral("secretKey"), QStringLiteral("S3RVER")}});
        DeployConfig::setJson(config);
        ObjectStorageClient::resetShared();

        QImage logo(64, 64, QImage::Format_RGB32);
        logo.fill(QColor(0x0C, 0x71, 0xF8));
        QFile notes(m_files.filePath(QStringLiteral("notes.txt")));
        if (!logo.save(m_files.filePath(QStringLiteral("logo.png"))) || !notes.open(QIODevice::WriteOnly)
            || notes.write("x") != 1) {
            *error = QStringLiteral("the picked files were not made");
            return false;
        }
        return true;
    }

    void expose(QQmlEngine *engine, AppShell *)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("testFolder"), QUrl::fromLocalFile(m_files.path()));
    }

private:
    PageFixture m_app;
    QTcpServer m_silentStore;
    QTemporaryDir m_files;
};
