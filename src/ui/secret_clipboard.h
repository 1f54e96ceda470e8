#pragma once

#include <QString>

class Clock;

// A secret the user asked to copy (words, a key, an export): marked so that
// clipboard managers that honour the hint keep no history of it, and taken
// off after ClearMs on the clock unless something else was copied since.
// Nothing is toasted; the caller says what was copied.
namespace SecretClipboard {

inline constexpr int ClearMs = 60 * 1000;

void copy(QString text, Clock *clock);

}
