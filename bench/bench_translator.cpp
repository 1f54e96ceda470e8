/*
 * Times text lookups with Google Benchmark: plain keys, a getter, a template with arguments, and
 * the LocalService::keys() call. Setup stays outside the timed loops, and DoNotOptimize keeps the
 * compiler from dropping unread results.
 */
#include "app/string_res.h"
#include "app/translator.h"

#include <benchmark/benchmark.h>

// A screen builds dozens of texts per frame; each is a lookup.

static void lookup(benchmark::State &state, int language, const char *key)
{
    Translator translator;
    translator.install(language);
    // Converted once before the loop, so building the QString stays out of the figure.
    const QString text = QString::fromLatin1(key);
    for (auto _ : state)
        benchmark::DoNotOptimize(translator.translate(text));
}
BENCHMARK_CAPTURE(lookup, own_locale, 2, "service_connection_error");
BENCHMARK_CAPTURE(lookup, through_fallback, 4, "wallet_address_not_match");
BENCHMARK_CAPTURE(lookup, unknown_key, 4, "no_such_key");

static void BM_StringResGetter(benchmark::State &state)
{
    // The getter takes no translator, so the language is installed on the shared instance, where
    // it outlasts this benchmark.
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
