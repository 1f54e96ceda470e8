#include "core/json/json_codec_ex.h"
#include "net/json_record.h"

#include <benchmark/benchmark.h>

#include <string>

// One object of n members: each member must be placed in constant time, so
// the time per member stays flat as n grows (it once grew with n).

static std::string manyMembers(std::int64_t count)
{
    std::string text = "{";
    for (std::int64_t i = 0; i < count; ++i)
        text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    return text + "}";
}

static void BM_CoreCodecMembers(benchmark::State &state)
{
    const std::string text = manyMembers(state.range(0));
    const QByteArray utf8 = QByteArray::fromStdString(text);
    for (auto _ : state)
        benchmark::DoNotOptimize(JsonCodecEx::decode(utf8));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * std::int64_t(text.size()));
}
BENCHMARK(BM_CoreCodecMembers)->Arg(1000)->Arg(10000)->Arg(80000)->Unit(benchmark::kMillisecond);

static void BM_ServiceReaderMembers(benchmark::State &state)
{
    const std::string text = manyMembers(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(JsonRecord::parse(text));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * std::int64_t(text.size()));
}
BENCHMARK(BM_ServiceReaderMembers)->Arg(1000)->Arg(10000)->Arg(80000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
