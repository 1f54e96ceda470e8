/*
 * Runs a simulated chain as seven HTTP services, each on a port of its own, over one shared
 * ledger, mail pool, fixture store and governance state. The constructor registers the routes,
 * start() binds the ports before any service begins to serve, and stop() wakes and joins the
 * threads. A chain request passes through answer(), which logs it, releases due mails from the
 * pool, applies a fault set for its endpoint and wraps the handler's Answer in an envelope of
 * flag, message and data. The admin service bypasses that path: its handlers change the state the
 * other services read and reply with bare JSON.
 */
#include "devnet.h"

#include "amounts.h"
#include "chain_digest.h"
#include "chain_json.h"
#include "connection_threads.h"
#include "mail_check.h"
#include "token_install.h"

#include <arpa/inet.h>
#include <algorithm>
#include <cctype>
#include <sys/socket.h>

namespace {

// Beyond this many entries record() drops the oldest.
constexpr std::size_t kRequestLogSize = 500;
// A recorded body or form field keeps this much; its full size is noted.
constexpr std::size_t kStoredBodyLimit = 64 * 1024;
// Larger requests are refused with 413 before they are read.
constexpr std::size_t kRequestBodyLimit = 4 * 1024 * 1024;
// A kept-alive connection serves this many requests before it is closed:
// far more than a test makes, so that the client's reuse of its connections
// is what the tests see (the library's own default is 5).
constexpr std::size_t kRequestsPerConnection = 100000;
// Each service has a queue of its own with this limit. A kept-alive connection holds its thread
// until it closes, so a connection beyond the limit waits for another to end.
constexpr std::size_t kConnectionThreads = 256;
// With the charset named the library sends answers as they are. Bare
// "application/json" it compresses, and brotli, which it prefers when the
// client takes it (Qt does), at its top quality: 0.4 s for a 250 KB
// directory, where the whole answer takes 10 ms uncompressed.
const char *const kJson = "application/json; charset=utf-8";

// A missing parameter and one that parseUnits() yields nothing for look the same to the caller, so
// the routes refuse both with one message.
std::optional<std::int64_t> intParam(const httplib::Request &request, const char *name)
{
    if (!request.has_param(name))
        return std::nullopt;
    return Amounts::parseUnits(request.get_param_value(name));
}

// An absent parameter reads as empty text; a route that must tell the two apart has to ask
// has_param() itself.
std::string textParam(const httplib::Request &request, const char *name)
{
    return request.has_param(name) ? request.get_param_value(name) : std::string();
}

// httplib files the fields of a multipart form, plain text ones included, under the request's
// files. A field sent as a query parameter is not found here.
std::string formField(const httplib::Request &request, const char *name)
{
    return request.has_file(name) ? request.get_file_value(name).content : std::string();
}

// A recorded text: the first kStoredBodyLimit bytes, and the size when it was cut.
void storeCapped(Json &entry, const char *key, const std::string &text)
{
    // A text of exactly 65536 bytes is kept whole and gets no size member; one of 65537 bytes is
    // cut and its "...Size" member says 65537.
    if (text.size() <= kStoredBodyLimit) {
        entry[key] = text;
        return;
    }
    // The cut counts bytes and may split a UTF-8 character. sendJson() replaces such broken bytes
    // when the log is read, where a strict dump would throw.
    entry[key] = text.substr(0, kStoredBodyLimit);
    entry[std::string(key) + "Size"] = text.size();
}

// A wallet address as the chain writes it: letters and digits only.
bool isAddress(const std::string &text)
{
    if (text.size() < 25 || text.size() > 40)
        return false;
    // Taken as unsigned char because std::isalnum() is undefined for the negative values a plain
    // char may have.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

// The account an admin request names: its address, instance and token
// (an instance or token left out reads as `fallback`).
struct Account
{
    std::string address;
    std::int64_t instance = 0;
    std::int64_t token = 0;
};

// Throws for a malformed account, which withBody() turns into a 400 answer. The faucet passes 1 as
// `fallback`, so an instance or token left out means 1; the counter requests pass null, which
// offers no number in its place.
Account accountIn(const Json &body, const Json &fallback)
{
    const Json &address = ChainJson::member(body, "address");
    if (!address.is_string() || !isAddress(address.get<std::string>()))
        throw std::runtime_error("\"address\" must be a wallet address (25 to 40 letters and digits)");
    const auto instance = Amounts::wholeNumber(body.value("instance", fallback));
    const auto token = Amounts::wholeNumber(body.value("token", fallback));
    if (!instance || !token)
        throw std::runtime_error("\"instance\" and \"token\" must be whole numbers");
    return {address.get<std::string>(), *instance, *token};
}

std::vector<std::string> splitAddresses(const std::string &joined)
{
    std::vector<std::string> addresses;
    std::size_t start = 0;
    // After a trailing comma `start` equals the size. substr() still accepts that position and
    // gives an empty part, which is skipped: "a," yields just "a", and "a,,b" yields "a" and "b".
    // Empty input yields an empty list.
    while (start <= joined.size()) {
        const std::size_t comma = joined.find(',', start);
        const std::string part = joined.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!part.empty())
            addresses.push_back(part);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return addresses;
}

// value with every member and element that is neither an object nor a
// list replaced by what `leaf` makes of it.
template<typename Leaf>
Json mapLeaves(const Json &value, const Leaf &leaf)
{
    // Null counts as a leaf too, so each `leaf` function must cope with it.
    if (!value.is_array() && !value.is_object())
        return leaf(value);
    // Replacing the elements of a copy keeps the member names and their order, so the answer
    // differs from the real one in its leaves alone.
    Json copy = value;
    for (auto &element : copy)
        element = mapLeaves(element, leaf);
    return copy;
}

// Every number and boolean in the value written as text.
Json numbersAsText(const Json &value)
{
    // 5 becomes "5" and true becomes "true"; texts and null pass unchanged, so only the JSON kind
    // of a value is wrong, not its content.
    return mapLeaves(value, [](const Json &leaf) {
        return leaf.is_number() || leaf.is_boolean() ? Json(leaf.dump()) : leaf;
    });
}

// A number text a client must not read as one: "10.5" becomes "10,5".
Json decimalCommas(const Json &value)
{
    return mapLeaves(value, [](const Json &leaf) {
        // A JSON number cannot be written with a comma, so only texts are changed and real numbers
        // stay as they are.
        if (!leaf.is_string())
            return Json(leaf);
        std::string text = leaf.get<std::string>();
        const auto point = text.find('.');
        // The text must hold nothing but digits and points, with something on each side of the
        // first point. "10.5" qualifies; ".5", "5." and a name with a point in it do not.
        const bool decimal = point != std::string::npos && point > 0 && point + 1 < text.size()
                             && std::all_of(text.begin(), text.end(), [](char c) {
                                    return std::isdigit(static_cast<unsigned char>(c)) || c == '.';
                                });
        if (decimal)
            text[point] = ',';
        return Json(text);
    });
}

// Works on its own copy, since the parameter is taken by value. Looks at the value itself or, for
// a list, at its direct elements; a "hash" nested deeper stays.
Json withoutHash(Json value)
{
    if (value.is_object())
        value.erase("hash");
    else if (value.is_array())
        for (auto &element : value)
            if (element.is_object())
                element.erase("hash");
    return value;
}

// A well-formed transaction hash that is not `hash`: BLAKE2b of a text naming it.
std::string anotherHash(const Json &hash)
{
    // Derived from the given hash rather than drawn at random, so the same transaction gets the
    // same false hash each time it is asked for.
    return ChainDigest::hashText("another transaction than " + (hash.is_string() ? hash.get<std::string>() : hash.dump()));
}

// The record with its "hash" naming another transaction, and the "hash" of
// the transaction in its "body" text (a broadcast answer's) with it: a node
// that answers for a transaction it did not take. `given`: the hash to name.
void nameAnotherHash(Json &record, const std::string &given)
{
    if (!record.is_object())
        return;
    std::string other = given;
    const auto body = record.find("body");
    if (body != record.end() && body->is_string()) {
        // The "body" is JSON inside a JSON text, so it must be parsed, changed and written back as
        // text. A body that is not an object with a "hash" is left alone.
        Json tx = ChainJson::parse(body->get<std::string>());
        if (tx.is_object() && tx.contains("hash")) {
            // Without a given hash, one is derived here from the body's transaction and used again
            // below for the record's own "hash", so that the two agree with each other.
            if (other.empty())
                other = anotherHash(tx["hash"]);
            tx["hash"] = other;
            *body = tx.dump(-1, ' ', false, Json::error_handler_t::replace);
        }
    }
    // A record without a "hash" does not gain one; only an existing member is renamed. `other` is
    // still empty here when neither the caller nor the body supplied a hash.
    if (record.contains("hash"))
        record["hash"] = other.empty() ? anotherHash(record["hash"]) : other;
}

Json withOtherHash(Json value, const std::string &given)
{
    // A list gets each of its elements changed, so a page of rows and a single record are served
    // by the same fault. Values that are not objects pass through.
    if (value.is_array())
        for (auto &element : value)
            nameAnotherHash(element, given);
    else
        nameAnotherHash(value, given);
    return value;
}

bool isLoopback(const std::string &address)
{
    in_addr v4{};
    if (inet_pton(AF_INET, address.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    // IPv6 peers are compared as text. The second form is how an IPv4 loopback client appears on a
    // socket that serves both families.
    return address == "::1" || address == "::ffff:127.0.0.1";
}

void sendJson(httplib::Response &response, int status, const Json &body)
{
    response.status = status;
    // Texts taken from requests may hold any bytes; they must not turn the answer into an error.
    response.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace), kJson);
}

// Text for an HTML page: markup characters of requests and records escaped.
std::string html(const std::string &text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // The ampersand needs a case of its own like the rest: without it a text that already
        // holds "&lt;" would show as "<" instead of as written.
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// Strings are shown without their JSON quotes, other values as their JSON text, so a null member
// reads "null".
std::string html(const Json &value)
{
    return html(value.is_string() ? value.get<std::string>()
                                  : value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// A record as a table of its members.
std::string htmlTable(const Json &record)
{
    // Nested objects and lists land in one cell as JSON text. Both names and values are escaped
    // here, so callers can put the table into a page unchanged.
    std::string rows;
    for (const auto &[key, value] : record.items())
        rows += "<tr><th>" + html(key) + "</th><td>" + html(value) + "</td></tr>";
    return "<table>" + rows + "</table>";
}

}

Devnet::Devnet(DevnetOptions options)
    : m_options(std::move(options))
{
    m_ledger.setConfirmDelay(m_options.confirmDelayMs);
    // The order of these calls fixes the ports, because start() counts them off by position: with
    // a base port, node gets basePort + 0 and admin basePort + 6. A service inserted in the middle
    // shifts the ports of those after it.
    routeNode(addService("node"));
    routeScan(addService("scan"));
    routePrice(addService("price"));
    routeWeb(addService("web"));
    routeDapp(addService("dapp"));
    routeStats(addService("stats"));
    routeAdmin(addService("admin"));
}

Devnet::~Devnet()
{
    // Destroying a std::thread that is still joinable ends the program, so the threads are joined
    // here if the owner has not called stop(). A second stop() returns at once.
    stop();
}

// Runs at set-up and again for /admin/fixture while the services answer; there, an exception
// thrown by one of the parts becomes a 400 answer.
void Devnet::loadFixture(const Json &fixture)
{
    m_ledger.loadFixture(fixture);
    m_fullNodes.loadFixture(fixture);
    m_superNodes.loadFixture(fixture);   // before the family, which reads its votes
    m_families.loadFixture(fixture);
    m_nodeServers.loadFixture(fixture);
}

// The returned reference stays valid as more services are added: the vector holds unique_ptrs, so
// its growth moves the pointers and not the Service objects. The routes rely on this, since their
// handlers keep the reference.
Devnet::Service &Devnet::addService(const std::string &name)
{
    auto service = std::make_unique<Service>();
    service->name = name;
    service->server = std::make_unique<httplib::Server>();
    // Small answers go out at once instead of waiting on the peer's ACK.
    service->server->set_tcp_nodelay(true);
    // SO_REUSEADDR so a restart binds at once over the last run's closing
    // connections; no SO_REUSEPORT: two chains must never share a port.
    service->server->set_socket_options([service = service.get()](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // httplib keeps its listening socket to itself, so this callback is where start() gets the
        // handle it needs to raise the backlog.
        service->listenSocket = socket;
    });
    // httplib takes ownership of the queue and deletes it when the server stops listening, so the
    // bare `new` has no matching delete here.
    service->server->new_task_queue = [] { return new ConnectionThreads(kConnectionThreads); };
    service->server->set_keep_alive_max_count(kRequestsPerConnection);
    service->server->set_keep_alive_timeout(m_options.idleTimeoutSeconds);
    // A request already under way may pause twice as long as an idle connection: with an idle
    // time-out of 5 seconds, each read waits up to 10.
    service->server->set_read_timeout(2 * m_options.idleTimeoutSeconds, 0);
    service->server->set_payload_max_length(kRequestBodyLimit);
    m_services.push_back(std::move(service));
    return *m_services.back();
}

// Returns false at the first port that cannot be bound, with the reason in *error, so `error` must
// point to a string. No service thread has been started by then.
bool Devnet::start(std::string *error)
{
    for (auto &service : m_services) {
        // The loop variable refers to the vector's own element, so the distance from the first
        // element is the service's position: web, the fourth, has index 3.
        const auto index = std::size_t(&service - &m_services.front());
        // An explicit list of ports wins over the base port, and with neither the system picks a
        // free port. With basePort 9000, web gets 9003. A list shorter than the services makes
        // at() throw std::out_of_range; an entry of 0 in it also means a free port.
        const int fixed = !m_options.ports.empty() ? m_options.ports.at(index)
                          : m_options.basePort > 0 ? m_options.basePort + int(index)
                                                   : 0;
        if (fixed > 0) {
            // The two calls report failure differently, one with false and the other with a
            // negative number. Turning false into 0 lets the one test below catch both.
            service->port = service->server->bind_to_port(m_options.host, fixed) ? fixed : 0;
        } else {
            service->port = service->server->bind_to_any_port(m_options.host);
        }
        if (service->port <= 0) {
            *error = "cannot bind a port on " + m_options.host + " for " + service->name;
            return false;
        }
        // The library listens with a backlog of 5: clients connecting at
        // once would wait a second each for a SYN retry.
        ::listen(service->listenSocket, SOMAXCONN);
    }
    // Serving starts only when all ports are known, so bases(), which an early admin request may
    // call, never reads a port that is still being assigned.
    for (auto &service : m_services)
        service->thread = std::thread([server = service->server.get()] { server->listen_after_bind(); });
    // An interval of 0 or less starts no timer; /admin/advance can still produce blocks on
    // request.
    if (m_options.blockIntervalMs > 0) {
        m_blockTimer = std::thread([this] {
            const auto interval = std::chrono::milliseconds(m_options.blockIntervalMs);
            std::unique_lock lock(m_stopMutex);
            // wait_for() returns the predicate's value: false when the interval ran out, so a
            // block is produced, and true once stop() has begun. A stop signalled before the wait
            // starts is noticed too, because the predicate is tested first.
            while (!m_stopSignal.wait_for(lock, interval, [this] { return m_stopping.load(); }))
                m_ledger.produceBlocks(1);
        });
    }
    return true;
}

void Devnet::stop()
{
    {
        // The flag is set under the mutex the sleepers use. A sleeper has thus either not yet
        // tested it and will see it, or is already waiting and receives the notification; without
        // the lock the signal could fall between the two and be lost.
        std::lock_guard lock(m_stopMutex);
        // exchange() lets only the first caller go on. A later or simultaneous call returns at
        // once, possibly before the first has finished joining.
        if (m_stopping.exchange(true))
            return;
    }
    // Wakes the block timer and the handlers held in sleepUnlessStopping(). A server's thread ends
    // only after its connection threads do, so a long fault delay would otherwise hold up the
    // joins below. The mutex is released first because the woken threads must take it again.
    m_stopSignal.notify_all();
    if (m_blockTimer.joinable())
        m_blockTimer.join();
    for (auto &service : m_services) {
        service->server->stop();
        // Not joinable when start() was never called or failed before it launched the threads.
        if (service->thread.joinable())
            service->thread.join();
    }
}

void Devnet::sleepUnlessStopping(std::chrono::milliseconds duration)
{
    // The wait gives up the mutex while it sleeps, so many answers can be delayed at the same
    // time. Once stopping has begun it returns immediately.
    std::unique_lock lock(m_stopMutex);
    m_stopSignal.wait_for(lock, duration, [this] { return m_stopping.load(); });
}

// The ports are 0 until start() has bound them, so the addresses are usable only after it
// succeeded.
Json Devnet::bases() const
{
    Json bases = Json::object();
    for (const auto &service : m_services)
        bases[service->name] = "http://" + m_options.host + ":" + std::to_string(service->port);
    return bases;
}

Json Devnet::configuration(const Json &base) const
{
    // Reading a missing key of a const Json is undefined, so every name used below must be one the
    // constructor passes to addService().
    const Json b = bases();
    const Json network = {{"nodeUrl", b["node"]},
                          {"scanUrl", b["scan"]},
                          {"serviceUrl", b["price"]},
                          {"domainUrl", b["web"]},
                          {"traceUrl", b["web"]}};
    // Members of `base` that are not set below are kept. Anything but an object is replaced by an
    // empty one, since members cannot be assigned to it.
    Json config = base.is_object() ? base : Json::object();
    // Both networks get the same addresses, so a client reaches this chain whichever of the two it
    // has selected. Other members of "networks" stay.
    config["networks"]["Mainnet"] = network;
    config["networks"]["Kelnet"] = network;
    config["dappServiceUrl"] = b["dapp"];
    config["deviceStatsBaseUrl"] = b["stats"];
    config["shareLinkHost"] = b["web"];
    config["fullNodeAccessCode"] = m_fullNodes.accessCode();
    return config;
}

void Devnet::record(const std::string &base, const httplib::Request &request)
{
    // An absent "lang" header is recorded as null and an empty one as "", so a reader of the log
    // can tell whether the client sent it.
    Json entry = {{"base", base},
                  {"method", request.method},
                  {"path", request.path},
                  {"target", request.target},
                  {"lang", request.has_header("lang") ? Json(request.get_header_value("lang")) : Json()},
                  {"contentType", request.get_header_value("Content-Type")}};
    // httplib moves the parts of a multipart form into `files`, so such a request is recorded
    // field by field instead of as a raw body.
    if (!request.files.empty()) {
        Json form = Json::object();
        for (const auto &[name, part] : request.files)
            storeCapped(form, name.c_str(), part.content);
        entry["form"] = form;
    } else if (!request.body.empty()) {
        storeCapped(entry, "body", request.body);
    }
    // The entry is built before the lock is taken, so connection threads do not wait for each
    // other while texts are copied.
    std::lock_guard lock(m_requestsMutex);
    m_requests.push_back(std::move(entry));
    // One entry is added per call, so removing one is enough to keep the limit.
    if (m_requests.size() > kRequestLogSize)
        m_requests.pop_front();
}

void Devnet::route(Service &service, const std::string &method, const std::string &path, Produce produce)
{
    // The handler outlives this call, so it owns its path and producer. The path serves twice: as
    // the route, and as the name by which answer() looks up faults.
    auto handler = [this, &service, path, produce = std::move(produce)](const httplib::Request &request,
                                                                        httplib::Response &response) {
        answer(service, path, request, response, produce);
    };
    // Any method other than "GET" is registered as a POST.
    if (method == "GET")
        service.server->Get(path, handler);
    else
        service.server->Post(path, handler);
}

void Devnet::page(Service &service, const std::string &path, const std::string &title, PageBody body)
{
    // Pages do not go through answer(): they are logged, but take no faults, get no envelope and
    // release nothing from the pool.
    service.server->Get(path, [this, &service, title, body = std::move(body)](const httplib::Request &request,
                                                                              httplib::Response &response) {
        record(service.name, request);
        // The title is escaped here, while the text from `body` goes in as markup, so each page
        // function must escape the request and record values it shows.
        response.set_content("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + html(title)
                                 + "</title></head><body><h1>" + html(title) + "</h1>" + body(request)
                                 + "<p><small>Served by the local chain (corvid-devnet).</small></p></body></html>",
                             "text/html; charset=utf-8");
    });
}

void Devnet::answer(const Service &service, const std::string &endpoint, const httplib::Request &request,
                    httplib::Response &response, const Produce &produce)
{
    // Logged before anything can delay or refuse the request, so the log also holds calls whose
    // client saw only a failure.
    record(service.name, request);
    // Due mails are released before the request is served, so that its answer already counts them:
    // a height read after the hold time includes the mail that was waiting.
    releasePool();
    std::string faultKey = endpoint;
    // All the node's reads share this one path, so their faults are set per call instead, under
    // names such as "account.getTxHeight".
    if (endpoint == "/api/v2/mergeApi")
        faultKey = textParam(request, "module") + "." + textParam(request, "method");
    const std::optional<Fault> fault = m_faults.take(faultKey);
    // Both this kind and Http500 end in a 500 answer. The difference is that Unserved waits first
    // and never runs the producer, even when `taken` is set.
    const bool unserved = fault && fault->kind == Fault::Kind::Unserved;
    if (fault && (fault->kind == Fault::Kind::Delay || unserved))
        sleepUnlessStopping(fault->delay);
    // Served before the fault answers: what the request asked for is done.
    std::optional<Answer> served;
    // A broadcast under an Http500 fault with `taken` set thus enters the chain although the
    // client reads an error. Without `taken`, the kinds that return early below leave the chain
    // untouched by this request.
    if (fault && fault->taken && !unserved)
        served = produce(request);

    // Unserved fails only after its delay: a client with a shorter time-out
    // takes its answer for lost.
    if (fault && (fault->kind == Fault::Kind::Http500 || unserved)) {
        const char *message = unserved ? "not served" : "internal server error";
        sendJson(response, 500, {{"flag", false}, {"message", message}, {"data", nullptr}});
        return;
    }
    if (fault && fault->kind == Fault::Kind::NotJson) {
        // No status is set, so httplib sends 200: the client sees a success whose body it cannot
        // parse as JSON.
        response.set_content("<html><body>Bad gateway</body></html>", "text/html");
        return;
    }
    if (fault && fault->kind == Fault::Kind::EmptyBody) {
        response.set_content("", kJson);
        return;
    }
    if (fault && fault->kind == Fault::Kind::BlankBody) {
        response.set_content("  \n", kJson);
        return;
    }
    if (fault && fault->kind == Fault::Kind::DeepNesting) {
        // Assembled as text because Json::dump() recurses once for each level, and 100000 levels
        // could exhaust the stack here instead of testing the client's parser.
        const std::size_t depth = 100000;
        response.set_content(R"({"flag":true,"message":"success","data":)" + std::string(depth, '[')
                                 + std::string(depth, ']') + "}",
                             kJson);
        return;
    }
    if (fault && fault->kind == Fault::Kind::Refuse) {
        // Has the same shape as a handler's own refusal, status 200 with the flag false, so the
        // client cannot tell that a fault made it.
        sendJson(response, 200, {{"flag", false}, {"message", fault->message}, {"data", nullptr}});
        return;
    }

    // A request served above must not be produced a second time: a broadcast would then be
    // submitted twice and refused as a repeat of itself.
    Answer a = served ? std::move(*served) : produce(request);
    Json envelope = {{"flag", a.flag}, {"message", a.message}, {"data", a.data}};
    // Kinds that replace the whole answer have returned by now; those left alter a real one. Delay
    // reaches the default case, since its wait is over and its answer goes out unchanged.
    if (fault) {
        switch (fault->kind) {
        case Fault::Kind::MissingHash: envelope["data"] = withoutHash(a.data); break;
        case Fault::Kind::OtherHash: envelope["data"] = withOtherHash(a.data, fault->hash); break;
        case Fault::Kind::WrongKinds: envelope["data"] = numbersAsText(a.data); break;
        case Fault::Kind::DecimalComma: envelope["data"] = decimalCommas(a.data); break;
        case Fault::Kind::NoFlag: envelope = {{"data", a.data}}; break;
        case Fault::Kind::FlagNotBoolean: envelope["flag"] = a.flag ? "true" : "false"; break;
        // Turns even a refusal into a success without data, whereas NotFoundAsNull below changes
        // refusals only and lets a successful answer through as it is.
        case Fault::Kind::NullData: envelope = {{"flag", true}, {"message", "success"}, {"data", nullptr}}; break;
        case Fault::Kind::NotFoundAsNull:
            if (!a.flag)
                envelope = {{"flag", true}, {"message", "success"}, {"data", nullptr}};
            break;
        case Fault::Kind::Message: envelope["message"] = fault->message; break;
        // Served already: a client that stops waiting first never learns it.
        case Fault::Kind::LostAnswer: sleepUnlessStopping(fault->delay); break;
        // Returns at once because drip() sets up the response itself; sendJson() below would
        // replace the slow body with a complete one.
        case Fault::Kind::Drip: drip(response, envelope, fault->delay); return;
        default: break;
        }
    }
    sendJson(response, 200, envelope);
}

void Devnet::drip(httplib::Response &response, const Json &envelope, std::chrono::milliseconds pace)
{
    // The head goes at once with the whole length, so the client waits for
    // a body that keeps coming, a byte at a time, until it hangs up.
    auto body = std::make_shared<std::string>(envelope.dump(-1, ' ', false, Json::error_handler_t::replace));
    response.status = 200;
    response.set_content_provider(body->size(), kJson,
                                  [this, body, pace](std::size_t offset, std::size_t, httplib::DataSink &sink) {
                                      // The pause comes before each byte, so an envelope of 200
                                      // bytes at a pace of 100 ms takes 20 seconds. Returning
                                      // false on a stop cancels the rest, which lets the
                                      // connection's thread end.
                                      sleepUnlessStopping(pace);
                                      return !m_stopping && sink.write(body->data() + offset, 1);
                                  });
}

std::optional<Devnet::Answer> Devnet::fixtureAnswer(const std::string &endpoint,
                                                    const httplib::Request &request) const
{
    // Hands the fixtures a way to look up query parameters by name, so they need not know the HTTP
    // library. An absent parameter reads as nothing rather than as empty text.
    const auto param = [&request](const std::string &name) -> std::optional<std::string> {
        if (!request.has_param(name))
            return std::nullopt;
        return request.get_param_value(name);
    };
    const auto reply = m_fixtures.reply(endpoint, param);
    if (!reply)
        return std::nullopt;
    return Answer{reply->flag, reply->message, reply->data};
}

Devnet::Produce Devnet::fromFixture(const std::string &endpoint) const
{
    // The endpoint is captured by value because the route keeps this function long after the
    // caller's string is gone. The fixture is looked up on each request, so an answer set later
    // through the admin service takes effect.
    return [this, endpoint](const httplib::Request &r) {
        return fixtureAnswer(endpoint, r).value_or(Answer::refuse("no fixture answers " + endpoint));
    };
}

void Devnet::routeNode(Service &node)
{
    // One path carries all of the node's reads, told apart by module and method. The sources are
    // asked in a fixed order and the first that answers wins: full nodes, fixtures, the instance
    // list, votes, families, locks, then the ledger's calls by instance.
    route(node, "GET", "/api/v2/mergeApi", [this](const httplib::Request &r) -> Answer {
        const std::string call = textParam(r, "module") + "." + textParam(r, "method");
        if (auto fullNode = m_fullNodes.answer(call, r))
            return fullNode->ok ? Answer::ok(fullNode->data) : Answer::refuse(fullNode->message);
        // A fixture answer set for a test comes first; full node and oracle have no other.
        if (auto answer = fixtureAnswer(call, r))
            return *answer;
        // Parsed here but judged further down, since the calls answered before that check do
        // without it.
        const auto instance = intParam(r, "instance");
        if (call == "instance.getList")
            return Answer::ok(m_ledger.instanceList());
        const auto param = [&r](const std::string &name) -> std::optional<std::string> {
            return r.has_param(name) ? std::optional(r.get_param_value(name)) : std::nullopt;
        };
        if (auto vote = m_superNodes.answer(call, param))
            return vote->ok ? Answer::ok(vote->data) : Answer::refuse(vote->refusal);
        if (auto family = m_families.answer(call, param))
            return family->ok ? Answer::ok(family->data) : Answer::refuse(family->refusal);
        // The whole module belongs to the lock records, so an unknown method in it is answered
        // there and does not reach the final refusal.
        if (textParam(r, "module") == "freelock") {
            const auto locks = m_locks.answer(textParam(r, "method"), textParam(r, "wallet"), textParam(r, "hash"));
            return locks.ok ? Answer::ok(locks.data) : Answer::refuse(locks.refusal);
        }
        // From here on each call needs an instance id. An unknown method sent without one is
        // therefore refused for its instance, not for its name.
        if (!instance)
            return Answer::refuse("parameter \"instance\" must be an instance id");
        if (call == "tx.getGas") {
            const auto gas = m_ledger.gas(*instance);
            return gas ? Answer::ok(*gas) : Answer::refuse("unknown instance " + std::to_string(*instance));
        }
        if (call == "account.getTxHeight") {
            const auto token = intParam(r, "token");
            if (!token)
                return Answer::refuse("parameter \"token\" must be a token id");
            return Answer::ok(m_ledger.nodeTxHeight(*instance, textParam(r, "address"), *token));
        }
        if (call == "tx.getTx")
            return Answer::ok(m_ledger.nodeTxDetail(*instance, textParam(r, "hash")));
        // Names the module and method it was asked for, in the same form that faults and fixture
        // answers use.
        return Answer::refuse("unknown method " + call);
    });

    route(node, "POST", "/broadcast/mail/tx/v2", [this](const httplib::Request &r) -> Answer {
        // On failure `tx` is empty and `refusal` holds the reason; on success `mail` is what the
        // client gets back.
        const MailCheck checked = MailCheck::check(formField(r, "mail"), formField(r, "instance"));
        if (!checked.tx)
            return Answer::refuse(checked.refusal);
        // Judged before the pool may hold it, so a mail that is wrong from the start is refused at
        // once and does not wait. releasePool() judges it again later.
        if (const auto refusal = soundRefusal(*checked.tx))
            return Answer::refuse(*refusal);
        // Answered as taken; counted only when it leaves the pool.
        if (m_pool.hold(*checked.tx))
            return Answer::ok(checked.mail);
        // accept() has the last word: soundRefusal() changes nothing, and another connection may
        // have had a mail taken since it looked.
        if (const auto refusal = m_ledger.accept(*checked.tx))
            return Answer::refuse(*refusal);
        // Told only after the ledger has taken the transaction, so the full nodes never count one
        // the chain refused.
        m_fullNodes.accepted(*checked.tx);
        return Answer::ok(checked.mail);
    });
}

// Returns the first reason to refuse, or nothing. It changes no state, which lets releasePool()
// ask the same question again when a mail leaves the pool. The order decides which message the
// client reads when several apply.
std::optional<std::string> Devnet::soundRefusal(const ChainTx &tx) const
{
    // A mail the chain took before is told so whatever else holds now.
    if (auto refusal = m_ledger.knownRefusal(tx))
        return refusal;
    // Catches a copy of a mail that still waits in the pool, which the ledger cannot know about
    // yet.
    if (auto refusal = m_pool.heldRefusal(tx))
        return refusal;
    // The shape of its kind first, then what the instance's own state says.
    if (auto refusal = m_ledger.shapeRefusal(tx))
        return refusal;
    if (auto refusal = deploymentPriceRefusal(tx))
        return refusal;
    return m_fullNodes.refusal(tx);
}

void Devnet::releasePool()
{
    // Each mail is judged after those before it were applied. If two wait with the same height,
    // the first is taken and the second is left out.
    for (const ChainTx &tx : m_pool.due()) {
        // Judged as it stands now: a copy taken meanwhile, or a height
        // taken by another, leaves it out, as a node's pool would.
        if (soundRefusal(tx) || m_ledger.accept(tx))
            continue;
        m_fullNodes.accepted(tx);
    }
}

std::optional<std::string> Devnet::deploymentPriceRefusal(const ChainTx &tx) const
{
    if (!TokenInstall::isInstall(tx))
        return std::nullopt;
    // A deployment pays exactly the price the oracle announces.
    const auto price = m_fixtures.reply(TokenInstall::kPriceEndpoint, [](const std::string &) {
        return std::optional<std::string>();
    });
    // When the fixtures announce no numeric price there is nothing to compare with, and the
    // deployment is not held to one.
    if (!price || !price->flag || !price->data.is_number())
        return std::nullopt;
    // The announced price is in coins and the transaction's value in base units, so it is
    // converted from the number's text before the two are compared.
    const auto units = Amounts::unitsOfCoins(price->data.dump());
    if (!units || tx.value == *units)
        return std::nullopt;
    return "token deployment: \"value\" must be the deployment price " + std::to_string(*units) + ", not "
           + std::to_string(tx.value);
}

Json Devnet::explorerRow(const std::string &hash)
{
    // Null for a hash that is not found, which callers must test. Both the explorer's JSON route
    // and its HTML page come through here, so they show the same row for the same transaction.
    Json row = m_ledger.lookUpTx(hash);
    m_fullNodes.stamp(row);
    return m_ledger.shownRow(std::move(row));
}

void Devnet::grantNewcomers(const std::vector<std::string> &addresses)
{
    // A grant of 0 or less switches this off, and addresses are then not remembered either.
    if (m_options.welcomeGrantUnits <= 0)
        return;
    // Guards the set of addresses already granted. Two requests naming the same new address at
    // once would otherwise race on it and could credit it twice.
    std::lock_guard lock(m_grantMutex);
    // insert() reports true only for an address not seen before, so each gets one grant per run,
    // in token 1 of instance 1. Reading the balance again adds nothing.
    for (const std::string &address : addresses)
        if (!address.empty() && m_granted.insert(address).second)
            m_ledger.credit(1, address, 1, m_options.welcomeGrantUnits);
}

void Devnet::routeScan(Service &scan)
{
    route(scan, "GET", "/api/v1/getUsedTokenBalanceDetail", [this](const httplib::Request &r) -> Answer {
        const auto instance = intParam(r, "instanceId");
        if (!instance)
            return Answer::refuse("parameter \"instanceId\" must be an instance id");
        // Granted before the balance is read, so a new address sees its coins in the very first
        // answer.
        grantNewcomers({textParam(r, "address")});
        return Answer::ok(m_ledger.usedTokenBalances(*instance, textParam(r, "address")));
    });
    route(scan, "GET", "/api/v1/account/balances", [this](const httplib::Request &r) -> Answer {
        const auto instance = intParam(r, "instanceId");
        const auto token = intParam(r, "tokenId");
        if (!instance || !token)
            return Answer::refuse("parameters \"instanceId\" and \"tokenId\" must be ids");
        const auto addresses = splitAddresses(textParam(r, "addressArray"));
        grantNewcomers(addresses);
        return Answer::ok(m_ledger.accountBalances(*instance, *token, addresses));
    });
    route(scan, "POST", "/api/v1/getAllUsedTokenBalanceDetail", [this](const httplib::Request &r) -> Answer {
        // Comes as a form field here, where the GET route above takes the same comma-separated
        // list from the query.
        const auto addresses = splitAddresses(formField(r, "addressArray"));
        grantNewcomers(addresses);
        return Answer::ok(m_ledger.allBalances(addresses));
    });
    route(scan, "GET", "/api/v1/getInstanceList",
          [this](const httplib::Request &) { return Answer::ok(m_ledger.instanceList()); });
    route(scan, "GET", "/api/v1/tx/txList", [this](const httplib::Request &r) -> Answer {
        const auto page = intParam(r, "pageNum");
        const auto instance = intParam(r, "instanceId");
        const auto token = intParam(r, "tokenId");
        const auto tab = intParam(r, "tab");
        // The range of the tab is checked before it is narrowed to int below, so no large value
        // can wrap into a valid one.
        if (!page || !instance || !token || !tab || *tab < 0 || *tab > 3)
            return Answer::refuse("parameters \"pageNum\", \"instanceId\", \"tokenId\" and \"tab\" are required");
        return Answer::ok(m_ledger.txPage(*page, *instance, *token, int(*tab), textParam(r, "address")));
    });
    route(scan, "GET", "/api/v1/tx/detail", [this](const httplib::Request &r) -> Answer {
        const Json row = explorerRow(textParam(r, "hash"));
        return row.is_null() ? Answer::refuse("transaction not found") : Answer::ok(row);
    });
    route(scan, "GET", "/api/v1/getLastBlockHeight",
          [this](const httplib::Request &) { return Answer::ok(m_ledger.blockHeight()); });
    route(scan, "GET", "/api/v1/basicData",
          [this](const httplib::Request &) { return Answer::ok(m_ledger.basicData()); });
    route(scan, "GET", "/api/v1/getMergeMinerPage", [this](const httplib::Request &r) -> Answer {
        // A fixture answer for this endpoint replaces the built-in pages and comes before the
        // parameter checks, so a test can set one whatever the tab and page.
        if (auto answer = fixtureAnswer("/api/v1/getMergeMinerPage", r))
            return *answer;
        const auto tab = intParam(r, "tab");
        const auto page = intParam(r, "pageIndex");
        // The optionals are tested before they are read, as the order of the conditions requires.
        // Pages count from 1, tabs from 0.
        if (!tab || *tab < 0 || *tab >= NodeServers::kTabs || !page || *page < 1)
            return Answer::refuse("parameters \"tab\" (0 to 3) and \"pageIndex\" (from 1) are required");
        return Answer::ok(m_nodeServers.page(int(*tab), *page));
    });
    route(scan, "GET", "/api/v1/getTokenList", [this](const httplib::Request &r) {
        Answer listed = fromFixture("/api/v1/getTokenList")(r);
        // Tokens deployed on this chain are added to the fixture's list. A refusal carries no
        // list, so it passes through unchanged.
        if (listed.flag)
            listed.data = TokenInstall::withDeployed(std::move(listed.data), m_ledger);
        return listed;
    });

    // The explorer's pages the wallet links to: its home, an instance, a transaction.
    page(scan, "/", "Local chain explorer", [this](const httplib::Request &) {
        std::string instances;
        // The id is escaped because it ends up inside a quoted attribute; the names may come from
        // fixtures and are escaped for the same reason.
        for (const Json &instance : m_ledger.instanceList())
            instances += "<li><a href=\"/instance/detail?id=" + html(instance.value("id", Json())) + "\">"
                         + html(instance.value("appName", Json())) + " (" + html(instance.value("symbol", Json()))
                         + ")</a></li>";
        return htmlTable(m_ledger.basicData()) + "<h2>Instances</h2><ul>" + instances + "</ul>";
    });
    page(scan, "/instance/detail", "Instance", [this](const httplib::Request &r) {
        const std::string id = textParam(r, "id");
        for (const Json &instance : m_ledger.instanceList()) {
            // An instance's id may be a number while the query holds text, so both are compared in
            // their written form: the number 2 matches "id=2".
            if (html(instance.value("id", Json())) == html(id))
                return htmlTable(instance);
        }
        return "<p>No instance " + html(id) + " on this chain.</p>";
    });
    page(scan, "/tx/detail", "Transaction", [this](const httplib::Request &r) {
        const std::string hash = textParam(r, "hash");
        const Json row = explorerRow(hash);
        return row.is_null() ? "<p>No transaction " + html(hash) + " on this chain.</p>" : htmlTable(row);
    });
}

void Devnet::routePrice(Service &price)
{
    route(price, "GET", "/api/v1/getPrice", [this](const httplib::Request &) { return Answer::ok(m_ledger.prices()); });
}

void Devnet::routeWeb(Service &web)
{
    route(web, "GET", "/api/appVersionCheck", [this](const httplib::Request &r) -> Answer {
        if (textParam(r, "type") != "WindowDesktopApp")
            return Answer::refuse("unknown application type");
        return Answer::ok(m_ledger.version());
    });
    route(web, "GET", "/api/getConfigValue", [this](const httplib::Request &r) -> Answer {
        if (textParam(r, "key") != "app.upgrade.notice.content")
            return Answer::refuse("unknown configuration key");
        return Answer::ok(m_ledger.notice());
    });

    // The web site's pages the wallet links to: its home ("/?_source=..."
    // included), the change log and the download page.
    page(web, "/", "Local chain", [](const httplib::Request &) {
        return std::string("<p>The web site of the simulated TOV chain.</p><ul>"
                           "<li><a href=\"/appVersion\">Change log</a></li>"
                           "<li><a href=\"/app\">Download</a></li></ul>");
    });
    page(web, "/appVersion", "Change log", [this](const httplib::Request &) {
        // Members missing from the version record default to an empty text, which leaves a blank
        // in the page; a null default would print the word "null".
        const Json version = m_ledger.version();
        return "<h2>" + html(version.value("versionNumberDesc", Json(""))) + "</h2><p>"
               + html(version.value("versionInfo", Json(""))) + "</p>";
    });
    page(web, "/app", "Download", [](const httplib::Request &) {
        return std::string("<p>Build the wallet from its sources: ./scripts/run.</p>");
    });
}

void Devnet::routeDapp(Service &dapp)
{
    // These endpoints have no built-in data: they answer what the fixtures hold, or refuse and
    // name the endpoint.
    for (const char *path : {"/api/v1/dappCategory/list", "/api/v1/dapp/getByExplore", "/api/v1/dapp/index",
                             "/api/v1/dappModule/dappList"})
        route(dapp, "GET", path, fromFixture(path));
    // A listing application: kept as sent (the target keeps the query's
    // order; "query" holds the decoded values).
    route(dapp, "POST", "/api/v1/dapp/submit", [this](const httplib::Request &r) {
        // A parameter sent twice keeps only its last value here, while the recorded target still
        // shows both.
        Json query = Json::object();
        for (const auto &[name, value] : r.params)
            query[name] = value;
        Json submission = {{"target", r.target}, {"query", query}};
        storeCapped(submission, "body", r.body);
        // Recorded before the answer is chosen, so /admin/submissions also lists an application
        // that the fixture then refuses.
        m_fixtures.recordSubmission(std::move(submission));
        return fromFixture("/api/v1/dapp/submit")(r);
    });
}

void Devnet::routeStats(Service &stats)
{
    route(stats, "GET", "/open/api/getDeviceTotal", fromFixture("/open/api/getDeviceTotal"));
}

void Devnet::routeAdmin(Service &admin)
{
    // Handlers are registered on the server directly, not through route(). Admin calls are thus
    // neither logged nor subject to faults, and a test can always clear a fault it has set.
    httplib::Server &server = *admin.server;
    // Administration answers loopback peers only, whatever the bind address.
    server.set_pre_routing_handler([](const httplib::Request &request, httplib::Response &response) {
        // Unhandled lets httplib go on to the routes below; Handled ends the request with the 403
        // set here. The handler belongs to this server alone, so the other services still answer
        // remote clients.
        if (isLoopback(request.remote_addr))
            return httplib::Server::HandlerResponse::Unhandled;
        sendJson(response, 403, {{"error", "administration is for loopback peers only"}});
        return httplib::Server::HandlerResponse::Handled;
    });
    // Shared by the handlers that take JSON, which copy it because this local is gone by the time
    // a request arrives. It parses the body, runs the action and sends its result.
    const auto withBody = [](const httplib::Request &request, httplib::Response &response,
                             const std::function<Json(const Json &)> &action) {
        std::string why;
        // An empty body counts as {}, so a request whose members all have defaults can be sent
        // without one. A body that does not parse is answered with 400 and the parser's reason.
        const Json body = request.body.empty() ? Json::object() : ChainJson::parse(request.body, &why);
        if (body.is_discarded()) {
            sendJson(response, 400, {{"error", "body refused: " + why}});
            return;
        }
        // Actions report bad input by throwing. The Json accessors throw as well, for a missing or
        // wrongly typed member, so such mistakes also become a 400 with their message.
        try {
            sendJson(response, 200, action(body));
        } catch (const std::exception &error) {
            sendJson(response, 400, {{"error", error.what()}});
        }
    };

    server.Get("/admin/state", [this](const httplib::Request &, httplib::Response &response) {
        Json state = m_ledger.state();
        state["bases"] = bases();
        sendJson(response, 200, state);
    });
    server.Post("/admin/faucet", [this, withBody](const httplib::Request &request, httplib::Response &response) {
        withBody(request, response, [this](const Json &b) {
            const Account account = accountIn(b, Json(1));
            const auto amount = Amounts::wholeNumber(ChainJson::member(b, "units"));
            if (!amount || *amount <= 0)
                throw std::runtime_error("\"units\" must be a positive whole number of base units");
            // credit() returns false instead of letting the balance overflow.
            if (!m_ledger.credit(account.instance, account.address, account.token, *amount))
                throw std::runtime_error("the balance would exceed the largest amount the chain holds");
            return Json{{"credited", *amount}};
        });
    });
    server.Post("/admin/fixture", [this, withBody](const httplib::Request &request, httplib::Response &response) {
        withBody(request, response, [this](const Json &b) {
            loadFixture(b);
            return m_ledger.state();
        });
    });
    server.Post("/admin/advance", [this, withBody](const httplib::Request &request, httplib::Response &response) {
        withBody(request, response, [this](const Json &b) {
            // Left out, "blocks" means 1; a value that is not a whole number counts as 0.
            const auto blocks = Amounts::wholeNumber(b.value("blocks", Json(1)));
            return Json{{"blockHeight", m_ledger.produceBlocks(blocks.value_or(0))}};
        });
    });
    server.Post("/admin/confirm-delay",
                [this, withBody](const httplib::Request &request, httplib::Response &response) {
                    withBody(request, response, [this](const Json &b) {
                        const auto ms = Amounts::wholeNumber(ChainJson::member(b, "ms"));
                        if (!ms)
                            throw std::runtime_error("\"ms\" must be a whole number");
                        m_ledger.setConfirmDelay(*ms);
                        return m_ledger.state();
                    });
                });
    server.Post("/admin/settlement", [this, withBody](const httplib::Request &request, httplib::Response &response) {
        withBody(request, response, [this](const Json &b) {
            const auto polls = Amounts::wholeNumber(ChainJson::member(b, "afterPolls"));
            if (!polls)
                throw std::runtime_error("\"afterPolls\" must be a whole number");
            m_ledger.setSettleAfterPolls(*polls);
            return m_ledger.state();
        });
    });
    server.Post("/admin/lag", [this, withBody](const httplib::Request &request, httplib::Response &response) {
        withBody(request, response, [this](const Json &b) {
            const auto ms = Amounts::wholeNumber(b.value("ms", Json(0)));
            const auto lookups = Amounts::wholeNumber(b.value("lookups", Json(0)));
            if (!ms || !lookups)
                throw std::runtime_error("\"ms\" and \"lookups\" must be whole numbers");
            // A "reveal" that is not a boolean makes value() throw, which the caller receives as a
            // 400.
            m_ledger.setLag({std::chrono::milliseconds(*ms), *lookups}, b.value("reveal", false));
            return m_ledger.state();
        });
    });
    server.Post("/admin/row", [this, withBody](const httplib::Request &request, httplib::Response &response) {
        withBody(request, response, [this](const Json &b) {
            const Json &hash = ChainJson::member(b, "hash");
            const Json &next = ChainJson::member(b, "next");
            // Equal results mean that both members were given or neither, and each case is
            // refused. Past this point exactly one is present.
            if (hash.is_null() == next.is_null())
                throw std::runtime_error("give either \"hash\" or \"next\"");
            const auto change = RowOverrides::Change::fromJson(b);
            // A non-empty text names one transaction to override. Without a hash, "next" says how
            // many coming rows to change. What remains is a hash that is empty or of another kind,
            // which is refused.
            if (hash.is_string() && !hash.get<std::string>().empty()) {
                m_ledger.overrideRows(hash.get<std::string>(), change);
            } else if (hash.is_null()) {
                const auto count = Amounts::wholeNumber(next);
                if (!count)
                    throw std::runtime_error("\"next\" must be a whole number");
                m_ledger.overrideNextRows(*count, change);
            } else {
                throw std::runtime_error("\"hash\" must be a transaction hash");
            }
            return m_ledger.state();
        });
    });
    server.Post("/admin/row/clear", [this](const httplib::Request &, httplib::Response &response) {
        m_ledger.clearRowOverrides();
        sendJson(response, 200, m_ledger.state());
    });
    server.Post("/admin/counter", [this, withBody](const httplib::Request &request, httplib::Response &response) {
        withBody(request, response, [this](const Json &b) {
            const Account account = accountIn(b, Json());
            // Tells a member left out, which becomes nothing, from one that is present but
            // malformed, which throws. Both "by" and "height" are passed on as found, and
            // moveCounter() deals with the combination.
            const auto given = [&b](const char *key) -> std::optional<std::int64_t> {
                const Json &value = ChainJson::member(b, key);
                if (value.is_null())
                    return std::nullopt;
                if (const auto number = Amounts::wholeNumber(value))
                    return number;
                throw std::runtime_error(std::string("\"") + key + "\" must be a whole number");
            };
            const std::int64_t height = m_ledger.moveCounter(account.instance, account.address, account.token,
                                                             given("by"), given("height"));
            return Json{{"instance", account.instance}, {"address", account.address}, {"token", account.token},
                        {"height", height}};
        });
    });
    server.Post("/admin/counter-lag", [this, withBody](const httplib::Request &request, httplib::Response &response) {
        withBody(request, response, [this](const Json &b) {
            const Account account = accountIn(b, Json());
            // "behind" has no default because its 0 has a meaning of its own, setting the lag off.
            // "reads" and "ms" fall back to 0.
            const auto behind = Amounts::wholeNumber(ChainJson::member(b, "behind"));
            const auto reads = Amounts::wholeNumber(b.value("reads", Json(0)));
            const auto ms = Amounts::wholeNumber(b.value("ms", Json(0)));
            if (!behind)
                throw std::runtime_error("\"behind\" must be a whole number from 0 (0 sets the lag off)");
            if (!reads || !ms)
                throw std::runtime_error("\"reads\" and \"ms\" must be whole numbers");
            return m_ledger.lagCounter(account.instance, account.address, account.token,
                                       {*behind, *reads, std::chrono::milliseconds(*ms)});
        });
    });
    server.Post("/admin/fault", [this, withBody](const httplib::Request &request, httplib::Response &response) {
        withBody(request, response, [this](const Json &b) {
            std::string error;
            const auto fault = Fault::fromJson(b, &error);
            if (!fault)
                throw std::runtime_error(error);
            // The name must be spelled as answer() builds it: the route's path, or "module.method"
            // for the node's merged calls. A request without "endpoint" makes at() throw.
            m_faults.set(b.at("endpoint").get<std::string>(), *fault);
            return Json{{"ok", true}};
        });
    });
    server.Post("/admin/answers", [this, withBody](const httplib::Request &request, httplib::Response &response) {
        withBody(request, response, [this](const Json &b) {
            // fixtureAnswer() looks answers up by the same names that faults use. Removing one
            // lets the built-in answer show again where the endpoint has one.
            if (b.value("remove", false))
                m_fixtures.remove(b.at("endpoint").get<std::string>());
            else
                m_fixtures.set(b.at("endpoint").get<std::string>(), b.value("answer", Json()));
            return Json{{"ok", true}};
        });
    });
    server.Get("/admin/governance", [this](const httplib::Request &, httplib::Response &response) {
        // Puts votes and families into one reply, though two separate objects keep them.
        Json state = m_superNodes.state();
        state["families"] = m_families.state();
        sendJson(response, 200, state);
    });
    server.Get("/admin/fullnode", [this](const httplib::Request &, httplib::Response &response) {
        sendJson(response, 200, m_fullNodes.state());
    });
    server.Post("/admin/answers/reset", [this](const httplib::Request &, httplib::Response &response) {
        // Faults stay in force; they are cleared by a request of their own.
        m_fixtures.reset();
        sendJson(response, 200, {{"ok", true}});
    });
    server.Get("/admin/submissions", [this](const httplib::Request &, httplib::Response &response) {
        sendJson(response, 200, m_fixtures.submissions());
    });
    server.Post("/admin/pool", [this, withBody](const httplib::Request &request, httplib::Response &response) {
        withBody(request, response, [this](const Json &b) {
            const auto ms = Amounts::wholeNumber(b.value("ms", Json(0)));
            const auto times = Amounts::wholeNumber(b.value("times", Json(-1)));
            const Json &drop = ChainJson::member(b, "drop");
            // Each optional is tested before it is read. A missing "drop" arrives as null and is
            // allowed; any other kind than a boolean is refused.
            if (!ms || *ms < 0 || *ms > MailPool::maxMs || !times || *times < -1 || !(drop.is_null() || drop.is_boolean()))
                throw std::runtime_error("\"ms\" must be 0 to 86400000, \"times\" -1 or more, \"drop\" a boolean");
            // is_boolean() is asked first because get<bool>() throws on null; a missing "drop"
            // therefore means false.
            m_pool.set({std::chrono::milliseconds(*ms), *times, drop.is_boolean() && drop.get<bool>()});
            return m_pool.state();
        });
    });
    server.Post("/admin/faults/clear", [this](const httplib::Request &, httplib::Response &response) {
        // Counter lags go along with the faults, so one request ends both. Pool settings, row
        // overrides and fixture answers stay, each having its own request.
        m_faults.clear();
        m_ledger.clearCounterLags();
        sendJson(response, 200, {{"ok", true}});
    });
    server.Get("/admin/requests", [this](const httplib::Request &, httplib::Response &response) {
        // Taken because record() may add or drop entries on other connections' threads while the
        // list is copied.
        std::lock_guard lock(m_requestsMutex);
        Json list = Json::array();
        for (const Json &entry : m_requests)
            list.push_back(entry);
        sendJson(response, 200, list);
    });
    server.Post("/admin/requests/clear", [this](const httplib::Request &, httplib::Response &response) {
        std::lock_guard lock(m_requestsMutex);
        m_requests.clear();
        sendJson(response, 200, {{"ok", true}});
    });
}
