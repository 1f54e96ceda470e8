// The request signer against the examples AWS publishes for Signature
// Version 4: S3's single-chunk PUT and GET examples, a query-string
// request, and the general test suite's plain GET. A signature that
// matches proves the canonical request, the string to sign and the key
// derivation byte for byte.

#include "storage/sig_v4.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Headers = QList<QPair<QByteArray, QByteArray>>;
Q_DECLARE_METATYPE(Headers)

namespace {
const QByteArray kS3Access = "AKIAIOSFODNN7EXAMPLE";
const QByteArray kS3Secret = "wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY";
const QByteArray kSuiteAccess = "AKIDEXAMPLE";
const QByteArray kSuiteSecret = "wJalrXUtnFEMI/K7MDENG+bPxRfiCYEXAMPLEKEY";
const QByteArray kEmptyHash = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";

QDateTime utc(const char *text)
{
    const QDateTime local = QDateTime::fromString(QString::fromLatin1(text), u"yyyyMMdd'T'HHmmss'Z'"_s);
    return QDateTime(local.date(), local.time(), Qt::UTC);
}
}

class tst_SigV4 : public QObject
{
    Q_OBJECT

private slots:
    void publishedExamples_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<Headers>("query");
        QTest::addColumn<Headers>("headers");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QByteArray>("accessKey");
        QTest::addColumn<QByteArray>("secretKey");
        QTest::addColumn<QByteArray>("time");
        QTest::addColumn<QByteArray>("service");
        QTest::addColumn<QByteArray>("signedHeaders");
        QTest::addColumn<QByteArray>("signature");

