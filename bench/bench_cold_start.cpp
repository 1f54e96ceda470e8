// Cold start of the wallet with 100 and with 10,000 stored wallets: from exec
// to the first frame of the main page ("/mainHome"), offscreen, against the
// local chain, and the peak memory of that process. Each iteration runs this
// program again as the wallet (--wallet); the splash page plays in between,
// so the time to the window's first frame is given beside it. The floor is a
// bare Qt Quick window's first frame in a process of this program started
// the same way (--bare): x_floor (floor_ratio.h) is the wallet's first frame
// over that one. Start-up must not grow with the number of wallets.

#include "app/global_data_sp.h"
#include "devnet_process.h"
#include "screens/navigator.h"
#include "shell/app_shell.h"
#include "shell/app_start.h"
#include "store/db_util.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMap>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>

namespace {

QMap<int, QString> g_homes; // wallet count -> prepared home folder
QString g_config;

// The wallet, as main starts it, telling its parent when a frame is drawn.
int runWallet(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Corvid"));
    QCoreApplication::setApplicationName(QStringLiteral("Corvid"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CORVID_VERSION));
    QQmlApplicationEngine engine;
    std::unique_ptr<AppShell> shell;
    if (startApplication(app, engine, shell))
        return 1;
    QTextStream out(stdout);
    bool first = true;
    QObject::connect(shell->window(), &QQuickWindow::frameSwapped, &app, [&] {
        if (first) {
            out << "frame\n" << Qt::flush;
            first = false;
        }
        if (shell->navigator()->current() == QLatin1String("/mainHome")) {
            out << "mainHome\n" << Qt::flush;
            QCoreApplication::exit(0);
        }
    });
    return app.exec();
}

// The floor: an empty window of the same size, closed at its first frame.
int runBareWindow(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQuickWindow window;
    window.resize(406, 884);
    QTextStream out(stdout);
    QObject::connect(&window, &QQuickWindow::frameSwapped, &app, [&] {
        out << "frame\n" << Qt::flush;
        QCoreApplication::exit(0);
    });
    window.show();
    return app.exec();
}

// A home folder where the welcome pages were finished, a network chosen and
// `count` backed-up wallets are stored, the last one selected. Run in a child
// process (--prepare), as the settings and the store are per process.
bool prepareHome(const QString &home, int count)
{
    qputenv("HOME", home.toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    if (!GlobalDataSp::init())
        return false;
    GlobalDataSp::putIsAppInit();
    GlobalDataSp::putIsNetSelected();
    DBUtil &db = DBUtil::instance();
    if (!db.init())
        return false;
    QList<CreateWalletEntity> wallets;
    for (int i = 0; i < count; ++i) {
        CreateWalletEntity wallet;
        wallet.name = QStringLiteral("Wallet %1").arg(i + 1);
        wallet.walletAddress = QStringLiteral("NBenchWallet%1").arg(i, 22, 10, QLatin1Char('0'));
        wallet.addTime = QString::number(1700000000000 + i * 1000);
        wallet.isBackUp = true;
        wallet.isSelect = i == count - 1;
        wallets << wallet;
    }
    const bool stored = db.batchPutAllWalletEntity(wallets).ok();
    db.close();
    return stored;
}

// Runs this program as `mode` and waits for its lines: the time from exec to
// "frame" and to "mainHome" (0 when it did not come).
struct Started
{
    double firstFrameMs = 0;
    double mainPageMs = 0;
};

Started startChild(const QString &mode, const QString &home)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("CORVID_CONFIG"), g_config);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    child.setProcessEnvironment(environment);
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({mode});

    QElapsedTimer clock;
    clock.start();
    child.start();
    Started started;
    const bool bare = mode == QLatin1String("--bare");
    while ((bare ? started.firstFrameMs : started.mainPageMs) == 0 && child.waitForReadyRead(20000)) {
        while (child.canReadLine()) {
            const QByteArray line = child.readLine().trimmed();
            if (line == "frame" && started.firstFrameMs == 0)
                started.firstFrameMs = double(clock.nsecsElapsed()) / 1e6;
            else if (line == "mainHome")
                started.mainPageMs = double(clock.nsecsElapsed()) / 1e6;
        }
    }
    child.waitForFinished(10000);
    return started;
}

void BM_ColdStartToMainPage(benchmark::State &state)
{
    double firstFrameTotal = 0;
    double mainPageTotal = 0;
    double bareTotal = 0;
    for (auto _ : state) {
        const Started wallet = startChild(QStringLiteral("--wallet"), g_homes.value(int(state.range(0))));
        const Started bare = startChild(QStringLiteral("--bare"), g_homes.value(int(state.range(0))));
        if (wallet.mainPageMs == 0 || bare.firstFrameMs == 0) {
            state.SkipWithError("the wallet never showed the main page, or the bare window no frame");
            break;
        }
        state.SetIterationTime(wallet.mainPageMs / 1000);
        firstFrameTotal += wallet.firstFrameMs;
        mainPageTotal += wallet.mainPageMs;
        bareTotal += bare.firstFrameMs;
    }
    state.counters["first_frame_ms"] = benchmark::Counter(firstFrameTotal, benchmark::Counter::kAvgIterations);
    state.counters["main_page_ms"] = benchmark::Counter(mainPageTotal, benchmark::Counter::kAvgIterations);
    state.counters["bare_frame_ms"] = benchmark::Counter(bareTotal, benchmark::Counter::kAvgIterations);
    if (bareTotal > 0)
        state.counters["x_floor"] = firstFrameTotal / bareTotal;
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    state.counters["peak_rss_MiB"] = double(usage.ru_maxrss) / 1024;
}
BENCHMARK(BM_ColdStartToMainPage)->Arg(100)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--wallet") == 0)
        return runWallet(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--bare") == 0)
        return runBareWindow(argc, argv);

    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Corvid"));
    QCoreApplication::setApplicationName(QStringLiteral("Corvid"));
    if (argc > 3 && qstrcmp(argv[1], "--prepare") == 0)
        return prepareHome(QString::fromLocal8Bit(argv[2]), atoi(argv[3])) ? 0 : 1;

    QTemporaryDir homes;
    DevnetProcess devnet;
    QString error;
    if (!homes.isValid() || !devnet.start(&error)) {
        fprintf(stderr, "bench_cold_start: cannot prepare the wallet: %s\n", qPrintable(error));
        return 1;
    }
    for (int count : {100, 10000}) {
        const QString home = homes.filePath(QString::number(count));
        QDir().mkpath(home);
        const int exitCode = QProcess::execute(QCoreApplication::applicationFilePath(),
                                               {QStringLiteral("--prepare"), home, QString::number(count)});
        if (exitCode != 0) {
            fprintf(stderr, "bench_cold_start: cannot store %d wallets\n", count);
            return 1;
        }
        g_homes.insert(count, home);
    }
    g_config = devnet.configPath();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
