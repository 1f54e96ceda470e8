// A page's request as its bridge dialog first shows it, offscreen: the kit's
// connect and transfer dialogs made with the page's texts and laid out to
// their first frame, all of it on the UI thread, which waits for nothing
// else meanwhile. Measured with the largest texts the bridge still lets
// through (PageBridge: names and a note at their longest, each character
// at its most marks, or the widest letters), beside the same dialog for an
// ordinary request (the floor), so x_floor is how many ordinary requests'
// waits the largest one costs; "ms" is its mean wait (goal: within one
// frame, 16 ms). A text of 200,000 accents on one letter, which the bridge
// refuses, held the UI thread 17 to 30 s here.

#include "app/global_data_sp.h"
#include "app/translator.h"
#include "bridge/page_bridge.h"
#include "floor_ratio.h"
#include "kit/services/dialogs.h"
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
    const QString character = u"a"_s + QString(PageBridge::kMarksPerCharacter, QChar(0x0301));
    QString text;
    while (text.size() + character.size() <= length)
        text += character;
    return text + QString(length - text.size(), u'a');
}

QVariantMap properties(const QString &dialog, Texts texts)
{
    const bool ordinary = texts == Texts::Ordinary;
    const QString name = ordinary ? u"Bridge DApp"_s : filled(texts, PageBridge::kNameLength);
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
            {u"txContext"_s, ordinary ? u"order 7"_s : filled(texts, PageBridge::kNoteLength)}};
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
