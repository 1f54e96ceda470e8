/*
 * Checks how a mail is built, hashed, written as JSON and read back. newMail wraps a body text and
 * stores the hash of the text that toHashString makes from the type, body and condition fields.
 * Status, cause and mark height can change later without touching that hash. The JSON carries the
 * whole state, and reading it back must give the same text and hash.
 */
#include "core/bytes_util.h"
#include "core/core_error.h"
#include "core/json/json_codec_ex.h"
#include "core/sign/mail.h"

#include <QTest>

class tst_Mail : public QObject
{
    Q_OBJECT

private slots:
    void emptyObjectBody()
    {
        const Mail mail = Mail::newMail(QStringLiteral("{}"));
        const QString text = mail.toHashString();
        // The comma right after the brace belongs to the hashed text; tidying it away would change
        // the hash of every mail.
        QCOMPARE(text, QStringLiteral(
                           "Mail{, mailType=MSG_SEND_TX, body=\"{}\", conditionInstance=0, conditionBlock=0}"));
        QCOMPARE(text.size(), 78);
        QCOMPARE(mail.hash, QStringLiteral("0x5fded3fe6c2f5da0bd57975084d38497dfd37e992a29bfe12470e902e87bc7ac"));
        // The line above pins the value; this one shows its making: BLAKE2b-256 over the UTF-8
        // text, in hex behind "0x".
        QCOMPARE(mail.hash, "0x" + BytesUtil::convertDataToHexStr(BytesUtil::black2b256(text.toUtf8())));
    }

    void newMailJson()
    {
        const Mail mail = Mail::newMail(QStringLiteral("{\"a\":\"b\"}"));
        QCOMPARE(mail.toJson(),
                 "{\"hash\":\"" + mail.hash
                     + "\",\"mailType\":\"MSG_SEND_TX\",\"body\":\"{\\\"a\\\":\\\"b\\\"}\","
                       "\"conditionInstance\":0,\"conditionBlock\":0,\"mailStatus\":\"PENDING\",\"cause\":\"\","
                       "\"markBlockHeight\":0}");
        // The quotes of the body are escaped in the hash text as in the JSON.
        QVERIFY(mail.toHashString().contains(QLatin1String("body=\"{\\\"a\\\":\\\"b\\\"}\",")));
        QCOMPARE(JsonCodecEx::decode(mail.toJson()).toMap().size(), size_t(8));
    }

    void defaultsBeforeBuilding()
    {
        // A bare Mail starts as FAILED, and newMail is what makes it PENDING.
        const Mail mail;
        QCOMPARE(mail.mailStatus, MailStatus::FAILED);
        QCOMPARE(mail.mailType, MailType::MSG_SEND_TX);
        QCOMPARE(debugTextOf(MailStatus::PENDING), QStringLiteral("MailStatus.PENDING"));
        QCOMPARE(codeOf(MailStatus::FAILED), -1);
    }

    void hashCoversEveryCharacterOfTheBody_data()
    {
        QTest::addColumn<QString>("body");
        // Each row departs from the original body at one place. Three of the four are not valid
        // JSON, which newMail accepts because it takes the body as plain text.
        QTest::newRow("first character") << QStringLiteral("[\"value\":1000000000}");
        QTest::newRow("a digit") << QStringLiteral("{\"value\":1000000001}");
        QTest::newRow("last character") << QStringLiteral("{\"value\":1000000000 ");
        QTest::newRow("a non-ASCII letter") << QStringLiteral("{\"value\":1000000000}\xe9");
    }

    void hashCoversEveryCharacterOfTheBody()
    {
        QFETCH(QString, body);
        const QString original = Mail::newMail(QStringLiteral("{\"value\":1000000000}")).hash;
        QVERIFY(Mail::newMail(body).hash != original);
    }

    // Hash, status, cause and mark height are not part of the hash text.
    void hashTextLeavesOutTheMailState()
    {
        Mail mail = Mail::newMail(QStringLiteral("{}"));
        const QString text = mail.toHashString();
        // These setters return the mail, so calls can be chained.
        mail.setMailStatus(MailStatus::FAILED).setCause(QStringLiteral("x"));
        mail.markBlockHeight = 9;
        mail.hash.clear();
        QCOMPARE(mail.toHashString(), text);
    }

    void readBack()
    {
        const Mail mail = Mail::newMail(QStringLiteral("{\"q\":\"\\u001f\"}"));
        const Mail back = Mail::fromJson(JsonCodecEx::decode(mail.toJson()));
        QCOMPARE(back.toJson(), mail.toJson());
        QCOMPARE(back.toHash(), mail.hash);
        // A hash alone is not enough: missing members are an error and are not filled with
        // defaults.
        QVERIFY_THROWS_EXCEPTION(CoreError, Mail::fromJson(JsonCodecEx::decode(QByteArray("{\"hash\":\"0x\"}"))));
    }
};

QTEST_APPLESS_MAIN(tst_Mail)
#include "tst_mail.moc"
