// A transfer record's "context" text as the node answers it: its event type
// is read in time linear in the text, however many members or levels it has,
// and agrees with a reading of the whole context.

#include "fuzz_support.h"

#include "core/utf8_text.h"
#include "net/models/wallet_tx_detail_entity.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    WalletTxDetailEntity record;
    record.context = Utf8Text::decode(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    const std::optional<QString> type = record.eventType();

    const Json whole = JsonRecord::parse(record.context->toStdString());
    std::optional<QString> expected;
    if (whole.is_object()) {
        const auto member = whole.find("eventType");
        if (member != whole.end() && member->is_string())
            expected = Utf8Text::decode(member->get_ref<const std::string &>());
    }
    FUZZ_CHECK(type == expected);
    return 0;
}
