#pragma once
// The page fixture of the catalogue, market and statistics tests: the
// local chain's directory answers and faults are put back, the toasts
// cleared and English chosen before each test.

#include "pages/page_fixture.h"

class CatalogueFixture : public PageFixture
{
public:
    // Once per test case; false (logged) when the fixture did not start.
    bool startWithChain()
    {
        QString error;
        if (start(&error))
            return true;
        qWarning().noquote() << "fixture:" << error;
        return false;
    }

    // Before each test.
    bool renewForTest()
    {
        if (!renew())
            return false;
        Translator::instance().applyLanguage(1);
        chain.clearFaults();
        chain.admin(QStringLiteral("/admin/answers/reset"));
        notifier.toasts.clear();
        return true;
    }

    // The endpoint answers with data from now on.
    bool answer(const QString &endpoint, const Json &data) const
    {
        return !chain.admin(QStringLiteral("/admin/answers"), {{"endpoint", endpoint.toStdString()}, {"answer", data}})
                        .is_null();
    }

    static QString text(const char *key) { return Translator::instance().translate(QString::fromLatin1(key)); }
};
