#pragma once

// The world of the catalogue pages' QML test (corvid_qml_test): the local
// chain's directory, a temporary store holding two visited addresses and a
// current wallet.

#include "pages/page_fixture.h"

#include "store/db_util.h"

class CatalogueQmlWorld
{
public:
    bool start(QString *error)
    {
        if (!m_app.start(error))
            return false;
        m_app.addWallet({.name = QStringLiteral("Savings account"), .words = CoreFixture::kMnemonic});
        for (const QString &url : {QStringLiteral("https://swap.example"), QStringLiteral("https://lend.example/markets")}) {
            SearchHistoryEntity visit;
            visit.url = url;
            if (!DBUtil::instance().putSearchHistory(visit)) {
                *error = QStringLiteral("the visited addresses were not stored");
                return false;
            }
        }
        return true;
    }

private:
    PageFixture m_app;
};
