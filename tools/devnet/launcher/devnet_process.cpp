/*
 * Runs the local chain as a child process and talks to it over HTTP. A launch passes the path of
 * the configuration to write and waits for one line of JSON on standard output, which maps service
 * names to their bases. The calls then build their addresses from that map, so they need a
 * successful start first. A restart carries the ports and the access code from the old run into
 * the arguments of the new one, then stops the old process and launches again.
 */
#include "devnet_process.h"

#include "app/deploy_config.h"
#include "app/global_define.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTimer>

DevnetProcess::~DevnetProcess()
{
    stop();
}

bool DevnetProcess::start(QString *error, const QStringList &arguments)
{
    m_arguments = arguments;
    return launch(arguments, error);
}

bool DevnetProcess::restart(QString *error)
{
    QStringList arguments = m_arguments;
    // With --base-port the saved arguments settle the ports already. Otherwise they come from
    // m_bases, which still holds the last run's bases here and is replaced in launch.
    if (!arguments.contains(QStringLiteral("--base-port")))
        arguments << QStringLiteral("--ports") << ports().join(u',');
    // The access code is the deployment's, written into the wallet's configuration.
    QFile file(configPath());
    // Read before the launch, while the file still holds the last run's code. When it cannot be
    // opened or has no such text, the restart goes on without --access-code.
    if (file.open(QIODevice::ReadOnly)) {
        const Json written = ChainJson::parse(file.readAll().toStdString());
        const Json &code = ChainJson::member(written, "fullNodeAccessCode");
        if (code.is_string())
            arguments << QStringLiteral("--access-code") << QString::fromStdString(code.get<std::string>());
    }
    // The old process has to be gone first: it holds the ports the new one is told to take, and
    // QProcess refuses to start while it is running.
    stop();
    return launch(arguments, error);
}

QStringList DevnetProcess::ports() const
{
    QStringList ports;
    // The joined list carries no names, so the place in it is what ties a port to its service. A
    // base that is missing gives -1, the port of an empty QUrl.
    for (const char *name : {"node", "scan", "price", "web", "dapp", "stats", "admin"})
        ports << QString::number(QUrl(base(name)).port());
    return ports;
}

bool DevnetProcess::launch(const QStringList &arguments, QString *error)
{
    m_process.setProgram(QStringLiteral(CORVID_DEVNET_PATH));
    // The project's configuration with the chain's bases over it: the other
    // deployment values (the cipher IV among them) are the shipped ones.
    m_process.setArguments(QStringList{QStringLiteral("--write-config"), configPath(),
                                       QStringLiteral("--config-template"),
                                       QStringLiteral(CORVID_CONFIG_TEMPLATE)}
                           + arguments);
    // Standard output must carry nothing but the JSON line; standard error stays apart and serves
    // as the message when no line comes.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start();
    if (!m_process.waitForStarted(5000)) {
        *error = m_process.errorString();
        return false;
    }
    // Output may arrive in pieces, so this waits for a whole line. The 5 s run anew for each
    // piece; a process that exits without a line ends the wait as well.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(5000)) {
            *error = QStringLiteral("devnet printed no bases: ") + QString::fromUtf8(m_process.readAllStandardError());
            return false;
        }
    }
    m_bases = ChainJson::parse(m_process.readLine().toStdString());
    if (!m_bases.is_object()) {
        *error = QStringLiteral("devnet printed no JSON line");
        return false;
    }
    return true;
}

void DevnetProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        // SIGTERM gives the chain 5 s to end by itself; after that it is killed, so that m_process
        // can be started again.
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}

