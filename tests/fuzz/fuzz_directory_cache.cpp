// The DApp directory's kept answers: any file reads as two answers or as
// none, what reads is within the directory's limits, and what is written
// reads back as itself. Any JSON cut to the limits stays within them.

#include "fuzz_support.h"

#include "state/dapp_directory_cache.h"

namespace {

// Counts groups and rows in directory answers and uses those counts to judge both the file reader
// and the trimming functions. The helpers object only to lists that are too long: a part that is
// missing or of another type passes, as there is nothing to count. Each input takes two separate
// routes, first as a kept file through fromBytes and toBytes, then as plain JSON through trimIndex
// and trimExplore, so a refusal by the first does not skip the second.
bool withinLimits(const Json &groups)
{
    if (!groups.is_array())
        return true;
    if (groups.size() > std::size_t(DappDirectoryCache::MaxGroups))
        return false;
    for (const Json &group : groups) {
        if (group.is_object() && group.contains("dappList") && group["dappList"].is_array()
            && group["dappList"].size() > std::size_t(DappDirectoryCache::MaxRowsPerList))
            return false;
    }
    return true;
}

bool indexWithinLimits(const Json &index)
{
    if (!index.is_object() || !index.contains("data") || !index["data"].is_object())
        return true;
    const Json &data = index["data"];
    for (const char *list : {"hotList", "faqList"}) {
        if (data.contains(list) && data[list].is_array()
            && data[list].size() > std::size_t(DappDirectoryCache::MaxRowsPerList))
            return false;
    }
    return !data.contains("moduleList") || withinLimits(data["moduleList"]);
}

bool exploreWithinLimits(const Json &explore)
{
    return !explore.is_object() || !explore.contains("data") || withinLimits(explore["data"]);
}

}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = Fuzz::bytes(data, size);
    if (const auto answers = DappDirectoryCache::fromBytes(bytes)) {
        FUZZ_CHECK(answers->index && answers->explore);
        FUZZ_CHECK(indexWithinLimits(*answers->index));
        FUZZ_CHECK(exploreWithinLimits(*answers->explore));
        const QByteArray written = DappDirectoryCache::toBytes(*answers);
        const auto again = DappDirectoryCache::fromBytes(written);
        FUZZ_CHECK(again);
        // Compares the bytes of two writes, so a second round trip must change nothing, though the
        // input itself may be laid out differently.
        FUZZ_CHECK(DappDirectoryCache::toBytes(*again) == written);
    }
    Json answer = JsonRecord::parse(bytes.toStdString());
    if (answer.is_discarded())
        return 0;
    // Copied before trimIndex, which changes its argument in place, so that trimExplore gets the
    // uncut document.
    Json explore = answer;
    DappDirectoryCache::trimIndex(answer);
    FUZZ_CHECK(indexWithinLimits(answer));
    DappDirectoryCache::trimExplore(explore);
    FUZZ_CHECK(exploreWithinLimits(explore));
    return 0;
}
