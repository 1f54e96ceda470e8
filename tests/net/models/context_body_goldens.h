#pragma once

// Golden texts of the transaction context bodies (kept out of the test's
// Q_OBJECT file: moc misreads some raw strings).

namespace Goldens {

inline constexpr const char *nameEscaped = R"("name":"A\"b\\c/d")";
inline constexpr const char *infoEscaped = R"("info":"line\nnext\ttab\u0001币 ü")";
inline constexpr const char *endsWithNullProtocol = R"("tokenProtocol":"NORMAL","protocol":null})";

}
