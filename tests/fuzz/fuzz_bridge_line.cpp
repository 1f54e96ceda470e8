// A page's console line and the reply built from page-chosen text: the line
// parser reads a request only when the name it found is the one the record
// carries, its ids are the integers the line wrote (read again by the stock
// reader: never wrapped, never beyond 64 signed bits), and the reply literal
// always gives back exactly the JSON text, with no raw quote or line
// terminator that would end it early.

#include "fuzz_support.h"

#include "bridge/bridge_protocol.h"
#include "bridge/wallet_connect_entity.h"
#include "core/utf8_text.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace {

// The value of the single-quoted literal the reply script holds.
QString literalValue(const QString &script, bool *wellFormed)
{
    const qsizetype open = script.indexOf(u"('");
    *wellFormed = open > 0 && script.endsWith(u"')");
    if (!*wellFormed)
        return {};
    const QStringView body = QStringView(script).mid(open + 2, script.size() - open - 4);
    QString value;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        if (c == u'\'' || c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029)) {
            *wellFormed = false;   // would end the literal or the line
            return {};
        }
        if (c != u'\\') {
            value += c;
            continue;
        }
        if (++i >= body.size()) {
            *wellFormed = false;
            return {};
        }
        const QChar e = body[i];
        if (e == u'n')
            value += u'\n';
        else if (e == u'r')
            value += u'\r';
        else if (e == u'u' && i + 4 < body.size()) {
            value += QChar(body.mid(i + 1, 4).toUShort(nullptr, 16));
            i += 4;
        } else
            value += e;
    }
    return value;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const bool quiet = (Fuzz::quietLogs(), true);
    Q_UNUSED(quiet);
    const QString line = Utf8Text::decode(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));

    if (const auto request = ConsoleLine::parse(line)) {
        FUZZ_CHECK(line.contains(u"callBack"));
        FUZZ_CHECK(request->entity.callBack == BridgeProtocol::requestName(request->request));
        const qsizetype space = line.indexOf(u' ');
        const QByteArray piece = (space < 0 ? line : line.first(space)).toUtf8();
        const auto outer = nlohmann::json::parse(piece.toStdString(), nullptr, false);
        FUZZ_CHECK(outer.is_string());
        const auto inner = nlohmann::json::parse(outer.get<std::string>(), nullptr, false);
        FUZZ_CHECK(inner.is_object());
        for (const char *key : {"instanceId", "tokenId"}) {
            const std::optional<qint64> &held =
                std::string_view(key) == "instanceId" ? request->entity.instanceId : request->entity.tokenId;
            const auto written = inner.find(key);
            if (written == inner.end() || written->is_null()) {
                FUZZ_CHECK(!held);
            } else if (written->is_number_unsigned()) {
                FUZZ_CHECK(held && *held >= 0 && std::uint64_t(*held) == written->get<std::uint64_t>());
            } else {
                FUZZ_CHECK(held && written->is_number_integer() && *held == written->get<std::int64_t>());
            }
        }
    }

    const BridgeProtocol::ReplyObject object{{"flag", false}, {"message", line.toStdString()}, {"data", ""}};
    const QString script = BridgeProtocol::replyScript(BridgeProtocol::Reply::restoreWallet, object);
    bool wellFormed = false;
    const QString value = literalValue(script, &wellFormed);
    FUZZ_CHECK(wellFormed);
    FUZZ_CHECK(value == QString::fromStdString(object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
    return 0;
}
