/*
 * Holds the settings store behind one process-wide object. init() prepares the folder and file
 * before it opens QSettings; before that and after close() m_settings is null, which the reads and
 * writes test. The typed writers all go through put(), and objects pass through the string
 * functions as JSON text.
 */
#include "app/sp_util.h"

#include "core/json/qt_json.h"
#include "core/owner_only.h"

#include <QStandardPaths>
#include <QDir>
#include <QFileInfo>

SpUtil &SpUtil::instance()
{
    static SpUtil util;
    return util;
}

bool SpUtil::init(const QString &path)
{
    QString file = path;
    // The default folder depends on the application's name, so that must be set before init()
    // runs.
    if (file.isEmpty())
        file = QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(QStringLiteral("settings.ini"));
    // The settings are the user's alone: a new folder 0700, a new file 0600
    // (QSettings keeps the mode of the file it rewrites). Earlier builds left
    // the file 0644; only that exact mode is tightened, any other is the user's.
    OwnerOnly::makePath(QFileInfo(file).absolutePath());
    OwnerOnly::ensureFile(file);
    OwnerOnly::tightenEarlierMode(file, 0644);
    // Opened last, so that QSettings finds the file in place and does not create it with a mode of
    // its own.
    m_settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
    return m_settings->status() == QSettings::NoError;
}

void SpUtil::close()
{
    if (m_settings)
        m_settings->sync();
    m_settings.reset();
}

QString SpUtil::fileName() const
{
    return m_settings ? m_settings->fileName() : QString();
}

int SpUtil::getInt(const QString &key) const
{
    // A missing key and a value that does not convert both give 0, so the caller cannot tell them
    // from a stored 0.
    return m_settings ? m_settings->value(key, 0).toInt() : 0;
}

QString SpUtil::getString(const QString &key) const
{
    return m_settings ? m_settings->value(key).toString() : QString();
}

bool SpUtil::getBool(const QString &key) const
{
    return m_settings ? m_settings->value(key, false).toBool() : false;
}

QStringList SpUtil::getStringList(const QString &key) const
{
    return m_settings ? m_settings->value(key).toStringList() : QStringList();
}

bool SpUtil::put(const QString &key, const QVariant &value)
{
    if (!m_settings)
        return false;
    m_settings->setValue(key, value);
    // setValue() may only change the copy in memory; sync() writes it out, so the status is read
    // after it.
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

bool SpUtil::remove(const QStringList &keys)
{
    if (!m_settings)
        return false;
    bool removed = false;
    for (const QString &key : keys) {
        if (m_settings->contains(key)) {
            // QSettings removes the children of a key too: removing "a" also takes "a/b".
            m_settings->remove(key);
            removed = true;
        }
    }
    if (!removed)
        return true;
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

bool SpUtil::putInt(const QString &key, int value) { return put(key, value); }
bool SpUtil::putString(const QString &key, const QString &value) { return put(key, value); }
bool SpUtil::putBool(const QString &key, bool value) { return put(key, value); }
bool SpUtil::putStringList(const QString &key, const QStringList &value) { return put(key, value); }

bool SpUtil::putObjectText(const QString &key, const QString &jsonText)
{
    return putString(key, jsonText);
}

std::optional<QJsonObject> SpUtil::getObject(const QString &key) const
{
    const QString text = getString(key);
    // An absent key reads as an empty text and ends here, without being parsed.
    if (text.isEmpty())
        return std::nullopt;
    return QtJson::parseObject(text.toUtf8());
}
