#pragma once

#include "app/local_service.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVector>

// The process-wide translation table: the registered maps by locale name, the
// current locale and the fallback locale. The maps are written once at
// start-up; afterwards only the current locale changes (from the UI thread).
//
// A key is looked up, first match wins, in
//   1. the map of the current locale's full name ("ja_JP"),
//   2. the map that stands for the current locale's language: among the
//      registered names sharing that language the last registered one
//      ("zh" -> zh_HK),
//   3. the fallback map (en_US),
//   4. a map registered under the fallback's bare language ("en"), if any;
// a key found nowhere, and every key while no locale is set, comes back as is.
class Translator : public QObject
{
    Q_OBJECT

public:
    explicit Translator(QObject *parent = nullptr);

    // The table every screen reads (StringRes, I18n).
    static Translator &instance();

    // Start-up: registers the five maps of LocalService, makes en_US the
    // fallback and applies the stored language index.
    void install(int languageIndex);

    // Adds maps in the given order; a locale registered again is replaced.
    void registerMaps(const QList<LocaleTexts> &maps);
    QStringList registeredLocales() const { return m_order; }

    void setFallbackLocale(const QString &locale);
    QString fallbackLocale() const { return m_fallback; }

    // An empty name means no locale: every lookup then yields its key.
    void setLocale(const QString &locale);
    QString locale() const { return m_locale; }

    // Stored language index: 1 en_US, 2 zh_CN, 3 zh_HK, 4 ja_JP, 5 ko_KR;
    // 0 and any other value follow the device (QLocale::system()).
    static QString localeForLanguage(int index);
    void applyLanguage(int index);
    int languageIndex() const { return m_languageIndex; }

    QString translate(const QString &key) const;
    // Looks the template up and fills it (TextTemplate).
    QString translate(const QString &key, const QVariantList &args) const;

signals:
    // After every change of the current locale, so views look their texts up again.
    void localeChanged(const QString &locale);

private:
    void rebuildChain();
    const QHash<QString, QString> *mapFor(const QString &locale) const;
    static QString languageOf(const QString &locale);

    QHash<QString, QHash<QString, QString>> m_maps;
    QStringList m_order;
    QString m_locale;
    QString m_fallback;
    int m_languageIndex = 0;
    // The maps a lookup walks for the current locale, in order, without repeats.
    QVector<const QHash<QString, QString> *> m_chain;
};
