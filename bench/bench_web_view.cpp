// Opening "/web_view" on a page served on loopback: from the route's
// opening (controller, page, web view, the page's load) to the first frame
// drawn once the page has loaded, beside the same page opened in a bare
// WebEngineView of the same size (x_floor, floor_ratio.h's way, wall time).
// And the longest the UI thread goes without its 10 ms timer while a page
// floods the request event: one line of 200 MiB, then lines of 16 MiB as
// fast as it can for 5 s (stall_ms; the page's lines never cross to the
// wallet, so the figure is the UI thread's own).

#include "app/deploy_config.h"
#include "app/global_data_sp.h"
#include "app/translator.h"
#include "browser/browser_start.h"
#include "floor_ratio.h"
#include "net/http_util.h"
#include "pages/ecology/web_view_controller.h"
#include "screens/controller_registry.h"
#include "screens/navigator.h"
#include "shell/app_shell.h"
#include "store/db_util.h"
#include "support/loopback_site.h"
#include "support/stall_meter.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

QQmlEngine *g_engine = nullptr;
AppShell *g_shell = nullptr;
QQuickView *g_view = nullptr;
QQuickView *g_floorView = nullptr;
LoopbackSite *g_site = nullptr;

// Spins the event loop until `done` holds, then until the window's next
// frame; false after 20 s.
bool untilDrawn(QQuickWindow *window, const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, [&] { loop.exit(1); });
    timeout.start(20000);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!done())
            return;
        poll.stop();
        QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] { loop.exit(0); }, Qt::SingleShotConnection);
        window->update();
    });
    poll.start(1);
    return loop.exec() == 0;
}

double timeRoute(Navigator *navigator)
{
    QElapsedTimer clock;
    clock.start();
    if (!navigator->replaceAll(u"/web_view"_s, {{u"url"_s, g_site->url(u"/page.html"_s).toString()}}))
        return -1;
    const bool drawn = untilDrawn(g_view, [] {
        auto *browser = g_shell->registry()->find<WebViewController>();
        return browser && !browser->loading() && !browser->title().isEmpty();
    });
    return drawn ? double(clock.nsecsElapsed()) / 1e9 : -1;
}

double timeBareView(QQmlComponent &bare)
{
    QElapsedTimer clock;
    clock.start();
    auto *view = qobject_cast<QQuickItem *>(bare.createWithInitialProperties(
        {{u"url"_s, g_site->url(u"/page.html"_s)}}));
    if (!view)
        return -1;
    view->setParentItem(g_floorView->contentItem());
    view->setSize(g_floorView->size());
    const bool drawn = untilDrawn(g_floorView, [view] {
        return view->property("loadProgress").toInt() == 100 && !view->property("title").toString().isEmpty();
    });
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    delete view;
    return drawn ? seconds : -1;
}

void BM_WebViewToFirstFrameOfLocalPage(benchmark::State &state)
{
    Navigator *navigator = g_shell->navigator();
    QQmlComponent bare(g_engine);
    bare.setData("import QtQuick\nimport QtWebEngine\n"
                 "WebEngineView { profile: WebEngineProfile { offTheRecord: true; httpCacheType: WebEngineProfile.NoCache } }",
                 QUrl());
    if (!navigator || bare.isError()) {
        state.SkipWithError(qPrintable(bare.errorString()));
        return;
    }
    ManualFloorMeter meter(state);
    for (auto _ : state) {
        const double seconds = timeRoute(navigator);
        const double floor = timeBareView(bare);
        navigator->replaceAll(u"/guideSelect"_s);   // the browser closes between runs
        if (!meter.add(seconds, floor, "no frame"))
            break;
    }
}
BENCHMARK(BM_WebViewToFirstFrameOfLocalPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_RequestFloodLongestStall(benchmark::State &state)
{
    Navigator *navigator = g_shell->navigator();
    for (auto _ : state) {
        if (!navigator->replaceAll(u"/web_view"_s, {{u"url"_s, g_site->url(u"/flood.html"_s).toString()}})) {
            state.SkipWithError("no browser");
            return;
        }
        StallMeter stalls;
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            auto *browser = g_shell->registry()->find<WebViewController>();
            if ((browser && browser->title() == u"flooded") || stalls.elapsed() > 30000)
                loop.quit();
        });
        poll.start(50);
        loop.exec();
        auto *browser = g_shell->registry()->find<WebViewController>();
        const bool flooded = browser && browser->title() == u"flooded";
        navigator->replaceAll(u"/guideSelect"_s);
        if (!flooded) {
            state.SkipWithError("the page did not finish its flood");
            return;
        }
        state.SetIterationTime(double(stalls.longest()) / 1000.0);
        state.counters["stall_ms"] = double(stalls.longest());
    }
}
BENCHMARK(BM_RequestFloodLongestStall)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}

int main(int argc, char **argv)
{
    BrowserStart::prepare();
    QGuiApplication app(argc, argv);
    QTemporaryDir home(QDir(u"/dev/shm"_s).exists() ? u"/dev/shm/corvid-bench-XXXXXX"_s : QString());
    LoopbackSite site;
    site.add(u"/page.html"_s, "<!doctype html><html><head><title>Local page</title></head>"
                              "<body><h1>Local page</h1><p>Served on loopback.</p></body></html>");
    // The review's flood: the request event dispatched by the page itself.
    site.add(u"/flood.html"_s,
             "<!doctype html><html><head><title>flood</title></head><body><script>\n"
             "const line = text => JSON.stringify(JSON.stringify({callBack: 'nothing'})) + ' ' + text;\n"
             "const post = detail => document.dispatchEvent(new CustomEvent('corvid-bridge-request', {detail}));\n"
             "setTimeout(() => {\n"
             "  post(line('x'.repeat(200 * 1024 * 1024)));\n"
             "  const big = line('y'.repeat(16 * 1024 * 1024));\n"
             "  const end = performance.now() + 5000;\n"
             "  (function again() {\n"
             "    if (performance.now() < end) { post(big); setTimeout(again, 0); } else document.title = 'flooded';\n"
             "  })();\n"
             "}, 500);\n"
             "</script></body></html>");
    g_site = &site;
    // A local chain's configuration (its node on loopback), under which the
    // wallet shows pages served on loopback.
    DeployConfig::setJson(QJsonObject{
            {u"networks"_s, QJsonObject{{u"Mainnet"_s, QJsonObject{{u"nodeUrl"_s, u"http://127.0.0.1:9"_s}}}}}});
    HttpUtil::init();
    GlobalDataSp::init(home.filePath(u"settings.ini"_s));
    Translator::instance().install(1);
    if (!DBUtil::instance().init(home.filePath(u"store"_s)).ok()) {
        fprintf(stderr, "bench_web_view: the store did not open\n");
        return 1;
    }

    QQmlEngine engine;
    g_engine = &engine;
    g_shell = new AppShell(&engine, &engine);
    g_view = new QQuickView(&engine, nullptr);
    g_view->setResizeMode(QQuickView::SizeRootObjectToView);
    g_view->setSource(QUrl(u"qrc:/qt/qml/Corvid/Shell/RouteStage.qml"_s));
    g_view->resize(406, 884);
    g_view->show();
    g_floorView = new QQuickView(&engine, nullptr);
    g_floorView->resize(406, 884);
    g_floorView->show();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_shell->navigator()->replaceAll(u"/guideSelect"_s);
    delete g_floorView;
    delete g_view;
    delete g_shell;
    DBUtil::instance().close();
    return 0;
}
