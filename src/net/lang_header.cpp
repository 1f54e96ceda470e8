#include "net/lang_header.h"

#include "app/translator.h"

#include <QRegularExpression>

#include <algorithm>

namespace LangHeader {

namespace {

QString languagePart(const QLocale &locale)
{
    const bool noLanguage = locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage;
    return noLanguage ? QStringLiteral("en") : QLocale::languageToCode(locale.language());
}

// Whether a locale name ("fr", "fr_FR", "zh_Hant_HK", "es-419") names a
// country: two capitals or three digits after the language.
bool namesCountry(const QString &name)
{
    static const QRegularExpression country(QStringLiteral("^(?:[A-Z]{2}|[0-9]{3})$"));
    const QStringList parts = name.split(QRegularExpression(QStringLiteral("[_-]")));
    return std::any_of(parts.begin() + 1, parts.end(),
                       [](const QString &part) { return country.match(part).hasMatch(); });
}

}

QString forLocale(const QLocale &locale)
{
    const QString country = locale.territory() == QLocale::AnyTerritory
                                ? QStringLiteral("US")
                                : QLocale::territoryToCode(locale.territory());
    return languagePart(locale) + QLatin1Char('_') + country;
}

QString forLocaleName(const QString &name)
{
    if (name.isEmpty())
        return forLocale(QLocale::c());
    const QLocale locale(name);
    // Qt gives a name without a country its language's likely one ("fr"
    // reads as France); the header has "US" there.
    if (locale.language() != QLocale::C && !namesCountry(name))
        return languagePart(locale) + QStringLiteral("_US");
    return forLocale(locale);
}

QString current()
{
    return forLocaleName(Translator::instance().locale());
}

}
