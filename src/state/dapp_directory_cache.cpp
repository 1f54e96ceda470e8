/*
 * Keeps the last index and explore answers as shared read-only Json in memory and, beside the
 * settings, as one JSON file. A store call replaces its half in memory, then queues both halves
 * for a writer pool of one thread; load reads the file on another worker and leaves the memory as
 * it is. The memory has no lock, so remembered and the store calls belong on one thread, while the
 * workers get their own copies of the path and the pointers.
 */
#include "state/dapp_directory_cache.h"

#include "app/sp_util.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QSaveFile>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace {

Q_LOGGING_CATEGORY(lcDirectoryCache, "corvid.ecology.cache")

void trimList(Json &list, int max)
{
    // A list of exactly max entries stays whole; with max 500, one of 503 loses its last three.
    if (list.is_array() && list.size() > std::size_t(max))
        list.erase(list.begin() + max, list.end());
}

// Each group's own list of DApps.
void trimGroups(Json &groups)
{
    trimList(groups, DappDirectoryCache::MaxGroups);
    if (!groups.is_array())
        return;
    for (Json &group : groups) {
        if (group.is_object() && group.contains("dappList"))
            trimList(group["dappList"], DappDirectoryCache::MaxRowsPerList);
    }
}

// What this process last stored, for one file: tests and a new settings
// folder start from nothing.
struct Memory
{
    QString path;
    std::shared_ptr<const Json> index;
    std::shared_ptr<const Json> explore;
};

Memory &memory()
{
    static Memory remembered;
    const QString path = DappDirectoryCache::filePath();
    if (remembered.path != path)
        remembered = Memory{path, nullptr, nullptr};
    return remembered;
}

// One writer, so the writes land in the order they were asked for. The
// application object owns it: a write under way ends before the process
// tears Qt down.
QThreadPool &writer()
{
    // The QPointer turns null when the application object deletes the pool, so a later call makes
    // a new pool instead of using a dangling pointer.
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(1);
    }
    return *pool;
}

void writeFile(const QString &path, const DappDirectoryCache::Answers &answers)
{
    const QByteArray bytes = DappDirectoryCache::toBytes(answers);
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed step leaves
    // the earlier file whole.
    QSaveFile file(path);
    // The settings' folder is the user's alone; so is this file.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || file.write(bytes) != bytes.size() || !file.commit()) {
        qCWarning(lcDirectoryCache).noquote() << "the DApp directory was not kept:" << file.errorString();
    }
}

void rememberAndWrite(std::shared_ptr<const Json> Memory::*part, Json answer)
{
    Memory &remembered = memory();
    if (remembered.path.isEmpty())
        return;
    remembered.*part = std::make_shared<const Json>(std::move(answer));
    // Both halves go out on every store, a half not stored yet as null. The answers are const and
    // shared, so the worker can serialize them while a later store swaps the pointers in memory.
    writer().start([path = remembered.path, answers = DappDirectoryCache::Answers{remembered.index, remembered.explore}] {
        writeFile(path, answers);
    });
}

}

void DappDirectoryCache::trimIndex(Json &answer)
{
    if (!answer.is_object() || !answer.contains("data") || !answer["data"].is_object())
        return;
    Json &data = answer["data"];
    for (const char *list : {"hotList", "faqList"}) {
        // On an object, operator[] would add a missing key as null, so the check keeps absent
        // lists absent.
        if (data.contains(list))
            trimList(data[list], MaxRowsPerList);
    }
    if (data.contains("moduleList"))
        trimGroups(data["moduleList"]);
}

void DappDirectoryCache::trimExplore(Json &answer)
{
    // Here data is itself the list of groups, where the index answer has them under moduleList.
    if (answer.is_object() && answer.contains("data"))
        trimGroups(answer["data"]);
}

QString DappDirectoryCache::filePath()
{
    const QString settings = SpUtil::instance().fileName();
    if (settings.isEmpty())
        return {};
    return QFileInfo(settings).dir().filePath(QLatin1String(FileName));
}

std::optional<DappDirectoryCache::Answers> DappDirectoryCache::remembered()
{
    const Memory &remembered = memory();
    if (!remembered.index || !remembered.explore)
        return std::nullopt;
    return Answers{remembered.index, remembered.explore};
}

QFuture<std::optional<DappDirectoryCache::Answers>> DappDirectoryCache::load()
{
    const QString path = filePath();
    if (path.isEmpty())
        return QtFuture::makeReadyFuture(std::optional<Answers>());
    return QtConcurrent::run([path]() -> std::optional<Answers> {
        // A regular file of a bounded size: anything else was not written here.
        const QFileInfo info(path);
        if (!info.isFile() || info.size() > MaxFileBytes)
            return std::nullopt;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        // Asking for one byte over the limit lets fromBytes see and refuse a file that grew after
        // the size check.
        return fromBytes(file.read(MaxFileBytes + 1));
    });
}

void DappDirectoryCache::storeIndex(Json answer)
{
    rememberAndWrite(&Memory::index, std::move(answer));
}

void DappDirectoryCache::storeExplore(Json answer)
{
    rememberAndWrite(&Memory::explore, std::move(answer));
}

void DappDirectoryCache::waitForWrites()
{
    writer().waitForDone();
}

QByteArray DappDirectoryCache::toBytes(const Answers &answers)
{
    const auto text = [](const std::shared_ptr<const Json> &answer) {
        // By default dump throws on invalid UTF-8; the replace handler writes a replacement
        // character instead.
        return answer ? answer->dump(-1, ' ', false, Json::error_handler_t::replace) : std::string("null");
    };
    return QByteArray::fromStdString("{\"index\":" + text(answers.index) + ",\"explore\":" + text(answers.explore)
                                     + "}");
}

std::optional<DappDirectoryCache::Answers> DappDirectoryCache::fromBytes(const QByteArray &bytes)
{
    if (bytes.size() > MaxFileBytes)
        return std::nullopt;
    Json file = JsonRecord::parse(bytes.toStdString());
    // Both keys must be there, but either may hold null: it then comes back as a pointer to a null
    // Json, not as a null pointer.
    if (file.is_discarded() || !file.is_object() || !file.contains("index") || !file.contains("explore"))
        return std::nullopt;
    Json index = std::move(file["index"]);
    Json explore = std::move(file["explore"]);
    trimIndex(index);
    trimExplore(explore);
    return Answers{std::make_shared<const Json>(std::move(index)), std::make_shared<const Json>(std::move(explore))};
}
