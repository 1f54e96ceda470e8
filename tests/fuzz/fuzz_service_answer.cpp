// Service answers: any body is parsed or discarded, and an envelope's data is
// read into the records of the answers without crashing; a record error is
// always JsonTypeError.

#include "fuzz_support.h"

#include "net/api_response.h"
#include "net/context_data.h"
#include "net/json_record.h"
#include "net/models/check_version_data_entity.h"
#include "net/models/get_token_list_entity.h"
#include "net/models/get_tx_list_content.h"
#include "net/models/get_used_token_balance_detail_entity.h"
#include "net/models/node_server_entity.h"
#include "net/models/tov_scan_data_entity.h"
#include "net/models/wallet_get_tx_list_entity.h"
#include "net/models/wallet_instance_list_entity.h"
#include "net/models/wallet_instance_price_entity.h"

namespace {

template<typename Record>
void readAs(const Json &value)
{
    try {
        const Record record = JsonRecord::read<Record>(value);
        // What a record writes, it reads back.
        (void)JsonRecord::read<Record>(JsonRecord::write(record));
    } catch (const JsonTypeError &) {
    }
    try {
        (void)JsonKind<QList<Record>>::read(value, "data");
    } catch (const JsonTypeError &) {
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    Json value = JsonRecord::parse(text);
    if (value.is_discarded())
        return 0;

    // The tree holds what was read: written out and read again, it is the same.
    const std::string written = value.dump();
    FUZZ_CHECK(JsonRecord::parse(written).dump() == written);
    (void)ContextData::fromJson(value);

    ApiResponse response;
    try {
        response = ApiResponse::fromJson(std::move(value));
    } catch (const JsonTypeError &) {
        return 0;
    }
    const Json &answer = response.data;
    readAs<CheckVersionDataEntity>(answer);
    readAs<GetTokenListEntity>(answer);
    readAs<GetTxListContent>(answer);
    readAs<GetUsedTokenBalanceDetailEntity>(answer);
    readAs<NodeServerEntity>(answer);
    readAs<TovScanDataEntity>(answer);
    readAs<WalletGetTxListEntity>(answer);
    readAs<WalletInstanceListEntity>(answer);
    readAs<WalletInstancePriceEntity>(answer);
    return 0;
}
