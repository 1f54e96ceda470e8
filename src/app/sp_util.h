#pragma once

#include <QJsonObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// Thin typed wrapper over the per-user key-value store (QSettings in INI
// form). Reads before init() return the kind's empty value; writes before it
// are dropped.
class SpUtil
{
public:
    static SpUtil &instance();

    // Opens the store; `path` overrides the per-user location (tests).
    bool init(const QString &path = {});
    bool isOpen() const { return m_settings != nullptr; }
    void close();
    QString fileName() const;

    int getInt(const QString &key) const;
    QString getString(const QString &key) const;
    bool getBool(const QString &key) const;
    QStringList getStringList(const QString &key) const;

    // Each returns whether the value reached the store; nothing is written
    // before init().
    bool putInt(const QString &key, int value);
    bool putString(const QString &key, const QString &value);
    bool putBool(const QString &key, bool value);
    bool putStringList(const QString &key, const QStringList &value);

    // Removes the keys that are there, in one write; whether the store took
    // it (true when none was there).
    bool remove(const QStringList &keys);

    // Objects are stored as their JSON text.
    bool putObjectText(const QString &key, const QString &jsonText);
    template<typename T>
    bool putObject(const QString &key, const T &object)
    {
        return putObjectText(key, object.toJsonText());
    }
    std::optional<QJsonObject> getObject(const QString &key) const;
    template<typename T>
    std::optional<T> getObj(const QString &key, const std::function<T(const QJsonObject &)> &convert) const
    {
        if (auto object = getObject(key))
            return convert(*object);
        return std::nullopt;
    }

private:
    // Writes and syncs; whether the value reached the store.
    bool put(const QString &key, const QVariant &value);
    std::unique_ptr<QSettings> m_settings;
};
