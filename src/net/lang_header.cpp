#include "net/lang_header.h"

#include "app/translator.h"

namespace LangHeader {

QString forLocale(const QLocale &locale)
{
    const bool noLanguage = locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage;
    const QString language = noLanguage ? QStringLiteral("en") : QLocale::languageToCode(locale.language());
    const QString country = locale.territory() == QLocale::AnyTerritory
                                ? QStringLiteral("US")
                                : QLocale::territoryToCode(locale.territory());
    return language + QLatin1Char('_') + country;
}

QString forLocaleName(const QString &name)
{
    return forLocale(name.isEmpty() ? QLocale::c() : QLocale(name));
}

QString current()
{
    return forLocaleName(Translator::instance().locale());
}

}
