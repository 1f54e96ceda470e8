// Runs the QML tests of the settings pages (qml/tst_*.qml) on the
// application's shell, with a temporary store holding a current wallet and
// the word list loaded, as the application has them.

#include "pages/page_fixture.h"

#include "app/global_data_sp.h"
#include "shell/app_shell.h"

#include <QQmlEngine>
#include <QtQuickTest>

using namespace Qt::StringLiterals;

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        if (!m_app.startWithoutChain())
            qFatal("settings pages set-up failed");
        // A network was chosen: no prompt covers the pages under test.
        GlobalDataSp::putIsNetSelected();
        m_app.addWallet({.name = u"Savings account"_s, .words = CoreFixture::kMnemonic});
    }

    void qmlEngineAvailable(QQmlEngine *engine) { new AppShell(engine, engine); }

private:
    PageFixture m_app;
};

QUICK_TEST_MAIN_WITH_SETUP(setting_qml, Setup)

#include "tst_setting_qml.moc"
