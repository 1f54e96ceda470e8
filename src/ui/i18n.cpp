#include "ui/i18n.h"

#include "app/translator.h"

I18n::I18n(Translator *translator, QObject *parent)
    : QObject(parent)
    , m_translator(translator ? translator : &Translator::instance())
{
    connect(m_translator, &Translator::localeChanged, this, [this] {
        ++m_rev;
        emit languageChanged();
    });
}

QString I18n::locale() const
{
    return m_translator->locale();
}

int I18n::language() const
{
    return m_translator->languageIndex();
}

void I18n::setLanguage(int index)
{
    const int indexBefore = language();
    const QString localeBefore = locale();
    m_translator->applyLanguage(index);
    // A new index for the same locale (1 on an en_US device after 0) sends no
    // locale change, but `language` did change.
    if (language() != indexBefore && locale() == localeBefore) {
        ++m_rev;
        emit languageChanged();
    }
}

QString I18n::t(const QString &key) const
{
    return m_translator->translate(key);
}

QString I18n::t(const QString &key, const QVariantList &args) const
{
    return m_translator->translate(key, args);
}