        const QByteArray s3Host = "examplebucket.s3.amazonaws.com";
        // The path holds "$", which the canonical request percent-encodes.
        QTest::newRow("S3 PUT object with payload hash")
            << QByteArray("PUT") << QByteArray("/test$file.text") << Headers{}
            << Headers{{"Host", s3Host},
                       {"Date", "Fri, 24 May 2013 00:00:00 GMT"},
                       {"x-amz-date", "20130524T000000Z"},
                       {"x-amz-storage-class", "REDUCED_REDUNDANCY"},
                       {"x-amz-content-sha256", SigV4::sha256Hex("Welcome to Amazon S3.")}}
            << QByteArray("Welcome to Amazon S3.") << kS3Access << kS3Secret << QByteArray("20130524T000000Z")
            << QByteArray("s3") << QByteArray("date;host;x-amz-content-sha256;x-amz-date;x-amz-storage-class")
            << QByteArray("98ad721746da40c64f1a55b78f14c238d841ea1380cd77a1b5971af0ece108bd");
        QTest::newRow("S3 GET object with a range")
            << QByteArray("GET") << QByteArray("/test.txt") << Headers{}
            << Headers{{"host", s3Host}, {"range", "bytes=0-9"}, {"x-amz-content-sha256", kEmptyHash},
                       {"x-amz-date", "20130524T000000Z"}}
            << QByteArray() << kS3Access << kS3Secret << QByteArray("20130524T000000Z") << QByteArray("s3")
            << QByteArray("host;range;x-amz-content-sha256;x-amz-date")
            << QByteArray("f0e8bdb87c964420e857bd35b5d6ed310bd44f0170aba48dd91039c6036bdb41");
        QTest::newRow("S3 GET bucket lifecycle, a query name without value")
            << QByteArray("GET") << QByteArray("/") << Headers{{"lifecycle", ""}}
            << Headers{{"host", s3Host}, {"x-amz-content-sha256", kEmptyHash}, {"x-amz-date", "20130524T000000Z"}}
            << QByteArray() << kS3Access << kS3Secret << QByteArray("20130524T000000Z") << QByteArray("s3")
            << QByteArray("host;x-amz-content-sha256;x-amz-date")
            << QByteArray("fea454ca298b7da1c68078a5d1bdbfbbe0d65c699e0f91ac7a200a0136783543");
        QTest::newRow("S3 list objects, query sorted by name")
            << QByteArray("GET") << QByteArray("/") << Headers{{"prefix", "J"}, {"max-keys", "2"}}
            << Headers{{"host", s3Host}, {"x-amz-content-sha256", kEmptyHash}, {"x-amz-date", "20130524T000000Z"}}
            << QByteArray() << kS3Access << kS3Secret << QByteArray("20130524T000000Z") << QByteArray("s3")
            << QByteArray("host;x-amz-content-sha256;x-amz-date")
            << QByteArray("34b48302e7b5fa45bde8084f4b7868a86f0a534bc59db6670ed5711ef69dc6f7");
        QTest::newRow("test suite get-vanilla")
            << QByteArray("GET") << QByteArray("/") << Headers{}
            << Headers{{"Host", "example.amazonaws.com"}, {"X-Amz-Date", "20150830T123600Z"}}
            << QByteArray() << kSuiteAccess << kSuiteSecret << QByteArray("20150830T123600Z")
            << QByteArray("service") << QByteArray("host;x-amz-date")
            << QByteArray("5fa00fa31553b73ebf1942676e86291e8372ff2a2260956d9b8aae1d763fbf31");
    }

    void publishedExamples()
    {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(Headers, query);
        QFETCH(Headers, headers);
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, accessKey);
        QFETCH(QByteArray, secretKey);
        QFETCH(QByteArray, time);
        QFETCH(QByteArray, service);
        QFETCH(QByteArray, signedHeaders);
        QFETCH(QByteArray, signature);

        const SigV4::Request request{.method = method, .path = path, .query = query, .headers = headers,
                                     .payloadHash = SigV4::sha256Hex(payload)};
        const QDateTime at = utc(time.constData());
        QCOMPARE(SigV4::amzDate(at), time);
        const QByteArray authorization =
            SigV4::authorization(request, accessKey, secretKey, at, {.region = "us-east-1", .service = service});
        QCOMPARE(authorization, "AWS4-HMAC-SHA256 Credential=" + accessKey + '/' + time.left(8) + "/us-east-1/"
                                    + service + "/aws4_request, SignedHeaders=" + signedHeaders
                                    + ", Signature=" + signature);
    }

    // The intermediate texts of the PUT example, as the documentation
    // prints them: a wrong signature above points here.
    void putExampleSteps()
    {
        const SigV4::Request request{
            .method = "PUT",
            .path = "/test$file.text",
            .query = {},
            .headers = {{"date", "Fri, 24 May 2013 00:00:00 GMT"},
                        {"host", "examplebucket.s3.amazonaws.com"},
                        {"x-amz-content-sha256", "44ce7dd67c959e0d3524ffac1771dfbba87d2b6b4b4e99e42034a8b803f8b072"},
                        {"x-amz-date", "20130524T000000Z"},
                        {"x-amz-storage-class", "REDUCED_REDUNDANCY"}},
            .payloadHash = "44ce7dd67c959e0d3524ffac1771dfbba87d2b6b4b4e99e42034a8b803f8b072"};
        QCOMPARE(SigV4::sha256Hex("Welcome to Amazon S3."), request.payloadHash);
        const QByteArray canonical = SigV4::canonicalRequest(request);
        QCOMPARE(canonical, QByteArray("PUT\n/test%24file.text\n\n"
                                       "date:Fri, 24 May 2013 00:00:00 GMT\n"
                                       "host:examplebucket.s3.amazonaws.com\n"
                                       "x-amz-content-sha256:44ce7dd67c959e0d3524ffac1771dfbba87d2b6b4b4e99e42034a8b803f8b072\n"
                                       "x-amz-date:20130524T000000Z\n"
                                       "x-amz-storage-class:REDUCED_REDUNDANCY\n\n"
                                       "date;host;x-amz-content-sha256;x-amz-date;x-amz-storage-class\n"
                                       "44ce7dd67c959e0d3524ffac1771dfbba87d2b6b4b4e99e42034a8b803f8b072"));
        QCOMPARE(SigV4::stringToSign(canonical, utc("20130524T000000Z"), {.region = "us-east-1", .service = "s3"}),
                 QByteArray("AWS4-HMAC-SHA256\n20130524T000000Z\n20130524/us-east-1/s3/aws4_request\n"
                            "9e0e90d9c76de8fa5b200d8c849cd5b8dc7a3be3951ddb7f6a76b4158342019d"));
    }

    void signingKeyDerivation()
    {
        // AWS's example of deriving a signing key (IAM, 15 February 2012).
        QCOMPARE(SigV4::signingKey(kSuiteSecret, utc("20120215T000000Z"), {.region = "us-east-1", .service = "iam"})
                     .toHex(),
                 QByteArray("f4780e2d9f65fa895f9c67b32ce1baf0b0d8a43505a000a1a9e090d414db404d"));
    }

    void uriEncoding_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("keepSlash");
        QTest::addColumn<QByteArray>("encoded");
        QTest::newRow("unreserved stay") << QByteArray("aZ09-._~") << false << QByteArray("aZ09-._~");
        QTest::newRow("slash kept in a path") << QByteArray("/b/k.png") << true << QByteArray("/b/k.png");
        QTest::newRow("slash encoded in a query") << QByteArray("a/b") << false << QByteArray("a%2Fb");
        QTest::newRow("blank and plus") << QByteArray("a b+c") << false << QByteArray("a%20b%2Bc");
        QTest::newRow("UTF-8 bytes, capital hex") << QByteArray("\xc3\xa9") << true << QByteArray("%C3%A9");
    }

    void uriEncoding()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, keepSlash);
        QFETCH(QByteArray, encoded);
        QCOMPARE(SigV4::uriEncode(text, keepSlash), encoded);
    }
};

QTEST_APPLESS_MAIN(tst_SigV4)
#include "tst_sig_v4.moc"
