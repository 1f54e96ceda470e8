// Runs the QML tests of the cross-instance page and of the send road with
// the keyboard (qml/tst_*.qml) on the application's shell, with the local
// chain, a temporary store and a funded current wallet behind them.

#include "cross_node_fixture.h"

#include "app/global_data_sp.h"
#include "shell/app_shell.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QString error;
        if (!m_app.start(&error, false))
            qFatal("cross-instance page set-up failed: %s", qPrintable(error));
        // A network was chosen: no prompt covers the page under test.
        GlobalDataSp::putIsNetSelected();
        m_app.fund(10 * CrossNodeFixture::kCoin, 1 * CrossNodeFixture::kCoin, 5 * CrossNodeFixture::kCoin);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        new AppShell(engine, engine);
        engine->rootContext()->setContextProperty(QStringLiteral("testPassword"), CoreFixture::kPassword);
        engine->rootContext()->setContextProperty(
            QStringLiteral("testReceiver"),
            PageFixture::addressOf(QStringLiteral(
                "legal winner thank year wave sausage worth useful legal winner thank yellow")));
    }

private:
    CrossNodeFixture m_app;
};

QUICK_TEST_MAIN_WITH_SETUP(cross_node_qml, Setup)

#include "tst_cross_node_qml.moc"
