// The upload's limits against stores that misbehave: an error whose body
// never ends is cut short and still read for its code, and an answer that
// never comes, or comes a byte at a time, ends at the deadline after the
// last byte; the wait for it can be cancelled.

#include "fakes/fake_clock.h"
#include "storage/object_storage_client.h"
#include "storage/object_upload.h"
#include "support/scripted_store.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ScriptedStore::Answer)

namespace {

ObjectStorageSettings settingsFor(const ScriptedStore &store)
{
    ObjectStorageSettings settings;
    settings.endpoint = QUrl(store.endpoint());
    settings.publicHost = u"objects.example"_s;
    settings.bucket = QString::fromLatin1(ObjectStorageSettings::DefaultBucket);
    settings.region = ObjectStorageSettings::DefaultRegion;
    settings.accessKey = "AKIA0000000000000000";
    settings.secretKey = "secret";
    return settings;
}

std::optional<ObjectUpload::Outcome> outcomeOf(QFuture<ObjectUpload::Outcome> finished, int ms = 30'000)
{
    if (!QTest::qWaitFor([&] { return finished.isFinished(); }, ms) || finished.resultCount() == 0)
        return std::nullopt;
    return finished.result();
}

}

class tst_ObjectUpload : public QObject
{
    Q_OBJECT

private slots:
    // The error's code comes from its first bytes; the rest is never taken
    // in, and the connection is closed long before the store would stop.
    void endlessErrorIsCutShort()
    {
        ScriptedStore store(ScriptedStore::Answer::EndlessError);
        ObjectStorageClient client(settingsFor(store));
        ObjectUpload *upload = client.put(u"logo.png"_s, QByteArray(2048, 'p'), u"image/png"_s);
        const auto outcome = outcomeOf(upload->finished());
        QVERIFY(outcome);
        QCOMPARE(outcome->status, ObjectUpload::Status::Refused);
        QCOMPARE(outcome->detail, u"HTTP 403 AccessDenied"_s);
        QTRY_VERIFY(store.clientClosed());
        QVERIFY2(store.answerBytesWritten() < ScriptedStore::StopAfterBytes / 4,
                 qPrintable(QString::number(store.answerBytesWritten())));
    }

    // However the store keeps the line busy, the answer has its deadline
    // after the last byte, and not before it.
    void answerHasADeadline_data()
    {
        QTest::addColumn<ScriptedStore::Answer>("answer");
        QTest::newRow("no answer") << ScriptedStore::Answer::Silent;
        QTest::newRow("answer dripped") << ScriptedStore::Answer::Drip;
    }

    void answerHasADeadline()
    {
        QFETCH(ScriptedStore::Answer, answer);
        ScriptedStore store(answer);
        FakeClock clock;
        ObjectStorageClient client(settingsFor(store));
        ObjectUpload *upload = client.put(u"logo.png"_s, QByteArray(4096, 'p'), u"image/png"_s, &clock);
        QFuture<ObjectUpload::Outcome> finished = upload->finished();
        QVERIFY(!upload->awaitingAnswer());
        clock.advance(ObjectUpload::AnswerDeadlineMs);   // no deadline while bytes go
        QTRY_VERIFY(upload->awaitingAnswer());
        QCOMPARE(store.requests(), 1);
        QVERIFY(!finished.isFinished());

        clock.advance(ObjectUpload::AnswerDeadlineMs - 1);
        QTest::qWait(2 * ScriptedStore::DripMs);   // a drip or two arrives meanwhile
        QVERIFY(!finished.isFinished());
        clock.advance(1);
        const auto outcome = outcomeOf(finished, 1000);
        QVERIFY(outcome);
        QCOMPARE(outcome->status, ObjectUpload::Status::Failed);
        QTRY_VERIFY(store.clientClosed());
    }

    void cancelWhileAwaitingTheAnswer()
    {
        ScriptedStore store(ScriptedStore::Answer::Silent);
        FakeClock clock;
        ObjectStorageClient client(settingsFor(store));
        ObjectUpload *upload = client.put(u"logo.png"_s, QByteArray(4096, 'p'), u"image/png"_s, &clock);
        QFuture<ObjectUpload::Outcome> finished = upload->finished();
        QTRY_VERIFY(upload->awaitingAnswer());
        upload->cancel();
        const auto outcome = outcomeOf(finished, 1000);
        QVERIFY(outcome);
        QCOMPARE(outcome->status, ObjectUpload::Status::Cancelled);
        QTRY_VERIFY(store.clientClosed());
        QCOMPARE(clock.waiting(), 0);   // the deadline went with the upload
    }
};

QTEST_MAIN(tst_ObjectUpload)
#include "tst_object_upload.moc"
