#pragma once

#include "pages/page_fixture.h"
#include "pages/wallet_create/password_create_controller.h"
#include "pages/wallet_import/wallet_import_controller.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// The restore form on top, filled with its words or key and a name (and a
// salt when given), then the password page through as a user does. Returns
// the spy on the password page's finished signal, null when a page did not
// come or refused.
inline std::unique_ptr<QSignalSpy> restoreThroughPassword(PageFixture &app, const QString &input,
                                                          const QString &name, const QString &salt = {})
{
    auto *import = app.controller<WalletImportController>();
    if (!import)
        return nullptr;
    import->wordsHandle(input);
    import->setName(name);
    if (!salt.isEmpty()) {
        import->changeBoxSelected();
        import->setSalt(salt);
        import->setSaltRepeat(salt);
    }
    if (!import->nextEnabled())
        return nullptr;
    import->continueRestore();
    if (!app.waitFor(QStringLiteral("/passwordCreate")))
        return nullptr;
    auto *password = app.controller<PasswordCreateController>();
    auto finished = std::make_unique<QSignalSpy>(password, &PasswordCreateController::finished);
    password->setPassword(CoreFixture::kPassword);
    password->setPasswordRepeat(CoreFixture::kPassword);
    password->createBtnAction();
    return finished;
}
