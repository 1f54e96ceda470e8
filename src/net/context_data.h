#pragma once

#include "core/json/json_value.h"
#include "net/json_record.h"

// A record's JSON as the wallet core's value, for the data of a transaction
// context (ChainSign::SendOptions::contextData): members keep their order,
// integers stay integers.
namespace ContextData {

JsonValue fromJson(const Json &json);

template<typename Body>
JsonValue of(const Body &body)
{
    return fromJson(body.toJson());
}

// The compact text the wallet core writes for the record.
QString text(const Json &json);

}
