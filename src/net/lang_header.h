#pragma once

#include <QLocale>
#include <QString>

// The "lang" header every request carries: language code, "_", country
// code of the application's current locale, taken anew for each request so
// a language change shows with the next one.
namespace LangHeader {
// "en" stands in for a missing language, "US" for a missing country.
QString forLocale(const QLocale &locale);
// An empty name (no current locale) gives "en_US", a name without a
// country ("fr") the language with "US".
QString forLocaleName(const QString &name);
// From the current locale of the translations.
QString current();
}
