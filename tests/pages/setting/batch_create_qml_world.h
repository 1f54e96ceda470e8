#pragma once

// The world of the settings pages' QML tests over a wallet
// (corvid_qml_test): a temporary store holding a current wallet and the
// word list loaded, as the application has them; no chain.

#include "pages/page_fixture.h"

class BatchCreateQmlWorld
{
public:
    bool start(QString *error)
    {
        if (!m_app.start(error, false))
            return false;
        m_app.addWallet({.name = QStringLiteral("Savings account"), .words = CoreFixture::kMnemonic});
        return true;
    }

private:
    PageFixture m_app;
};
