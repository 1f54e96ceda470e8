// Known answers for a token deployment: the body's compact text, the text
// that is hashed and its BLAKE2b-256 hash, and the instance record that
// carries them. The expected texts are written out member by member in the
// wire order and the hashes were computed with another BLAKE2b
// implementation, so none of them comes from the code under test.

#include "net/context_data.h"
#include "net/models/token_deploy_entity.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr auto kOwner = "N6ZTPuvtHrs5SAWbGzp8ZcmTMWQ9ZfHN2X";

QString bodyText(const QString &name, const QString &symbol, const QString &info, const QString &amount,
                 const QString &hash)
{
    return u"{\"id\":0,\"instanceId\":0,\"name\":\""_s + name
           + u"\",\"version\":\"1.0\",\"author\":\"\",\"instanceType\":\"Token\",\"hash\":"_s + hash
           + u",\"symbol\":\""_s + symbol + u"\",\"info\":\""_s + info
           + u"\",\"logoUrl\":\"\",\"logoBase64\":\"\",\"amount\":"_s + amount + u",\"initialAmount\":"_s + amount
           + u",\"initialTestNetAmount\":0,\"initialAddress\":\""_s + QLatin1StringView(kOwner)
           + u"\",\"decimals\":9,\"tokenType\":\"FIXED\",\"tokenProtocol\":\"NORMAL\","
             u"\"protocol\":{\"type\":\"NormalProtocol\",\"protocolName\":\"NORMAL\",\"protocolVersion\":\"1.0\","
             u"\"allowDecimal\":true}}"_s;
}

QString quoted(QString text)
{
    return u"\""_s + text.replace(u"\""_s, u"\\\""_s) + u"\""_s;
}

}

class tst_TokenDeployVectors : public QObject
{
    Q_OBJECT

private slots:
    void bodyAndHash_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("info");
        QTest::addColumn<qint64>("units");
        QTest::addColumn<QString>("amountText");
        QTest::addColumn<QString>("hash");

        // Texts are trimmed before they are written.
        QTest::newRow("21 million") << " Corvid" << "CVD " << " Test token " << qint64(21000000000000000)
                                    << "21000000000000000"
                                    << "0xba0becbafe5fd9f57db806de8488b718198cc3efeb9ca3a37512cd834a72943e";
        QTest::newRow("largest supply") << "Max" << "MAX" << "x" << qint64(1000000000000000000)
                                        << "1000000000000000000"
                                        << "0x0ce3bb83b52f7be90fb39cb6049c0dbb68a041a809800403808cd4849daf99e6";
    }

    void bodyAndHash()
    {
        QFETCH(QString, name);
        QFETCH(QString, symbol);
        QFETCH(QString, info);
        QFETCH(qint64, units);
        QFETCH(QString, amountText);
        QFETCH(QString, hash);

        const TokenDeployEntity body = TokenDeployEntity::forDeployment(name, symbol, info, units,
                                                                        u" "_s + QLatin1StringView(kOwner));
        const QString unhashed = bodyText(name.trimmed(), symbol.trimmed(), info.trimmed(), amountText, u"null"_s);
        QCOMPARE(body.toRawJson(), unhashed);
        QCOMPARE(body.toHashString(), u"Token{body="_s + quoted(unhashed) + u"}"_s);
        QCOMPARE(body.toHash(), hash);

        // The record the deployment carries: the hash in the body, as the
        // mined token and as the one related token; unset members are null.
        const QString withHash = bodyText(name.trimmed(), symbol.trimmed(), info.trimmed(), amountText,
                                          u"\""_s + hash + u"\""_s);
        const QString record = u"{\"id\":null,\"tx\":null,\"appName\":\""_s + name.trimmed()
                               + u"\",\"appVersion\":\"1.0\",\"appAddress\":null,\"symbol\":\""_s + symbol.trimmed()
                               + u"\",\"info\":\""_s + info.trimmed()
                               + u"\",\"author\":null,\"instanceType\":\"Token\",\"minedTokenHash\":\""_s + hash
                               + u"\",\"relatedTokensHash\":[\""_s + hash + u"\"],\"data\":"_s + quoted(withHash)
                               + u",\"hash\":null}"_s;
        QCOMPARE(ContextData::text(TokenDeployEntity::deploymentContext(body).toJson()), record);
    }

    // A hash already set is left out of what is hashed.
    void hashIgnoresAnEarlierHash()
    {
        TokenDeployEntity body = TokenDeployEntity::forDeployment(u"Max"_s, u"MAX"_s, u"x"_s, 1000000000000000000,
                                                                  QLatin1StringView(kOwner));
        const QString before = body.toHash();
        body.hash = before;
        QCOMPARE(body.toHash(), before);
    }
};

QTEST_GUILESS_MAIN(tst_TokenDeployVectors)
#include "tst_token_deploy_vectors.moc"
