// Cold start of the wallet with 100 and with 10,000 stored wallets: from exec
// to the first frame of the main page ("/mainHome"), offscreen, against the
// local chain, and the peak memory of that process. Each iteration runs this
// program again as the wallet (--wallet); the splash page plays in between,
// so the time to the window's first frame is given beside it. Start-up must
// not grow with the number of wallets.

#include "app/global_data_sp.h"
#include "devnet_process.h"
#include "shell/app_shell.h"
#include "shell/app_start.h"
#include "store/db_util.h"
#include "ui/navigation/navigator.h"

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

void BM_ColdStartToMainPage(benchmark::State &state)
{
    double firstFrameTotal = 0;
    double mainPageTotal = 0;
    for (auto _ : state) {
        QProcess wallet;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), g_homes.value(int(state.range(0))));
        environment.insert(QStringLiteral("CORVID_CONFIG"), g_config);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        wallet.setProcessEnvironment(environment);
        wallet.setProgram(QCoreApplication::applicationFilePath());
        wallet.setArguments({QStringLiteral("--wallet")});

        QElapsedTimer clock;
        clock.start();
        wallet.start();
        double firstFrameMs = 0;
        double mainPageMs = 0;
        while (mainPageMs == 0 && wallet.waitForReadyRead(20000)) {
            while (wallet.canReadLine()) {
                const QByteArray line = wallet.readLine().trimmed();
                if (line == "frame")
                    firstFrameMs = clock.nsecsElapsed() / 1e6;
                else if (line == "mainHome")
                    mainPageMs = clock.nsecsElapsed() / 1e6;
            }
        }
        wallet.waitForFinished(10000);
        if (mainPageMs == 0) {
            state.SkipWithError("the wallet never showed the main page");
            break;
        }
        state.SetIterationTime(mainPageMs / 1000);
        firstFrameTotal += firstFrameMs;
        mainPageTotal += mainPageMs;
    }
    state.counters["first_frame_ms"] = benchmark::Counter(firstFrameTotal, benchmark::Counter::kAvgIterations);
    state.counters["main_page_ms"] = benchmark::Counter(mainPageTotal, benchmark::Counter::kAvgIterations);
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
