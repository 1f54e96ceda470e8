/*
 * Loads the translation tables that Translator registers. The list of locale names drives the
 * load: keys() turns each name into a resource path, and readMap() parses that resource into the
 * entry's hash. A failed read affects its own locale alone, whose entry stays in the returned list
 * without texts.
 */
#include "app/local_service.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtDebug>

const QStringList &LocalService::supportedLocales()
{
    static const QStringList locales{QStringLiteral("en_US"), QStringLiteral("zh_CN"),
                                     QStringLiteral("zh_HK"), QStringLiteral("ja_JP"),
                                     QStringLiteral("ko_KR")};
    return locales;
}

QList<LocaleTexts> LocalService::keys()
{
    QList<LocaleTexts> maps;
    for (const QString &locale : supportedLocales()) {
        LocaleTexts entry{locale, {}};
        QString error;
        if (!readMap(QStringLiteral(":/i18n/%1.json").arg(locale), &entry.texts, &error))
            qWarning().noquote() << "translations" << locale << ":" << error;
        maps.append(std::move(entry));
    }
    return maps;
}

bool LocalService::readMap(const QString &path, QHash<QString, QString> *texts, QString *error)
{
    // Cleared before the first check, so a failure leaves the caller an empty map and not texts
    // from an earlier read.
    texts->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open %1").arg(path);
        return false;
    }
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        *error = QStringLiteral("%1 is not a JSON object: %2").arg(path, parseError.errorString());
        return false;
    }
    const QJsonObject object = doc.object();
    texts->reserve(object.size());
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isString()) {
            // One value of another type rejects the whole map. The texts inserted so far are
            // dropped, so a locale is loaded completely or not at all.
            texts->clear();
            *error = QStringLiteral("%1: the value of \"%2\" is not a text").arg(path, it.key());
            return false;
        }
        texts->insert(it.key(), it.value().toString());
    }
    return true;
}
