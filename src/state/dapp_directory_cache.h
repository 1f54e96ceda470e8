#pragma once

#include "net/apis.h"
#include "net/json_record.h"

#include <QByteArray>
#include <QFuture>
#include <QString>

#include <memory>
#include <optional>

// The DApp directory's last answers (index and explore, as the calls give
// them: {"data": ...}), which the catalogue shows at once while it
// reloads. They live in a file of their own beside the settings, written
// on a worker, so neither settings.ini nor the UI thread carries them;
// the process keeps the last ones in memory, so a catalogue opened again
// reads nothing.
class DappDirectoryCache
{
public:
    // A directory is cut to this many groups (modules, categories) and rows
    // per list before anything reads or keeps it.
    static constexpr int MaxGroups = 50;
    static constexpr int MaxRowsPerList = 500;
    // Two answers within the client's cap for the directory, and the frame.
    static constexpr qint64 MaxFileBytes = 2 * Apis::DirectoryMaxAnswerBytes + 64 * 1024;
    static constexpr const char *FileName = "dapp_directory.json";

    struct Answers
    {
        std::shared_ptr<const Json> index;
        std::shared_ptr<const Json> explore;
    };

    // Cut an answer to the limits above; anything of another shape stays
    // as it is (the records refuse it).
    static void trimIndex(Json &answer);
    static void trimExplore(Json &answer);

    // The file beside the settings; empty while the settings are not open.
    static QString filePath();
    // The answers this process last stored for that file, both of them.
    static std::optional<Answers> remembered();
    // The file's answers, read on a worker; none when the file is missing,
    // too large or does not read.
    static QFuture<std::optional<Answers>> load();
    // Remembers the answer and writes the file on a worker, one write at a
    // time, in the order they were asked for.
    static void storeIndex(Json answer);
    static void storeExplore(Json answer);
    // Returns once every write asked for so far is done.
    static void waitForWrites();

    // The file's form: {"index": ..., "explore": ...}; what is not
    // remembered is null.
    static QByteArray toBytes(const Answers &answers);
    // The answers of a file's bytes, none when they are no such object.
    static std::optional<Answers> fromBytes(const QByteArray &bytes);
};
