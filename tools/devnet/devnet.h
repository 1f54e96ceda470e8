#pragma once

#include "faults.h"
#include "families.h"
#include "fixture_answers.h"
#include "full_nodes.h"
#include "ledger.h"
#include "locks.h"
#include "mail_pool.h"
#include "node_servers.h"
#include "super_nodes.h"

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

struct DevnetOptions
{
    std::string host = "127.0.0.1";
    int blockIntervalMs = 0;   // 0: blocks only on request
    std::int64_t confirmDelayMs = 0;
    int basePort = 0;                    // 0: any free ports; else basePort + i for the i-th service
    std::vector<int> ports;              // else, when given, one port for each service in order
    std::int64_t welcomeGrantUnits = 0;  // credited (TOVC) to an address the first time its balance is asked
    int idleTimeoutSeconds = 1;          // an idle connection is closed after this, a stalled sender after twice it
};

// The local chain service: one loopback port per base (node API, explorer,
// price service, web site, DApp directory, device statistics), so a call to
// the wrong base fails, and one for administration.
class Devnet
{
public:
    explicit Devnet(DevnetOptions options);
    ~Devnet();

    // Binds every port and starts serving; false with *error on failure.
    bool start(std::string *error);
    void stop();

    // {"node": "http://127.0.0.1:<port>", "scan", "price", "web", "dapp", "stats", "admin"}
    Json bases() const;
    // A deployment configuration pointing both built-in networks here,
    // merged over `base` (the members it lacks are taken from it).
    Json configuration(const Json &base) const;

    Ledger &ledger() { return m_ledger; }
    // Loads the chain-state sections a fixture holds (the ledger's, the full
    // nodes', the governance books' and the node servers'); throws
    // std::runtime_error on a bad section.
    void loadFixture(const Json &fixture);
    // The answers of the endpoints without chain state (tools/devnet/fixtures).
    FixtureAnswers &fixtures() { return m_fixtures; }
    FullNodes &fullNodes() { return m_fullNodes; }

private:
    // The envelope's content before faults: flag true with data, or a refusal.
    struct Answer
    {
        bool flag = true;
        std::string message = "success";
        Json data;
        static Answer ok(Json data) { return {true, "success", std::move(data)}; }
        static Answer refuse(std::string message) { return {false, std::move(message), nullptr}; }
    };
    using Produce = std::function<Answer(const httplib::Request &)>;

    struct Service
    {
        std::string name;
        std::unique_ptr<httplib::Server> server;
        int port = 0;
        socket_t listenSocket = INVALID_SOCKET;
        std::thread thread;
    };

    // The fixture's answer for the endpoint, or nullopt when none names it.
    std::optional<Answer> fixtureAnswer(const std::string &endpoint, const httplib::Request &request) const;
    // Answers the endpoint (a path) from the fixtures only.
    Produce fromFixture(const std::string &endpoint) const;

    Service &addService(const std::string &name);
    void route(Service &service, const std::string &method, const std::string &path, Produce produce);
    // A web page of the service at `path` (GET): the wallet's links to the
    // web site and the explorer land on pages, not on "not found".
    using PageBody = std::function<std::string(const httplib::Request &)>;
    void page(Service &service, const std::string &path, const std::string &title, PageBody body);
    void answer(const Service &service, const std::string &endpoint, const httplib::Request &request,
                httplib::Response &response, const Produce &produce);
    // Answers `envelope` one byte every `pace`.
    void drip(httplib::Response &response, const Json &envelope, std::chrono::milliseconds pace);
    void record(const std::string &base, const httplib::Request &request);
    void sleepUnlessStopping(std::chrono::milliseconds duration);

    void routeNode(Service &node);
    void routeScan(Service &scan);
    void routePrice(Service &price);
    void routeWeb(Service &web);
    void routeDapp(Service &dapp);
    void routeStats(Service &stats);
    void routeAdmin(Service &admin);
    // The explorer's answer for a hash: its row as the lag, the full-node
    // verdicts and the row overrides leave it; null when it shows none.
    Json explorerRow(const std::string &hash);
    // Credits the welcome grant to addresses never seen before.
    void grantNewcomers(const std::vector<std::string> &addresses);
    // Why a token deployment is refused for its price; nothing for another transaction.
    std::optional<std::string> deploymentPriceRefusal(const ChainTx &tx) const;
    // Why a mail is refused before the ledger's own checks (known, its
    // kind's shape, its price, its application); nothing when it may go on.
    std::optional<std::string> soundRefusal(const ChainTx &tx) const;
    // Takes the mails the pool held for long enough, as if broadcast now.
    void releasePool();

    DevnetOptions m_options;
    Ledger m_ledger;
    LockBook m_locks{m_ledger};
    FullNodes m_fullNodes{m_ledger};
    SuperNodeBook m_superNodes{m_ledger, [this](const std::string &address) { return m_fullNodes.isActivated(address); }};
    FamilyBook m_families{m_ledger, m_superNodes};
    NodeServers m_nodeServers;
    FixtureAnswers m_fixtures;
    FaultTable m_faults;
    MailPool m_pool;
    std::vector<std::unique_ptr<Service>> m_services;

    std::mutex m_grantMutex;
    std::set<std::string> m_granted;

    std::mutex m_requestsMutex;
    std::deque<Json> m_requests;

    std::atomic<bool> m_stopping{false};
    std::mutex m_stopMutex;
    std::condition_variable m_stopSignal;
    std::thread m_blockTimer;
};