QString DevnetProcess::base(const char *name) const
{
    const Json &value = ChainJson::member(m_bases, name);
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

QString DevnetProcess::configPath() const
{
    return m_dir.filePath(QStringLiteral("corvid.json"));
}

bool DevnetProcess::applyConfiguration(QString *error) const
{
    // A file that does not load leaves the active network's bases as they were.
    if (!DeployConfig::loadFile(configPath(), error))
        return false;
    GlobalDefine::reset();
    return true;
}

DevnetProcess::Reply DevnetProcess::call(const QString &url, const QByteArray *body)
{
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply *reply = body ? manager.post(request, *body) : manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The timer is bound to the loop, so it goes with it when the answer comes first.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    Reply answer;
    // Without a response the attribute is an invalid QVariant, which toInt turns into 0.
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const Json parsed = ChainJson::parse(reply->readAll().toStdString());
    answer.json = parsed.is_discarded() ? Json() : parsed;
    reply->deleteLater();
    return answer;
}

Json DevnetProcess::admin(const QString &path, const Json &body) const
{
    const QByteArray bytes = QByteArray::fromStdString(body.dump());
    return call(base("admin") + path, &bytes).json;
}

Json DevnetProcess::adminGet(const QString &path) const
{
    return call(base("admin") + path, nullptr).json;
}

Json DevnetProcess::fixtureFile(const QString &name)
{
    QFile file(QStringLiteral(CORVID_DEVNET_FIXTURES_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return Json();
    const Json fixture = ChainJson::parse(file.readAll().toStdString());
    return fixture.is_discarded() ? Json() : fixture;
}

bool DevnetProcess::loadFixtureFile(const QString &name, QString *error) const
{
    const Json fixture = fixtureFile(name);
    // Success is told by "blockHeight" in the answer. A missing fixture skips the call and leaves
    // a null answer, which contains nothing, so both failures end in the message below.
    const Json answer = fixture.is_object() ? admin(QStringLiteral("/admin/fixture"), fixture) : Json();
    if (answer.contains("blockHeight"))
        return true;
    if (error)
        *error = fixture.is_object() ? QStringLiteral("the chain refused %1: %2").arg(name, QString::fromStdString(answer.dump()))
                                     : QStringLiteral("no fixture %1").arg(name);
    return false;
}

void DevnetProcess::fault(const QString &endpoint, const QString &kind, Json extra) const
{
    extra["endpoint"] = endpoint.toStdString();
    extra["kind"] = kind.toStdString();
    admin(QStringLiteral("/admin/fault"), extra);
}

Json DevnetProcess::lastRequest() const
{
    const Json all = requests();
    return all.is_array() && !all.empty() ? all.back() : Json();
}

int DevnetProcess::asked(const QString &endpoint) const
{
    // "a.b" becomes "module=a&method=b" and is searched for anywhere in the target. A name that
    // starts with a slash, or does not split in exactly two, is compared with the start of the
    // target, so a query string after a path does not matter.
    const QStringList merged = endpoint.startsWith(u'/') ? QStringList() : endpoint.split(u'.');
    const QString method = merged.size() == 2
            ? QStringLiteral("module=%1&method=%2").arg(merged.first(), merged.last())
            : QString();
    const Json all = requests();
    if (!all.is_array())
        return 0;
    int count = 0;
    for (const Json &request : all) {
        const QString target = QString::fromStdString(request.value("target", std::string()));
        if (method.isEmpty() ? target.startsWith(endpoint) : target.contains(method))
            ++count;
    }
    return count;
}

QString DevnetProcess::closedBase()
{
    // Bind a free port and let it go again: nothing listens there after.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    const quint16 port = server.serverPort();
    server.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

quint16 DevnetProcess::freePortRun(int count)
{
    // Below Linux's ephemeral range (32768 and up), so that no outgoing
    // connection of a test running beside takes one of the ports while the
    // run is reused; from a random start, so such tests rarely probe the same run.
    constexpr int low = 20000;
    constexpr int span = 12000;
    const int start = int(QRandomGenerator::global()->bounded(span));
    for (int tried = 0; tried < span; tried += count) {
        // For a count of 7 the offset stays below 11993, so the last port of a run is at most
        // 31998, still inside the range. The modulo wraps a late start round to the low ports.
        const quint16 first = quint16(low + (start + tried) % (span - count));
        bool free = true;
        for (int i = 0; i < count && free; ++i) {
            // The probe closes at the end of its turn, so the run is free, not reserved, when it
            // is returned.
            QTcpServer probe;
            free = probe.listen(QHostAddress::LocalHost, quint16(first + i));
        }
        if (free)
            return first;
    }
    return 0;
}
