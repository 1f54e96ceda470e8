// The bridge's round trip for a sign request (no dialog, no password): a
// console line in, the reply script handed to the host, measured in the
// bridge library without a web view (target: well under 5 ms). Its floor is
// the JSON work any implementation does: the line decoded twice and the
// reply encoded once.

#include "app/global_data_sp.h"
#include "app/notifier.h"
#include "app/translator.h"
#include "bridge/page_bridge.h"
#include "floor_ratio.h"
#include "flows/connected_origins.h"
#include "state/session.h"
#include "store/entities/create_wallet_entity.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace {

const QString kAddress = QStringLiteral("N7dKq2LmPz9XwYvT4sRuB3cHaEfGjN8pQr");
const QUrl kOrigin(QStringLiteral("https://dapp.example"));

class Host : public BridgeHost
{
public:
    QString last;
    QUrl currentOrigin() const override { return kOrigin; }
    bool promptOpen() const override { return false; }
    bool pageCovered() const override { return false; }
    void runScript(const QString &script, const QUrl &) override { last = script; }
    QFuture<bool> openLink(const QUrl &, const QUrl &) override { return QtFuture::makeReadyFuture(false); }
    void loadInPage(const QUrl &, const QUrl &) override {}
};

class Silent : public Notifier
{
public:
    void toast(const QString &) override {}
};

QString signLine(const QString &args)
{
    const nlohmann::ordered_json request{{"callBack", "walletSignBridge2"},
                                         {"project", "bench"},
                                         {"walletAddress", kAddress.toStdString()},
                                         {"args", args.toStdString()}};
    return QString::fromStdString(nlohmann::json(request.dump()).dump());
}

}

static void BM_SignRoundTrip(benchmark::State &state)
{
    QTemporaryDir dir;
    GlobalDataSp::init(dir.filePath(QStringLiteral("settings.ini")));
    Translator::instance().install(1);
    CreateWalletEntity wallet;
    wallet.name = QStringLiteral("Bench");
    wallet.walletAddress = kAddress;
    Session::instance()->setWallet(wallet);
    ConnectedOrigins::add(kAddress, kOrigin);

    Silent notifier;
    Host host;
    PageServices services{.session = Session::instance(), .notifier = &notifier,
                          .translator = &Translator::instance()};
    PageBridge bridge(host, services);
    const QString line = signLine(QString(int(state.range(0)), QLatin1Char('a')));
    const std::string lineUtf8 = line.toStdString();

    FloorMeter meter(state);
    for (auto _ : state) {
        // Every line a new visit's: the origin's budget of lines a second
        // is not what is measured.
        bridge.close();
        meter.work([&] {
            host.last.clear();
            bridge.handleConsoleLine(line);
            benchmark::DoNotOptimize(host.last);
        });
        meter.floor([&] {
            const auto outer = nlohmann::json::parse(lineUtf8);
            const auto inner = nlohmann::ordered_json::parse(outer.get_ref<const std::string &>());
            const nlohmann::ordered_json reply{{"flag", true}, {"message", ""}, {"walletAddress", inner["walletAddress"]},
                                               {"walletName", "Bench"}, {"sign", inner["args"]}};
            benchmark::DoNotOptimize(reply.dump());
        });
    }
    if (host.last.isEmpty())
        state.SkipWithError("no reply was delivered");
}
BENCHMARK(BM_SignRoundTrip)->Arg(16)->Arg(4096)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
