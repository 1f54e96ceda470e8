#include "app/string_res.h"
#include "app/translator.h"

#include <benchmark/benchmark.h>

// A screen builds dozens of texts per frame; each is a lookup.

static void BM_LookupOwnLocale(benchmark::State &state)
{
    Translator translator;
    translator.install(2);
    const QString key = QStringLiteral("service_connection_error");
    for (auto _ : state)
        benchmark::DoNotOptimize(translator.translate(key));
}
BENCHMARK(BM_LookupOwnLocale);

static void BM_LookupThroughFallback(benchmark::State &state)
{
    Translator translator;
    translator.install(4);
    const QString key = QStringLiteral("wallet_address_not_match");
    for (auto _ : state)
        benchmark::DoNotOptimize(translator.translate(key));
}
BENCHMARK(BM_LookupThroughFallback);

static void BM_StringResGetter(benchmark::State &state)
{
    Translator::instance().install(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(StringRes::str_day());
}
BENCHMARK(BM_StringResGetter);

static void BM_Template(benchmark::State &state)
{
    Translator translator;
    translator.install(1);
    const QVariantList args{QStringLiteral("2"), QStringLiteral("Pay MUVO")};
    for (auto _ : state)
        benchmark::DoNotOptimize(translator.translate(QStringLiteral("apply_full_node_step"), args));
}
BENCHMARK(BM_Template);

static void BM_LoadMaps(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(LocalService::keys());
}
BENCHMARK(BM_LoadMaps);

BENCHMARK_MAIN();
