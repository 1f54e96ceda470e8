// The vote form's candidate list of 1,000 candidates from the moment the
// service's answer is in: the answer read, the list kept in the vote cache
// (replacing the one before, as a refresh does) and offered, the form made
// and its candidate menu opened, to the first frame that shows it,
// offscreen; beside the first frame of an empty page in the same view. It
// reports x_floor (floor_ratio.h) and the mean time in ms.

#include "app/global_data_sp.h"
#include "app/global_define.h"
#include "app/translator.h"
#include "devnet_process.h"
#include "floor_ratio.h"
#include "net/http_util.h"
#include "net/json_record.h"
#include "pages/node/node_vote_controller.h"
#include "shell/app_shell.h"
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

constexpr int Candidates = 1000;

QQmlEngine *g_engine = nullptr;
AppShell *g_shell = nullptr;
QQuickView *g_view = nullptr;

bool awaitFrame()
{
    QEventLoop loop;
    QTimer::singleShot(10000, &loop, [&] { loop.exit(1); });
    QObject::connect(g_view, &QQuickWindow::frameSwapped, &loop, [&] { loop.exit(0); });
    g_view->update();
    return loop.exec() == 0;
}

// The service's answer as the client reads it: the bare list under "data".
std::string answerText()
{
    Json list = Json::array();
    for (int n = 1; n <= Candidates; ++n) {
        const std::string address = "N" + std::to_string(n) + std::string(33 - std::to_string(n).size(), 'C');
        list.push_back({{"candidateAddress", address},
                        {"pledgeAmount", std::int64_t(10000) * 1000000000},
                        {"voteAmount", std::int64_t(Candidates - n) * 1500000000}});
    }
    return Json{{"data", list}}.dump();
}

void BM_CandidateList1000ToFirstFrame(benchmark::State &state)
{
    auto *form = new WalletEcologyNodeVoteController;
    form->start(g_shell->services());
    QQmlComponent page(g_engine, QUrl(u"qrc:/qt/qml/Corvid/Node/NodeVotePage.qml"_s));
    QQmlComponent empty(g_engine);
    empty.setData("import QtQuick\nRectangle { color: \"white\" }", QUrl());
    if (page.isError()) {
        state.SkipWithError(qPrintable(page.errorString()));
        return;
    }
    const std::string answer = answerText();
    // Times one page from its making to its first frame.
    const auto firstFrame = [&](const std::function<QQuickItem *()> &make, const std::function<void(QQuickItem *)> &shown) {
        QElapsedTimer clock;
        clock.start();
        QQuickItem *made = make();
        if (!made)
            return -1.0;
        made->setParentItem(g_view->contentItem());
        made->setSize(g_view->size());
        shown(made);
        const bool drawn = awaitFrame();
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        delete made;
        return drawn ? seconds : -1.0;
    };
    const auto withList = [&]() -> QQuickItem * {
        const auto read = SuperNodeVoteListEntity::fromJson(JsonRecord::parse(answer));
        form->takeCandidates(u"TOVC"_s, VoteCache::Source::Refresh, read.data);
        return qobject_cast<QQuickItem *>(
                page.createWithInitialProperties({{u"controller"_s, QVariant::fromValue<QObject *>(form)}}));
    };
    // The candidate menu opened in the window: its rows in sight are made.
    const auto openMenu = [](QQuickItem *item) {
        if (auto *menu = item->findChild<QObject *>(u"candidateMenu"_s))
            QMetaObject::invokeMethod(menu->property("controller").value<QObject *>(), "show");
    };
    double total = 0;
    {
        ManualFloorMeter meter(state);
        for (auto _ : state) {
            const double seconds = firstFrame(withList, openMenu);
            total += seconds;
            const double floor = firstFrame([&] { return qobject_cast<QQuickItem *>(empty.create()); },
                                            [](QQuickItem *) {});
            if (!meter.add(seconds, floor, "no frame"))
                break;
        }
    }
    state.counters["ms"] = benchmark::Counter(total * 1000, benchmark::Counter::kAvgIterations);
    if (form->candidateLabels().size() != Candidates)
        state.SkipWithError("not 1,000 rows");
    delete form;
}
BENCHMARK(BM_CandidateList1000ToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // A folder in memory: the store's durable commits would measure the disk.
    QTemporaryDir home(QDir(u"/dev/shm"_s).exists() ? u"/dev/shm/corvid-bench-XXXXXX"_s : QString());
    HttpUtil::init();
    GlobalDataSp::init(home.filePath(u"settings.ini"_s));
    Translator::instance().install(1);
    // No service answers: the form's own loads fail at once and stay out
    // of the measure.
    const QString closed = DevnetProcess::closedBase();
    GlobalDefine::setCurrentNodeUrl(closed);
    GlobalDefine::setCurrentScanUrl(closed);
    if (!DBUtil::instance().init(home.filePath(u"store"_s)).ok()) {
        fprintf(stderr, "bench_node_vote: the store did not open\n");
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
