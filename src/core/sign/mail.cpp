/*
 * Builds, hashes, writes and reads mails. A new mail gets its other fields first and its hash
 * last, because the hash covers a text made from them. Both ways of making a mail share
 * hashStringWith() and jsonWith(), so they agree on every character, and newMailJson() only saves
 * quoting the body twice. fromJson() goes the other way and takes the hash from the JSON.
 */
#include "core/sign/mail.h"

#include "core/bytes_util.h"
#include "core/core_error.h"
#include "core/json/json_encoder.h"
#include "core/json/json_members.h"

Mail Mail::newMail(const QString &body)
{
    return newMailOfType(body, MailType::MSG_SEND_TX);
}

// The hash covers the type, the body and both conditions, so a setter called on one of these
// afterwards leaves the old hash in place. Status, cause and markBlockHeight are outside the hash
// text and can change without a new hash.
Mail Mail::newMailOfType(const QString &body, MailType type)
{
    Mail mail;
    mail.setMailType(type);
    mail.body = body;
    // A default Mail is FAILED, so the pending status has to be set here.
    mail.setConditionInstance(0).setConditionBlock(0).setMailStatus(MailStatus::PENDING).setCause(QString());
    mail.hash = mail.toHash();
    return mail;
}

// Repeats the field setup of newMailOfType() for the default type; a change to one has to be made
// in the other, or the two give different mails.
QString Mail::newMailJson(const QString &body)
{
    Mail mail;
    mail.body = body;
    mail.setConditionInstance(0).setConditionBlock(0).setMailStatus(MailStatus::PENDING).setCause(QString());
    const QString quotedBody = JsonEncoder::quote(body);
    mail.hash = hashOf(mail.hashStringWith(quotedBody));
    return mail.jsonWith(quotedBody);
}

// The comma right after the opening brace belongs to the hashed text. Changing a space, a name or
// the order here changes the hash of every mail.
QString Mail::hashStringWith(const QString &quotedBody) const
{
    QString text;
    // The fixed text and the type name take 72 characters, which leaves 24 for the two numbers; a
    // longer text only costs another allocation.
    text.reserve(quotedBody.size() + 96);
    text += QLatin1String("Mail{, mailType=") + nameOf(mailType) + QLatin1String(", body=");
    text += quotedBody;
    text += QLatin1String(", conditionInstance=") + QString::number(conditionInstance);
    text += QLatin1String(", conditionBlock=") + QString::number(conditionBlock) + u'}';
    return text;
}

QString Mail::toHashString() const
{
    return hashStringWith(JsonEncoder::quote(body));
}

// The digest has 32 bytes, so the result has 2 + 64 = 66 characters.
QString Mail::hashOf(const QString &hashString)
{
    return QLatin1String("0x") + BytesUtil::convertDataToHexStr(BytesUtil::black2b256(hashString.toUtf8()));
}

QString Mail::toHash() const
{
    return hashOf(toHashString());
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

// The members of toJsonValue(), in its order, written directly so that a
// body quoted once serves the hash text too.
QString Mail::jsonWith(const QString &quotedBody) const
{
    QString json;
    json.reserve(quotedBody.size() + 256);
    json += QLatin1String("{\"hash\":") + JsonEncoder::quote(hash);
    json += QLatin1String(",\"mailType\":") + JsonEncoder::quote(nameOf(mailType));
    json += QLatin1String(",\"body\":");
    // The body already has its quotes and escapes; quoting it again here would escape it twice.
    json += quotedBody;
    json += QLatin1String(",\"conditionInstance\":") + QString::number(conditionInstance);
    json += QLatin1String(",\"conditionBlock\":") + QString::number(conditionBlock);
    json += QLatin1String(",\"mailStatus\":") + JsonEncoder::quote(nameOf(mailStatus));
    json += QLatin1String(",\"cause\":") + JsonEncoder::quote(cause);
    json += QLatin1String(",\"markBlockHeight\":") + QString::number(markBlockHeight) + u'}';
    return json;
}

QString Mail::toJson() const
{
    return jsonWith(JsonEncoder::quote(body));
}

Mail Mail::fromJson(const JsonValue &json)
{
    const JsonMembers m(json, QStringLiteral("Mail"));
    const auto type = mailTypeFromName(m.text(QStringLiteral("mailType")));
    const auto status = mailStatusFromName(m.text(QStringLiteral("mailStatus")));
    // Both lookups give nothing for an unknown name, so neither optional may be dereferenced
    // before this check.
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
    // One arg() call fills all the places in a single pass, so a "%1" inside the body or cause is
    // not taken for a place.
    return QStringLiteral("Mail{hash='%1', mailType=%2, body='%3', conditionInstance=%4, conditionBlock=%5, "
                          "mailStatus=%6, cause='%7', markBlockHeight=%8}")
        .arg(hash, nameOf(mailType), body, QString::number(conditionInstance), QString::number(conditionBlock),
             debugTextOf(mailStatus), cause, QString::number(markBlockHeight));
}
