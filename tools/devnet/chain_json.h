#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

// How the chain reads every JSON text it is sent (mails, their contexts,
// administration bodies, fixture files): with its own reader, so that a
// fault of the wallet's reader cannot hide behind the chain agreeing with
// it. Member order and 64-bit integers are kept. A text nesting more than
// kMaxDepth lists and objects is refused, and so is an object that names a
// member twice: which of the two a reader keeps is its own choice, and a
// mail must not say one thing to the chain and another to a wallet.
namespace ChainJson {

using Json = nlohmann::ordered_json;

inline constexpr std::size_t kMaxDepth = 512;

// The value, or a discarded one when the text is refused, with *why (when
// given) saying what is wrong.
Json parse(std::string_view text, std::string *why = nullptr);

// The member of an object, or null when it is absent or the value is not
// an object.
const Json &member(const Json &object, const char *key);

}
