// Runs the QML tests of the kit's file picker as screens open it
// (qml_listing/): the listing form's logo and the file imports' file. On
// the application's shell: a deployment with an object store that takes
// connections and never answers (an upload stays on its way), and a folder
// holding a logo and a file that is no picture.

#include "pages/page_fixture.h"

#include "app/deploy_config.h"
#include "app/global_data_sp.h"
#include "shell/app_shell.h"
#include "storage/object_storage_client.h"

#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTcpServer>
#include <QtQuickTest>

using namespace Qt::StringLiterals;

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        if (!m_app.startWithoutChain())
            qFatal("listing pages set-up failed");
        GlobalDataSp::putIsNetSelected();   // no network prompt over the pages
        if (!m_silentStore.listen(QHostAddress::LocalHost))
            qFatal("the silent store did not listen");
        QJsonObject config = DeployConfig::json();
        config.insert(u"objectStorage"_s,
                      QJsonObject{{u"endpoint"_s, u"https://127.0.0.1:%1"_s.arg(m_silentStore.serverPort())},
                                  {u"accessKey"_s, u"S3RVER"_s},
                                  {u"secretKey"_s, u"S3RVER"_s}});
        DeployConfig::setJson(config);
        ObjectStorageClient::resetShared();

        QImage logo(64, 64, QImage::Format_RGB32);
        logo.fill(QColor(0x0C, 0x71, 0xF8));
        QFile notes(m_files.filePath(u"notes.txt"_s));
        if (!logo.save(m_files.filePath(u"logo.png"_s)) || !notes.open(QIODevice::WriteOnly) || notes.write("x") != 1)
            qFatal("the picked files were not made");
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        new AppShell(engine, engine);
        engine->rootContext()->setContextProperty(u"testFolder"_s, QUrl::fromLocalFile(m_files.path()));
    }

private:
    PageFixture m_app;
    QTcpServer m_silentStore;
    QTemporaryDir m_files;
};

QUICK_TEST_MAIN_WITH_SETUP(listing_qml, Setup)

#include "tst_listing_qml.moc"
