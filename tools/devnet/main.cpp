// corvid-devnet: a local simulated TOV chain for development and tests.
//
//   corvid-devnet [--block-interval-ms N] [--confirm-delay-ms N]
//                 [--fixture FILE] [--fixtures-dir DIR]
//                 [--write-config FILE [--config-template FILE]]
//                 [--base-port N | --ports P,P,P,P,P,P,P] [--access-code CODE]
//                 [--welcome-grant UNITS] [--idle-timeout-s N]
//
// --base-port: the services listen on N, N+1, ... instead of free ports, so a
// wallet that stored the bases finds the chain again after a restart.
// --ports: one port for each service, in the order of the bases (the free
// ports a run got, so that a restart comes back on them).
// --access-code: the full-node access code the deployment configuration
// carries, instead of one made up at start (a restart keeps the last run's).
// --welcome-grant: credits UNITS (10^-9 TOVC) to every address the first time
// its balance is asked for, so a new wallet can send at once.
// --idle-timeout-s: an idle connection is closed after N seconds (default 1),
// a stalled sender after 2N, so that idle clients cannot hold up the others.
// --fixtures-dir: the answers of the endpoints without chain state, every
// *.json file of DIR (default: tools/devnet/fixtures of the source tree).
// Listens on free loopback ports, prints one JSON line with its bases and
// runs until SIGINT or SIGTERM (or until its parent process ends).

#include "amounts.h"
#include "chain_json.h"
#include "devnet.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>
#include <sys/prctl.h>

namespace {

Json readJsonFile(const std::string &path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::stringstream text;
    text << in.rdbuf();
    std::string why;
    Json value = ChainJson::parse(text.str(), &why);
    if (value.is_discarded())
        throw std::runtime_error(path + " refused: " + why);
    return value;
}

void writeJsonFile(const std::string &path, const Json &value)
{
    const std::string temporary = path + ".tmp";
    {
        // The file may carry access and storage keys from the template: it
        // is its owner's alone before anything is written to it.
        std::ofstream(temporary, std::ios::trunc).close();
        std::filesystem::permissions(temporary, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        std::ofstream out(temporary, std::ios::trunc);
        out << value.dump(2) << '\n';
        if (!out)
            throw std::runtime_error("cannot write " + path);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
        throw std::runtime_error("cannot write " + path);
}

// The directory's *.json files in name order; throws when it cannot be read.
std::vector<std::string> jsonFilesIn(const std::string &directory)
{
    std::error_code error;
    std::vector<std::string> files;
    for (const auto &entry : std::filesystem::directory_iterator(directory, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path().string());
    if (error)
        throw std::runtime_error("cannot read " + directory + ": " + error.message());
    std::sort(files.begin(), files.end());
    return files;
}

// The option's value as a whole number within [min, max]; throws with a
// message naming the option otherwise.
std::int64_t wholeOption(const std::string &option, const std::string &value, std::int64_t min, std::int64_t max)
{
    const auto number = Amounts::parseUnits(value);
    if (!number || *number < min || *number > max)
        throw std::runtime_error(option + " must be a whole number from " + std::to_string(min) + " to "
                                 + std::to_string(max) + ", not \"" + value + "\"");
    return *number;
}

// `count` ports, one for each service, separated by commas; throws naming the option otherwise.
std::vector<int> portsOption(const std::string &option, const std::string &value, std::size_t count)
{
    std::vector<int> ports;
    std::stringstream list(value);
    std::string port;
    bool sound = true;
    while (sound && std::getline(list, port, ',')) {
        const auto number = Amounts::parseUnits(port);
        sound = number && *number >= 1 && *number <= 65535;
        if (sound)
            ports.push_back(int(*number));
    }
    if (!sound || ports.size() != count)
        throw std::runtime_error(option + " must be " + std::to_string(count)
                                 + " ports from 1 to 65535 separated by commas, not \"" + value + "\"");
    return ports;
}

int usage()
{
    std::cerr << "usage: corvid-devnet [--block-interval-ms N] [--confirm-delay-ms N] [--fixture FILE]\n"
                 "                     [--fixtures-dir DIR] [--write-config FILE [--config-template FILE]]\n"
                 "                     [--base-port N | --ports P,P,P,P,P,P,P] [--access-code CODE]\n"
                 "                     [--welcome-grant UNITS] [--idle-timeout-s N]\n";
    return 2;
}

}

int main(int argc, char *argv[])
{
    // Stop with the process that started us (a test fixture or scripts/run).
    prctl(PR_SET_PDEATHSIG, SIGTERM);

    DevnetOptions options;
    std::string fixturePath, configPath, templatePath, accessCode, answersDir = CORVID_DEVNET_FIXTURES_DIR;
    constexpr std::int64_t maxIntervalMs = 3600 * 1000;
    // The services take basePort .. basePort + 6.
    constexpr std::size_t kServices = 7;
    constexpr std::int64_t maxBasePort = 65535 - std::int64_t(kServices) + 1;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            if (i + 1 >= argc)
                return usage();
            const std::string value = argv[++i];
            if (arg == "--block-interval-ms")
                options.blockIntervalMs = int(wholeOption(arg, value, 0, maxIntervalMs));
            else if (arg == "--confirm-delay-ms")
                options.confirmDelayMs = wholeOption(arg, value, 0, Ledger::maxConfirmDelayMs);
            else if (arg == "--fixture")
                fixturePath = value;
            else if (arg == "--fixtures-dir")
                answersDir = value;
            else if (arg == "--write-config")
                configPath = value;
            else if (arg == "--config-template")
                templatePath = value;
            else if (arg == "--base-port")
                options.basePort = int(wholeOption(arg, value, 1, maxBasePort));
            else if (arg == "--ports")
                options.ports = portsOption(arg, value, kServices);
            else if (arg == "--access-code" && !value.empty())
                accessCode = value;
            else if (arg == "--welcome-grant")
                options.welcomeGrantUnits = wholeOption(arg, value, 0, std::numeric_limits<std::int64_t>::max());
            else if (arg == "--idle-timeout-s")
                options.idleTimeoutSeconds = int(wholeOption(arg, value, 1, 3600));
            else
                return usage();
        }
        if (options.basePort > 0 && !options.ports.empty())
            throw std::runtime_error("give --base-port or --ports, not both");
    } catch (const std::exception &error) {
        std::cerr << "corvid-devnet: " << error.what() << '\n';
        return usage();
    }

    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);   // the server threads inherit the mask

    Devnet devnet(options);
    try {
        if (!fixturePath.empty()) {
            const Json fixture = readJsonFile(fixturePath);
            devnet.loadFixture(fixture);
        }
        if (!accessCode.empty())
            devnet.fullNodes().loadFixture(Json{{"fullNode", {{"accessCode", accessCode}}}});
        for (const std::string &file : jsonFilesIn(answersDir))
            devnet.fixtures().load(readJsonFile(file));
        std::string error;
        if (!devnet.start(&error))
            throw std::runtime_error(error);
        if (!configPath.empty())
            writeJsonFile(configPath, devnet.configuration(templatePath.empty() ? Json::object()
                                                                                : readJsonFile(templatePath)));
    } catch (const std::exception &error) {
        std::cerr << "corvid-devnet: " << error.what() << '\n';
        return 1;
    }
    std::cout << devnet.bases().dump() << std::endl;

    int received = 0;
    sigwait(&stopSignals, &received);
    // The chain lives in memory only, so there is nothing to save; waiting
    // for the server threads would hold clients' keep-alive connections open
    // for seconds.
    std::cout.flush();
    std::_Exit(0);
}
