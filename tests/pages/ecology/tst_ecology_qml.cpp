// Runs the QML tests of the DApp catalogue (qml/tst_*.qml) on the
// application's shell, with the local chain's directory and a temporary
// store behind them.

#include "pages/page_fixture.h"

#include "app/global_data_sp.h"
#include "shell/app_shell.h"

#include <QQmlEngine>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QString error;
        if (!m_app.start(&error))
            qFatal("catalogue set-up failed: %s", qPrintable(error));
        // A network was chosen: no prompt covers the page under test.
        GlobalDataSp::putIsNetSelected();
        m_app.addWallet({.name = QStringLiteral("Savings")});
    }

    void qmlEngineAvailable(QQmlEngine *engine) { new AppShell(engine, engine); }

private:
    PageFixture m_app;
};

QUICK_TEST_MAIN_WITH_SETUP(ecology_qml, Setup)

#include "tst_ecology_qml.moc"
