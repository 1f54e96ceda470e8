#pragma once

#include <QString>

// The kind of instance a transaction addresses. Its name goes into the
// transaction context; the code is never written.
enum class InstanceType { Core = 1, Token = 2, DApp = 3 };

int codeOf(InstanceType type);
QString nameOf(InstanceType type);
// "InstanceType.Core"; debug texts only.
QString debugTextOf(InstanceType type);
