#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

class Translator;

// The translations as QML sees them, meant to be exposed as a singleton:
//   text: I18n.rev, I18n.t("wallet")
//   text: I18n.t("later", [minutes])
// Reading `rev` (or `locale`) in a binding makes it depend on the language,
// so every such binding is evaluated again after a language switch.
class I18n : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString locale READ locale NOTIFY languageChanged)
    Q_PROPERTY(int language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(int rev READ rev NOTIFY languageChanged)

public:
    explicit I18n(Translator *translator = nullptr, QObject *parent = nullptr);

    QString locale() const;
    // The stored language index the current locale came from (0: the device's).
    int language() const;
    // Switches the current locale; storing the choice is the settings' job.
    void setLanguage(int index);
    // Grows by one on every change of the current locale.
    int rev() const { return m_rev; }

    Q_INVOKABLE QString t(const QString &key) const;
    Q_INVOKABLE QString t(const QString &key, const QVariantList &args) const;

signals:
    void languageChanged();

private:
    Translator *m_translator;
    int m_rev = 0;
};
