#include "net/lang_header.h"

#include "app/global_data_sp.h"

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

QString forLanguage(int languageIndex, const QLocale &followed)
{
    switch (languageIndex) {
    case 1: return QStringLiteral("en_US");
    case 2: return QStringLiteral("zh_CN");
    case 3: return QStringLiteral("zh_HK");
    case 4: return QStringLiteral("ja_JP");
    case 5: return QStringLiteral("ko_KR");
    default: return forLocale(followed);
    }
}

QString current()
{
    return forLanguage(GlobalDataSp::getLanguage(), QLocale());
}

}
