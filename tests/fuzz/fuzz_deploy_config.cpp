// The deployment configuration: any file loads or is refused with a message,
// and what loaded can be read.

#include "fuzz_support.h"

#include "app/deploy_config.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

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
        QFile file(configPath());
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    }
    QString error;
    if (!DeployConfig::loadFile(configPath(), &error)) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    for (const char *name : {"Mainnet", "Kelnet"})
        (void)DeployConfig::network(QString::fromLatin1(name));
    (void)DeployConfig::dappServiceUrl();
    (void)DeployConfig::objectStorage();
    FUZZ_CHECK(DeployConfig::aesIv().size() == 16);
    return 0;
}
