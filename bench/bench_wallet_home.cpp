// The wallet home's reload with 20 token rows against the local chain
// (prices, balances, the rows built and handed to the list), beside one GET
// of the gas fee, the cheapest service read; and the wallet switcher's page
// opened over 1,000 stored wallets, from the opening (store reads, groups,
// cards) to the first frame that shows the list, offscreen, beside the first
// frame of an empty page in the same view. Both report x_floor
// (floor_ratio.h).

#include "app/global_data_sp.h"
#include "app/translator.h"
#include "devnet_process.h"
#include "floor_ratio.h"
#include "net/apis.h"
#include "net/http_util.h"
#include "pages/wallet_home/wallet_home_controller.h"
#include "pages/wallet_home/wallet_select_controller.h"
#include "screens/controller_registry.h"
#include "shell/app_shell.h"
#include "state/session.h"
#include "store/db_util.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr int TokenRows = 20;
constexpr int StoredWallets = 1000;
const QString HomeAddress = u"NBenchHomeBenchHomeBenchHomeBench1"_s;

QQmlEngine *g_engine = nullptr;
AppShell *g_shell = nullptr;
QQuickView *g_view = nullptr;

// Waits for the signal, at most 10 s; false when it did not come.
template<typename Signal>
bool await(const typename QtPrivate::FunctionPointer<Signal>::Object *sender, Signal signal)
{
    QEventLoop loop;
    QTimer::singleShot(10000, &loop, [&] { loop.exit(1); });
    QObject::connect(sender, signal, &loop, [&] { loop.exit(0); });
    return loop.exec() == 0;
}

void BM_HomeReload20Tokens(benchmark::State &state)
{
    auto *home = g_shell->registry()->find<WalletHomeController>();
    if (!home) {
        state.SkipWithError("no home");
        return;
    }
    home->refreshDataAction();   // the first reload, untimed
    if (!await(home, &WalletHomeController::refreshFinished)) {
        state.SkipWithError("the home did not load");
        return;
    }
    FloorMeter meter(state, FloorMeter::Clock::Wall);
    for (auto _ : state) {
        bool finished = false;
        meter.work([&] {
            home->refreshDataAction();
            finished = await(home, &WalletHomeController::refreshFinished);
        });
        if (!finished) {
            state.SkipWithError("the reload did not finish");
            break;
        }
        meter.floor([&] {
            QEventLoop loop;
            Apis::getGas(1).then([&](NetResult<qint64>) { loop.quit(); });
            loop.exec();
        });
    }
    if (home->assets().size() != TokenRows)
        state.SkipWithError("not 20 rows");
}
BENCHMARK(BM_HomeReload20Tokens)->Unit(benchmark::kMillisecond);

// Each iteration makes a fresh page (its lists built for the stored wallets)
// and times it to its first frame.
void BM_SwitcherFirstFrame1000Wallets(benchmark::State &state)
{
    auto *switcher = g_shell->registry()->find<WalletSelectController>();
    QQmlComponent component(g_engine, QUrl(u"qrc:/qt/qml/Corvid/WalletHome/WalletSelectPage.qml"_s));
    if (!switcher || component.isError()) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    QQmlComponent empty(g_engine);
    empty.setData("import QtQuick\nRectangle { color: \"white\" }", QUrl());
    // Times one page from its making to its first frame.
    const auto firstFrame = [&](QQmlComponent &making, const std::function<void()> &prepare) {
        QElapsedTimer clock;
        clock.start();
        prepare();
        auto *page = qobject_cast<QQuickItem *>(making.create());
        page->setParentItem(g_view->contentItem());
        page->setSize(g_view->size());
        g_view->update();
        const bool drawn = await(g_view, &QQuickWindow::frameSwapped);
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        delete page;
        return drawn ? seconds : -1.0;
    };
    {
        ManualFloorMeter meter(state);
        for (auto _ : state) {
            const double seconds = firstFrame(component, [&] {
                switcher->setIsFromMine(true);
                switcher->initGroupWalletInfo();
            });
            if (!meter.add(seconds, firstFrame(empty, [] {}), "no frame"))
                break;
        }
    }
    if (switcher->cardsOf(0).size() != StoredWallets)
        state.SkipWithError("not 1,000 cards");
}
BENCHMARK(BM_SwitcherFirstFrame1000Wallets)->UseManualTime()->Unit(benchmark::kMillisecond);

// 20 tokens on instance 1, each held by the home's wallet.
Json tokenFixture()
{
    Json tokens = Json::array();
    Json balances = Json::array();
    for (int id = 1; id <= TokenRows; ++id) {
        const std::string symbol = id == 1 ? "TOVC" : "TK" + std::to_string(id);
        tokens.push_back({{"id", id}, {"symbol", symbol}});
        balances.push_back({{"instance", 1}, {"address", HomeAddress.toStdString()}, {"token", id},
                            {"units", std::int64_t(id) * 1000000000}});
    }
    return {{"tokens", tokens}, {"balances", balances}};
}

bool fillStore()
{
    DBUtil &db = DBUtil::instance();
    QList<InstanceListEntity> instances(1);
    instances[0].symbol = u"TOVC"_s;
    instances[0].appName = u"TOVC"_s;
    instances[0].instanceId = 1;
    instances[0].tokenId = 1;
    instances[0].isCurrent = true;
    if (!db.replaceInstanceList(instances))
        return false;
    CreateWalletEntity home;
    home.name = u"Home"_s;
    home.walletAddress = HomeAddress;
    if (!db.addWalletInGroup(home, u"Bench"_s, true, u"1"_s))
        return false;
    QList<CreateWalletEntity> wallets;
    for (int n = 1; n < StoredWallets; ++n) {
        CreateWalletEntity wallet;
        wallet.name = u"Wallet "_s + QString::number(n);
        wallet.walletAddress = u"N"_s + QString::number(n).rightJustified(33, u'5');
        wallet.groupId = home.groupId;
        wallet.groupName = u"Bench"_s;
        wallet.addTime = QString::number(n + 1);
        wallets << wallet;
    }
    return bool(db.batchPutAllWalletEntity(wallets));
}

}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // A folder in memory: the store's durable commits would measure the disk.
    QTemporaryDir home(QDir(u"/dev/shm"_s).exists() ? u"/dev/shm/corvid-bench-XXXXXX"_s : QString());
    DevnetProcess devnet;
    QString error;
    if (!devnet.start(&error) || !devnet.applyConfiguration(&error)) {
        fprintf(stderr, "bench_wallet_home: %s\n", qPrintable(error));
        return 1;
    }
    devnet.admin(u"/admin/fixture"_s, tokenFixture());
    HttpUtil::init();
    GlobalDataSp::init(home.filePath(u"settings.ini"_s));
    Translator::instance().install(1);
    if (!DBUtil::instance().init(home.filePath(u"store"_s)).ok() || !fillStore()) {
        fprintf(stderr, "bench_wallet_home: the store did not open\n");
        return 1;
    }

    QQmlEngine engine;
    g_engine = &engine;
    g_shell = new AppShell(&engine, &engine);
    g_view = new QQuickView(&engine, nullptr);
    g_view->resize(406, 884);
    g_view->show();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_view;
    delete g_shell;
    DBUtil::instance().close();
    return 0;
}
