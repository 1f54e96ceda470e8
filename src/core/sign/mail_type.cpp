/*
 * Converts a mail type to its number and name, and accepts only the exact name, case included, on
 * the way back.
 */
#include "core/sign/mail_type.h"

int codeOf(MailType type)
{
    return int(type);
}

QString nameOf(MailType type)
{
    switch (type) {
    case MailType::MSG_SEND_TX: return QStringLiteral("MSG_SEND_TX");
    }
    return QString();
}

std::optional<MailType> mailTypeFromName(const QString &name)
{
    if (name == nameOf(MailType::MSG_SEND_TX))
        return MailType::MSG_SEND_TX;
    return std::nullopt;
}
