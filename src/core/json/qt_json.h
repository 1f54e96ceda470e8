#pragma once

#include "core/json/json_value.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>

#include <optional>

// Qt's JSON reader (QJsonDocument::fromJson) drops a leading U+FEFF from
// every text it reads, which changes keys, passwords and addresses that
// begin with it. These read with the exact reader and hand the result over
// as Qt's JSON types.
namespace QtJson {

// Integers beyond 64 bits become reals, as Qt's reader makes them.
QJsonValue fromValue(const JsonValue &value);

// Nothing unless utf8 is one well-formed JSON object; error then says why.
std::optional<QJsonObject> parseObject(const QByteArray &utf8, QString *error = nullptr);

}
