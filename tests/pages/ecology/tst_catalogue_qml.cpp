// Runs the QML test of the catalogue pages (qml/tst_*.qml) on the
// application's shell, with the local chain's directory, a temporary store
// holding two visited addresses and a current wallet behind them.

#include "pages/page_fixture.h"

#include "app/global_data_sp.h"
#include "shell/app_shell.h"
#include "store/db_util.h"

#include <QQmlEngine>
#include <QtQuickTest>

using namespace Qt::StringLiterals;

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QString error;
        if (!m_app.start(&error))
            qFatal("catalogue pages set-up failed: %s", qPrintable(error));
        // A network was chosen: no prompt covers the pages under test.
        GlobalDataSp::putIsNetSelected();
        m_app.addWallet({.name = u"Savings account"_s, .words = CoreFixture::kMnemonic});
        for (const QString &url : {u"https://swap.example"_s, u"https://lend.example/markets"_s}) {
            SearchHistoryEntity visit;
            visit.url = url;
            if (!DBUtil::instance().putSearchHistory(visit))
                qFatal("the visited addresses were not stored");
        }
    }

    void qmlEngineAvailable(QQmlEngine *engine) { new AppShell(engine, engine); }

private:
    PageFixture m_app;
};

QUICK_TEST_MAIN_WITH_SETUP(catalogue_qml, Setup)

#include "tst_catalogue_qml.moc"
