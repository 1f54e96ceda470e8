#pragma once

#include "net/models/token_record.h"

// The token description a chain instance carries as JSON text (the "data"
// of an instance-list item).
struct InstanceItemDataEntity : TokenRecord<double>
{
    static constexpr auto jsonFields() { return tokenFields(); }
    static InstanceItemDataEntity fromJson(const Json &json) { return JsonRecord::read<InstanceItemDataEntity>(json); }
    // The text must decode to a JSON object; empty text or any other JSON
    // value throws JsonTypeError.
    static InstanceItemDataEntity fromText(const QString &text)
    {
        return fromJson(JsonRecord::parseObject(text.toStdString(), "instance data"));
    }
    Json toJson() const { return JsonRecord::write(*this); }
};
