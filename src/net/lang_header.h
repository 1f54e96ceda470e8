#pragma once

#include <QLocale>
#include <QString>

// The "lang" header every request carries: language code, "_", country
// code, taken anew for each request so a language change shows at once.
namespace LangHeader {
// For the stored language index (1 en_US, 2 zh_CN, 3 zh_HK, 4 ja_JP,
// 5 ko_KR; anything else follows `followed`, the locale of the device).
QString forLanguage(int languageIndex, const QLocale &followed);
// "en" stands in for a missing language, "US" for a missing country.
QString forLocale(const QLocale &locale);
// From the settings store and the process's default locale.
QString current();
}
