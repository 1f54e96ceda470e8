#pragma once

#include <QString>

// The user-visible texts of the service client, looked up by translation
// key when shown.
namespace NetTexts {
QString tr(const char *key);
}
