// A page's request as its bridge dialog first shows it, offscreen: the kit's
// connect and transfer dialogs made with the page's texts and laid out to
// their first frame, all of it on the UI thread, which waits for nothing
// else meanwhile. Measured with the largest texts the bridge still lets
// through (PageText: names and a note at their longest, each character
// at its most marks, or the widest letters), beside the same dialog for an
// ordinary request (the floor), so x_floor is how many ordinary requests'
// waits the largest one costs; "ms" is its mean wait (goal: within one
// frame, 16 ms). A text of 200,000 accents on one letter, which the bridge
// refuses, held the UI thread 17 to 30 s here.
//
// BM_TitleFlood: a page that sets its title every 16 ms, in turn to two
// letters each under 4,095 accents (the longest title the engine passes
// on), under the browser's page (its bar, its reader name, the window's
// title), no web view needed: each iteration is a second of it beside a
// second of the same page idle. x_floor is how much longer the UI thread
// takes to come back to a 5 ms timer during the flood than idle (1: as free
// as an idle page), gap_ms the longest it went without, titles how many
// titles the page showed a second.

#include "app/global_data_sp.h"
#include "app/translator.h"
#include "floor_ratio.h"
#include "flows/page_text.h"
#include "kit/services/dialogs.h"
#include "pages/ecology/web_view_controller.h"
#include "shell/app_shell.h"
#include "ui/themes.h"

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

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

QQmlEngine *g_engine = nullptr;
QQuickView *g_view = nullptr;

enum class Texts { Ordinary, PiledMarks, WideLetters };

// `length` UTF-16 units of the kind: characters of one letter and the most
// marks allowed, or the widest plain letter.
QString filled(Texts texts, int length)
{
    if (texts == Texts::WideLetters)
        return QString(length, u'W');
    const QString character = u"a"_s + QString(PageText::kMarksPerCharacter, QChar(0x0301));
    QString text;
    while (text.size() + character.size() <= length)
        text += character;
    return text + QString(length - text.size(), u'a');
}

QVariantMap properties(const QString &dialog, Texts texts)
{
    const bool ordinary = texts == Texts::Ordinary;
    const QString name = ordinary ? u"Bridge DApp"_s : filled(texts, PageText::kNameLength);
    if (dialog == u"BridgeConnectDialog")
        return {{u"origin"_s, u"https://dapp.example:443"_s}, {u"website"_s, name}, {u"walletName"_s, u"Alice"_s},
                {u"walletAddress"_s, u"N7dKq2LmPz9XwYvT4sRuB3cHaEfGjN8pQr"_s}};
    return {{u"origin"_s, u"https://dapp.example:443"_s},
            {u"amountText"_s, u"1.5"_s},
            {u"tokenName"_s, ordinary ? u"TOVC"_s : name},
            {u"toAddress"_s, u"N3hPq8LmTz2XwYvK4sRuB9cHaEfGjN1pQa"_s},
            {u"walletAddress"_s, u"N7dKq2LmPz9XwYvT4sRuB3cHaEfGjN8pQr"_s},
            {u"instanceName"_s, ordinary ? u"TOVC"_s : name},
            {u"instanceId"_s, 1},
            {u"feeText"_s, u"0.001 TOVC"_s},
            {u"fiatFeeText"_s, u"$ 0.1"_s},
            {u"txContext"_s, ordinary ? u"order 7"_s : filled(texts, PageText::kNoteLength)}};
}

bool awaitFrame()
{
    QEventLoop loop;
    QTimer::singleShot(60000, &loop, [&] { loop.exit(1); });
    QObject::connect(g_view, &QQuickWindow::frameSwapped, &loop, [&] { loop.exit(0); });
    g_view->update();
    return loop.exec() == 0;
}

// Seconds from making the dialog to its first frame; negative when none came.
double toFirstFrame(QQmlComponent &component, const QVariantMap &initial)
{
    QElapsedTimer clock;
    clock.start();
    auto *dialog = qobject_cast<QQuickItem *>(component.createWithInitialProperties(initial));
    if (!dialog)
        return -1;
    dialog->setParentItem(g_view->contentItem());
    dialog->setSize(g_view->size());
    const bool drawn = awaitFrame();
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    delete dialog;
    return drawn ? seconds : -1;
}

