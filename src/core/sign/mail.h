#pragma once

#include "core/json/json_value.h"
#include "core/sign/mail_status.h"
#include "core/sign/mail_type.h"

#include <QString>

// The envelope a signed transaction is broadcast in: the transaction's JSON
// text as its body, with the mail's own hash over a fixed text form.
struct Mail
{
    QString hash; // "0x" + 64 hex digits
    MailType mailType = MailType::MSG_SEND_TX;
    QString body;
    qint64 conditionInstance = 0;
    qint64 conditionBlock = 0;
    MailStatus mailStatus = MailStatus::FAILED;
    QString cause;
    qint64 markBlockHeight = 0;

    // A pending mail of type MSG_SEND_TX with this body, hashed.
    static Mail newMail(const QString &body);
    static Mail newMailOfType(const QString &body, MailType type);
    // newMail(body).toJson(), with the body quoted once for both the hash
    // text and the JSON text (a transaction body is most of a mail).
    static QString newMailJson(const QString &body);

    Mail &setMailType(MailType type)
    {
        mailType = type;
        return *this;
    }
    Mail &setConditionInstance(qint64 v)
    {
        conditionInstance = v;
        return *this;
    }
    Mail &setConditionBlock(qint64 v)
    {
        conditionBlock = v;
        return *this;
    }
    Mail &setMailStatus(MailStatus status)
    {
        mailStatus = status;
        return *this;
    }
    Mail &setCause(const QString &text)
    {
        cause = text;
        return *this;
    }

    // "Mail{, mailType=MSG_SEND_TX, body=<body as a JSON string>,
    // conditionInstance=0, conditionBlock=0}"
    QString toHashString() const;
    // "0x" + lower-case hex of BLAKE2b-256 of the UTF-8 of toHashString().
    QString toHash() const;

    // The compact JSON text of the eight members, in field order.
    QString toJson() const;
    JsonValue toJsonValue() const;
    // Reads a mail back from its JSON form. Throws CoreError when a member
    // is missing or of the wrong kind.
    static Mail fromJson(const JsonValue &json);

    QString toString() const;

private:
    // The texts above, given the body already quoted as a JSON string.
    QString hashStringWith(const QString &quotedBody) const;
    QString jsonWith(const QString &quotedBody) const;
    static QString hashOf(const QString &hashString);
};
