// A catalogue module of 1,000 DApps on its page, offscreen: from the moment
// its answer resets the list model to the first frame that shows the list
// (target under 50 ms), beside the same for a module with no DApps (the
// floor: a reset and one frame). The fetch before the reset is reported as
// answer_ms. Reports x_floor (floor_ratio.h).

#include "app/global_data_sp.h"
#include "app/translator.h"
#include "devnet_process.h"
#include "floor_ratio.h"
#include "net/http_util.h"
#include "pages/ecology/wallet_ecology_hot_more_controller.h"
#include "screens/navigator.h"
#include "shell/app_shell.h"
#include "store/db_util.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr int Dapps = 1000;
constexpr int FullModule = 7;
constexpr int EmptyModule = 8;
const char *const ModuleList = "/api/v1/dappModule/dappList";

DevnetProcess *g_devnet = nullptr;
AppShell *g_shell = nullptr;
QQuickView *g_view = nullptr;

Json moduleOf(int id, int dapps)
{
    Json list = Json::array();
    for (int n = 1; n <= dapps; ++n) {
        list.push_back({{"id", n}, {"name", "DApp " + std::to_string(n)}, {"descText", "<p>A useful DApp</p>"},
                        {"dappUrl", "https://dapp" + std::to_string(n) + ".example"}, {"iconUrl", ""},
                        {"isCommend", n % 2}, {"isHot", n % 3 == 0 ? 1 : 0}});
    }
    return {{"id", id}, {"name", "Module " + std::to_string(id)}, {"descText", "Benchmark"}, {"dappList", list}};
}

Json moduleAnswers()
{
    return {{"$by", "dappModuleId"},
            {"cases", {{std::to_string(FullModule), moduleOf(FullModule, Dapps)},
                       {std::to_string(EmptyModule), moduleOf(EmptyModule, 0)}}},
            {"default", nullptr}};
}

// The module's page opened on the stage, its first load done.
WalletEcologyHotMoreController *openModule(int id)
{
    if (!g_shell->navigator()->replaceAll(u"/wallerEcologyHotMorePage"_s, {{u"id"_s, id}}))
        return nullptr;
    auto *module = qobject_cast<WalletEcologyHotMoreController *>(
            g_shell->navigator()->topPage()->property("controller").value<QObject *>());
    if (!module)
        return nullptr;
    QEventLoop loop;
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    QObject::connect(module, &WalletEcologyHotMoreController::loadStateChanged, &loop, [&] {
        if (!module->loading())
            loop.quit();
    });
    if (module->loading())
        loop.exec();
    return module->loading() || module->loadFailed() ? nullptr : module;
}

// Times one reload of the open module from the moment its answer resets the
// list to the first frame after that; the fetch before it is reported apart
// (answer_ms).
struct Reload
{
    double seconds = -1.0;   // the reset to the first frame
    double answerMs = 0.0;   // the reload to the reset
};

Reload reloadToFirstFrame(WalletEcologyHotMoreController *module)
{
    QEventLoop loop;
    QTimer::singleShot(10000, &loop, [&] { loop.exit(1); });
    auto *list = qobject_cast<QAbstractItemModel *>(module->dappListModel());
    QElapsedTimer sinceReload;
    QElapsedTimer sinceReset;
    Reload reload;
    const auto reset = QObject::connect(list, &QAbstractItemModel::modelAboutToBeReset, &loop, [&] {
        reload.answerMs = double(sinceReload.nsecsElapsed()) / 1e6;
        sinceReset.start();
    });
    const auto loadDone = QObject::connect(module, &WalletEcologyHotMoreController::loadStateChanged, &loop, [&] {
        if (!module->loading())
            g_view->update();
    });
    const auto frame = QObject::connect(g_view, &QQuickWindow::frameSwapped, &loop, [&] {
        if (sinceReset.isValid() && !module->loading())
            loop.exit(0);
    });
    sinceReload.start();
    module->retry();
    const bool drawn = loop.exec() == 0;
    if (drawn && !module->loadFailed())
        reload.seconds = double(sinceReset.nsecsElapsed()) / 1e9;
    QObject::disconnect(reset);
    QObject::disconnect(loadDone);
    QObject::disconnect(frame);
    return reload;
}

void BM_Module1000DappsFirstFrame(benchmark::State &state)
{
    g_devnet->admin(u"/admin/answers"_s, {{"endpoint", ModuleList}, {"answer", moduleAnswers()}});
    WalletEcologyHotMoreController *full = openModule(FullModule);
    if (!full || full->dappList().size() != Dapps) {
        state.SkipWithError("the module of 1,000 DApps did not load");
        return;
    }
    double answerMs = 0;
    {
        ManualFloorMeter meter(state);
        for (auto _ : state) {
            const Reload work = reloadToFirstFrame(full);
            answerMs += work.answerMs;
            WalletEcologyHotMoreController *empty = openModule(EmptyModule);
            const double floor = empty ? reloadToFirstFrame(empty).seconds : -1.0;
            full = openModule(FullModule);
            if (!full || !meter.add(work.seconds, floor, "no frame"))
                break;
        }
    }
    state.counters["answer_ms"] = answerMs / double(std::max<std::int64_t>(1, state.iterations()));
}
BENCHMARK(BM_Module1000DappsFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // A folder in memory: the store's durable commits would measure the disk.
    QTemporaryDir home(QDir(u"/dev/shm"_s).exists() ? u"/dev/shm/corvid-bench-XXXXXX"_s : QString());
    DevnetProcess devnet;
    g_devnet = &devnet;
    QString error;
    if (!devnet.start(&error) || !devnet.applyConfiguration(&error)) {
        fprintf(stderr, "bench_catalogue: %s\n", qPrintable(error));
        return 1;
    }
    HttpUtil::init();
    GlobalDataSp::init(home.filePath(u"settings.ini"_s));
    GlobalDataSp::putIsNetSelected();
    Translator::instance().install(1);
    if (!DBUtil::instance().init(home.filePath(u"store"_s)).ok()) {
        fprintf(stderr, "bench_catalogue: the store did not open\n");
        return 1;
    }

    QQmlEngine engine;
    g_shell = new AppShell(&engine, &engine);
    g_view = new QQuickView(&engine, nullptr);
    g_view->setResizeMode(QQuickView::SizeRootObjectToView);
    g_view->setSource(QUrl(u"qrc:/qt/qml/Corvid/Shell/RouteStage.qml"_s));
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
