#include "core/sign/mail.h"

#include "core/bytes_util.h"
#include "core/core_error.h"
#include "core/json/json_encoder.h"
#include "core/json/json_members.h"

Mail Mail::newMail(const QString &body)
{
    return newMailOfType(body, MailType::MSG_SEND_TX);
}

Mail Mail::newMailOfType(const QString &body, MailType type)
{
    Mail mail;
    mail.setMailType(type);
    mail.body = body;
    mail.setConditionInstance(0).setConditionBlock(0).setMailStatus(MailStatus::PENDING).setCause(QString());
    mail.hash = mail.toHash();
    return mail;
}

QString Mail::toHashString() const
{
    return QLatin1String("Mail{, mailType=") + nameOf(mailType) + QLatin1String(", body=")
           + JsonEncoder::quote(body) + QLatin1String(", conditionInstance=") + QString::number(conditionInstance)
           + QLatin1String(", conditionBlock=") + QString::number(conditionBlock) + u'}';
}

QString Mail::toHash() const
{
    return QLatin1String("0x") + BytesUtil::convertDataToHexStr(BytesUtil::black2b256(toHashString().toUtf8()));
}

JsonValue Mail::toJsonValue() const
{
    return JsonValue::Map{
        {QStringLiteral("hash"), hash},
        {QStringLiteral("mailType"), nameOf(mailType)},
        {QStringLiteral("body"), body},
        {QStringLiteral("conditionInstance"), conditionInstance},
        {QStringLiteral("conditionBlock"), conditionBlock},
        {QStringLiteral("mailStatus"), nameOf(mailStatus)},
        {QStringLiteral("cause"), cause},
        {QStringLiteral("markBlockHeight"), markBlockHeight},
    };
}

QString Mail::toJson() const
{
    return JsonEncoder::standard().convert(toJsonValue());
}

Mail Mail::fromJson(const JsonValue &json)
{
    const JsonMembers m(json, QStringLiteral("Mail"));
    const auto type = mailTypeFromName(m.text(QStringLiteral("mailType")));
    const auto status = mailStatusFromName(m.text(QStringLiteral("mailStatus")));
    if (!type || !status)
        throw CoreError(QStringLiteral("Mail: unknown mail type or status"));
    Mail mail;
    mail.hash = m.text(QStringLiteral("hash"));
    mail.mailType = *type;
    mail.body = m.text(QStringLiteral("body"));
    mail.conditionInstance = m.integer(QStringLiteral("conditionInstance"));
    mail.conditionBlock = m.integer(QStringLiteral("conditionBlock"));
    mail.mailStatus = *status;
    mail.cause = m.text(QStringLiteral("cause"));
    mail.markBlockHeight = m.integer(QStringLiteral("markBlockHeight"));
    return mail;
}

QString Mail::toString() const
{
    return QStringLiteral("Mail{hash='%1', mailType=%2, body='%3', conditionInstance=%4, conditionBlock=%5, "
                          "mailStatus=%6, cause='%7', markBlockHeight=%8}")
        .arg(hash, nameOf(mailType), body, QString::number(conditionInstance), QString::number(conditionBlock),
             debugTextOf(mailStatus), cause, QString::number(markBlockHeight));
}