void dialogToFirstFrame(benchmark::State &state, const QString &dialog, Texts texts)
{
    QQmlComponent component(g_engine, QUrl(Dialogs::kitTypeUrl(dialog)));
    if (component.isError()) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    const QVariantMap largest = properties(dialog, texts);
    const QVariantMap ordinary = properties(dialog, Texts::Ordinary);
    double total = 0;
    {
        ManualFloorMeter meter(state);
        for (auto _ : state) {
            const double seconds = toFirstFrame(component, largest);
            const double floor = toFirstFrame(component, ordinary);
            if (!meter.add(seconds, floor, "no frame"))
                break;
            total += seconds;
        }
    }
    state.counters["ms"] = benchmark::Counter(total * 1000, benchmark::Counter::kAvgIterations);
}

void BM_ConnectDialogLargestSiteName(benchmark::State &state)
{
    dialogToFirstFrame(state, u"BridgeConnectDialog"_s, Texts(state.range(0)));
}
BENCHMARK(BM_ConnectDialogLargestSiteName)
    ->Arg(int(Texts::PiledMarks))
    ->Arg(int(Texts::WideLetters))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_TransferDialogLargestTexts(benchmark::State &state)
{
    dialogToFirstFrame(state, u"BridgeTransferDialog"_s, Texts(state.range(0)));
}
BENCHMARK(BM_TransferDialogLargestTexts)
    ->Arg(int(Texts::PiledMarks))
    ->Arg(int(Texts::WideLetters))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

struct UiTurns
{
    double meanMs = 0;    // between two runs of a 5 ms timer
    qint64 longestMs = 0;
};

// How the UI thread comes back to a 5 ms timer for `ms`, while `each16ms`
// runs every 16 ms (if set).
UiTurns uiTurns(int ms, const std::function<void()> &each16ms)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    UiTurns turns;
    int ticks = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        turns.longestMs = std::max(turns.longestMs, now - last);
        last = now;
        ++ticks;
    });
    tick.start(5);
    QTimer page;
    page.setTimerType(Qt::PreciseTimer);
    if (each16ms) {
        QObject::connect(&page, &QTimer::timeout, each16ms);
        page.start(16);
    }
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    turns.meanMs = double(clock.elapsed()) / std::max(ticks, 1);
    return turns;
}

void BM_TitleFlood(benchmark::State &state)
{
    WebViewController controller;
    QQmlComponent component(g_engine);
    component.setData("import Corvid.Ecology\nWebViewPage {}\n", QUrl());
    std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem *>(
        component.createWithInitialProperties({{u"controller"_s, QVariant::fromValue(&controller)}})));
    if (!page) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    page->setParentItem(g_view->contentItem());
    page->setSize(g_view->size());
    controller.reportTitle(u"Shop"_s);
    const std::array titles{u"a"_s + QString(4095, QChar(0x0301)), u"b"_s + QString(4095, QChar(0x0301))};
    int set = 0;
    int shown = 0;
    QObject::connect(&controller, &WebViewController::titleChanged, [&] { ++shown; });
    const auto flood = [&] {
        controller.reportTitle(titles.at(set++ % 2));
        g_view->setTitle(page->property("readerName").toString());
    };
    qint64 longest = 0;
    int seconds = 0;
    {
        ManualFloorMeter meter(state);
        for (auto _ : state) {
            const UiTurns idle = uiTurns(1000, {});
            const UiTurns flooded = uiTurns(1000, flood);
            if (!meter.add(flooded.meanMs / 1000, idle.meanMs / 1000, "no turn"))
                break;
            longest = std::max(longest, flooded.longestMs);
            ++seconds;
        }
    }
    state.counters["gap_ms"] = double(longest);
    state.counters["titles"] = seconds ? double(shown) / seconds : 0;
}
BENCHMARK(BM_TitleFlood)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir home;
    GlobalDataSp::init(home.filePath(u"settings.ini"_s));
    Translator::instance().install(1);
    QQmlEngine engine;
    AppShell::prepareEngine(&engine);
    Themes::instance()->install(Themes::forSetting(GlobalDataSp::getTheme()));
    g_engine = &engine;
    g_view = new QQuickView(&engine, nullptr);
    g_view->resize(406, 884);
    g_view->show();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_view;
    return 0;
}
