#pragma once

#include <QString>

#include <optional>

// The state of a mail; its name is written, the code never.
enum class MailStatus { PENDING = 0, FAILED = -1 };

int codeOf(MailStatus status);
QString nameOf(MailStatus status);
// "MailStatus.PENDING"; debug texts only.
QString debugTextOf(MailStatus status);
// Nothing for a name that is no MailStatus.
std::optional<MailStatus> mailStatusFromName(const QString &name);
