// Readers of outside text at sizes an attacker may choose, each beside its
// floor: nlohmann's reader over the same JSON text keeping nothing
// (json_scan.h), or one pass over an amount's characters.
// x_floor (floor_ratio.h) must stay flat as the input grows: each member is
// placed in constant time (it once grew with the members read so far), and
// an amount is read or refused in one pass (it once divided per digit).

#include "core/decimal.h"
#include "core/json/json_codec_ex.h"
#include "floor_ratio.h"
#include "json_scan.h"
#include "net/json_record.h"
#include "store/import_json_entity.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

// One object of n members.
std::string manyMembers(std::int64_t count)
{
    std::string text = "{";
    for (std::int64_t i = 0; i < count; ++i)
        text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    return text + "}";
}

// A JSON wallet export whose one wallet row has n members more.
std::string exportWithManyMembers(std::int64_t count)
{
    std::string members = manyMembers(count);
    members.pop_back();
    return R"([{"groupName":"G","walletData":[)" + members + R"(,"address":"Na","name":"W"}]}])";
}

template<typename Read>
void againstScan(benchmark::State &state, const std::string &text, Read read)
{
    FloorMeter meter(state);
    for (auto _ : state) {
        meter.work([&] { read(); });
        meter.floor([&] { benchmark::DoNotOptimize(JsonScan::scan(text)); });
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * std::int64_t(text.size()));
}

void BM_CoreCodecMembers(benchmark::State &state)
{
    const std::string text = manyMembers(state.range(0));
    const QByteArray utf8 = QByteArray::fromStdString(text);
    againstScan(state, text, [&] { benchmark::DoNotOptimize(JsonCodecEx::decode(utf8)); });
}
BENCHMARK(BM_CoreCodecMembers)->Arg(1000)->Arg(10000)->Arg(80000)->Unit(benchmark::kMillisecond);

void BM_ServiceReaderMembers(benchmark::State &state)
{
    const std::string text = manyMembers(state.range(0));
    againstScan(state, text, [&] { benchmark::DoNotOptimize(JsonRecord::parse(text)); });
}
BENCHMARK(BM_ServiceReaderMembers)->Arg(1000)->Arg(10000)->Arg(80000)->Unit(benchmark::kMillisecond);

void BM_JsonWalletImportMembers(benchmark::State &state)
{
    const std::string text = exportWithManyMembers(state.range(0));
    const QByteArrayView view(text.data(), qsizetype(text.size()));
    againstScan(state, text, [&] {
        if (!ImportJsonEntity::parse(view))
            state.SkipWithError("the export was refused");
    });
}
BENCHMARK(BM_JsonWalletImportMembers)->Arg(1000)->Arg(10000)->Arg(80000)->Unit(benchmark::kMillisecond);

// "1." and n zeros: read up to the digit bound, refused beyond it.
void BM_AmountText(benchmark::State &state)
{
    const QString text = QStringLiteral("1.") + QString(state.range(0), u'0');
    FloorMeter meter(state);
    for (auto _ : state) {
        meter.work([&] { benchmark::DoNotOptimize(Decimal::parse(text)); });
        meter.floor([&] { benchmark::DoNotOptimize(std::count(text.begin(), text.end(), u'0')); });
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_AmountText)->Arg(8)->Arg(60)->Arg(100000)->Arg(4000000)->Unit(benchmark::kMicrosecond);

}

BENCHMARK_MAIN();
