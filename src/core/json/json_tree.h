#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>

// JSON text from outside (service answers, back-up files) decoded into an
// ordered tree: member order and 64-bit integers are kept, a repeated key
// keeps its first place and takes the last value, and each object is built
// in linear time (nlohmann's own builder searches its ordered map for every
// key). The result is discarded when the text is not JSON or nests more than
// kMaxDepth lists and objects (copying or writing such a value would
// overflow the stack).
namespace JsonTree {

inline constexpr int kMaxDepth = 512;

// Picks the members of the top-level object that are built; the others are
// checked as JSON but never built.
using MemberFilter = std::function<bool(const std::string &key)>;

// maxDepth lowers the nesting allowed (at most kMaxDepth) for text whose
// shape is known to be flat.
nlohmann::ordered_json parse(std::string_view text, const MemberFilter &keep = {}, int maxDepth = kMaxDepth);

}
