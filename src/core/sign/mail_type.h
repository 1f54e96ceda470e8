#pragma once

#include <QString>

#include <optional>

// The kind of a mail; its name is written, the code never.
enum class MailType { MSG_SEND_TX = 1 };

int codeOf(MailType type);
// "MSG_SEND_TX": also the value's text form in the mail hash text.
QString nameOf(MailType type);
// Nothing for a name that is no MailType.
std::optional<MailType> mailTypeFromName(const QString &name);
