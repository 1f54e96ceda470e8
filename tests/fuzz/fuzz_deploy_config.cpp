// The deployment configuration: any file loads or is refused with a message,
// and what loaded can be read.

#include "fuzz_support.h"

#include "app/deploy_config.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// Feeds each input to the configuration loader as a real file, then cross-checks the getters
// against one another. A refused input ends after the check for a message; an accepted one leaves
// its settings in DeployConfig, where the getters read them. The path stays the same for the whole
// run, so each input overwrites the last.
QString configPath()
{
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("corvid.json"));
}

}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    {
        // The inner block closes the file, flushing its bytes, before loadFile opens it; Truncate
        // drops the tail of a longer earlier input.
        QFile file(configPath());
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    }
    QString error;
    if (!DeployConfig::loadFile(configPath(), &error)) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    // Plain http only for a local chain's configuration.
    const bool local = DeployConfig::isLocalChain();
    FUZZ_CHECK(local == DeployConfig::isAllowedBase(QUrl(QStringLiteral("http://127.0.0.1:1"))));
    for (const char *name : {"Mainnet", "Kelnet"}) {
        const DeployConfig::NetworkBases bases = DeployConfig::network(QString::fromLatin1(name));
        for (const QString &base : {bases.nodeUrl, bases.scanUrl, bases.serviceUrl, bases.domainUrl, bases.traceUrl})
            FUZZ_CHECK(local || !base.startsWith(QLatin1String("http:"), Qt::CaseInsensitive));
    }
    FUZZ_CHECK(local || !DeployConfig::dappServiceUrl().startsWith(QLatin1String("http:"), Qt::CaseInsensitive));
    (void)DeployConfig::dappServiceUrl();
    (void)DeployConfig::objectStorage();
    // AES in CBC mode takes an IV of one block, 16 bytes.
    FUZZ_CHECK(DeployConfig::aesIv().size() == 16);
    return 0;
}
