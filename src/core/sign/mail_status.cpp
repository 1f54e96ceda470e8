/*
 * Converts a mail status to its number and its names, and a name back to its status.
 */
#include "core/sign/mail_status.h"

int codeOf(MailStatus status)
{
    return int(status);
}

QString nameOf(MailStatus status)
{
    switch (status) {
    case MailStatus::PENDING: return QStringLiteral("PENDING");
    case MailStatus::FAILED: return QStringLiteral("FAILED");
    }
    return QString();
}

QString debugTextOf(MailStatus status)
{
    return QStringLiteral("MailStatus.") + nameOf(status);
}

// Comparing with nameOf() keeps both directions in step, case included; a new status has to join
// this list to be readable.
std::optional<MailStatus> mailStatusFromName(const QString &name)
{
    for (MailStatus status : {MailStatus::PENDING, MailStatus::FAILED}) {
        if (name == nameOf(status))
            return status;
    }
    return std::nullopt;
}
