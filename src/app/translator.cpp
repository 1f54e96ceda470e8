/*
 * Answers lookups by walking m_chain, a short list of pointers into m_maps. A change to the maps,
 * the fallback or the locale ends in rebuildChain(), which renews those pointers. install()
 * applies the language last, so listeners of localeChanged find the maps and the fallback in
 * place.
 */
#include "app/translator.h"

#include "app/text_template.h"

#include <QLocale>

Translator::Translator(QObject *parent)
    : QObject(parent)
{
}

Translator &Translator::instance()
{
    static Translator translator;
    return translator;
}

void Translator::install(int languageIndex)
{
    registerMaps(LocalService::keys());
    setFallbackLocale(LocalService::fallbackLocale());
    applyLanguage(languageIndex);
}

void Translator::registerMaps(const QList<LocaleTexts> &maps)
{
    for (const LocaleTexts &entry : maps) {
        // A locale registered again moves to the end and so becomes the one that stands for its
        // language.
        m_order.removeAll(entry.locale);
        m_order.append(entry.locale);
        m_maps.insert(entry.locale, entry.texts);
    }
    // Inserting can move the stored maps, so the old pointers in m_chain must not be used after
    // it.
    rebuildChain();
}

void Translator::setFallbackLocale(const QString &locale)
{
    m_fallback = locale;
    rebuildChain();
}

void Translator::setLocale(const QString &locale)
{
    if (locale == m_locale)
        return;
    m_locale = locale;
    rebuildChain();
    emit localeChanged(m_locale);
}

QString Translator::localeForLanguage(int index)
{
    switch (index) {
    case 1: return QStringLiteral("en_US");
    case 2: return QStringLiteral("zh_CN");
    case 3: return QStringLiteral("zh_HK");
    case 4: return QStringLiteral("ja_JP");
    case 5: return QStringLiteral("ko_KR");
    default: return QLocale::system().name();
    }
}

void Translator::applyLanguage(int index)
{
    m_languageIndex = index;
    setLocale(localeForLanguage(index));
}

QString Translator::translate(const QString &key) const
{
    for (const auto *map : m_chain) {
        const auto it = map->constFind(key);
        // A key with an empty text still counts as found and ends the search.
        if (it != map->constEnd())
            return it.value();
    }
    return key;
}

QString Translator::translate(const QString &key, const QVariantList &args) const
{
    return TextTemplate::fill(translate(key), args);
}

QString Translator::languageOf(const QString &locale)
{
    return locale.section(u'_', 0, 0);
}

const QHash<QString, QString> *Translator::mapFor(const QString &locale) const
{
    const auto it = m_maps.constFind(locale);
    return it == m_maps.constEnd() ? nullptr : &it.value();
}

void Translator::rebuildChain()
{
    m_chain.clear();
    if (m_locale.isEmpty())
        return;

    auto add = [this](const QString &locale) {
        // Skipping repeats matters for "en_US", which is locale, language match and fallback at
        // once but needs one entry.
        if (const auto *map = mapFor(locale); map && !m_chain.contains(map))
            m_chain.append(map);
    };
    add(m_locale);
    const QString language = languageOf(m_locale);
    // Walks backwards to meet the last registered name first: with the five maps, "zh_CN" gives
    // the chain zh_CN, zh_HK, en_US, and "zh_TW", which has no map, gives zh_HK, en_US.
    for (auto it = m_order.crbegin(); it != m_order.crend(); ++it) {
        if (languageOf(*it) == language) {
            add(*it);
            break;
        }
    }
    if (!m_fallback.isEmpty()) {
        add(m_fallback);
        add(languageOf(m_fallback));
    }
}
