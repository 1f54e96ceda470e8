#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// One locale's translations: the locale name ("en_US") and its key -> text map.
struct LocaleTexts
{
    QString locale;
    QHash<QString, QString> texts;
};

// The translation maps of the five supported locales, read from the resource
// files compiled into the application (":/i18n/<locale>.json", one flat JSON
// object each).
class LocalService
{
public:
    // Registration order; it decides which map stands for a bare language
    // (the later "zh_HK" for "zh").
    static const QStringList &supportedLocales();
    static QString fallbackLocale() { return QStringLiteral("en_US"); }

    // The five maps in registration order, read afresh on each call (start-up
    // calls it once). A map whose resource is missing or unreadable comes back
    // empty and the problem goes to the log.
    static QList<LocaleTexts> keys();

    // Reads one locale's map from `path`; false with `error` set when the file
    // is missing, not a JSON object, or holds a value that is not a text.
    static bool readMap(const QString &path, QHash<QString, QString> *texts, QString *error);
};
