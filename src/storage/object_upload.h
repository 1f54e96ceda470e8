#pragma once

#include <QByteArray>
#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QString>

class Clock;
class QNetworkReply;

// One object on its way to the store. It reports the bytes sent as they
// grow and finishes once the store has answered, the connection failed,
// the answer's deadline passed or cancel() closed it; then it deletes
// itself.
class ObjectUpload : public QObject
{
    Q_OBJECT

public:
    enum class Status {
        Stored,     // the store accepted the object
        Refused,    // the store answered with an error (a bad signature, say)
        Failed,     // no answer: connection, certificate, time-out, an answer too long
        Cancelled,  // cancel() closed the connection
    };
    struct Outcome
    {
        Status status = Status::Failed;
        QString detail;   // for the log: the store's error code or the client's text
    };

    // The store's answer after the last byte: its error document is read
    // from its first KeptAnswerBytes; one longer than MaxAnswerBytes is cut
    // off (nothing a store says needs more, and an endless one would fill
    // the memory).
    static constexpr qint64 KeptAnswerBytes = 4 * 1024;
    static constexpr qint64 MaxAnswerBytes = 16 * 1024;
    // The store has this long after the last byte to answer in full, however
    // it drips its answer (the transfer time-out only sees silence).
    static constexpr int AnswerDeadlineMs = 60'000;

    // `clock` runs the answer's deadline; null: the system's timers.
    ObjectUpload(QNetworkReply *reply, qint64 total, Clock *clock = nullptr, QObject *parent = nullptr);
    ~ObjectUpload() override;

    QFuture<Outcome> finished() { return m_promise.future(); }
    qint64 total() const { return m_total; }
    // Whether every byte has gone and the store's answer is awaited.
    bool awaitingAnswer() const { return m_allSent && !m_done; }
    // Closes the connection; the upload finishes Cancelled unless the store
    // has answered already.
    void cancel();

signals:
    // The count of body bytes sent so far, each time it grows.
    void progress(qint64 sent, qint64 total);

private:
    void onUploadProgress(qint64 sent);
    void onReadyRead();
    void onFinished();
    void startAnswerDeadline();
    // Ends the upload and closes the connection, which may still be open.
    void stop(Outcome outcome);
    void finish(Outcome outcome);
    Outcome refusal(int status) const;

    QPointer<QNetworkReply> m_reply;
    QPromise<Outcome> m_promise;
    Clock *m_clock = nullptr;
    qint64 m_total = 0;
    qint64 m_sent = 0;
    QByteArray m_answer;          // the first KeptAnswerBytes of the answer
    qint64 m_answerBytes = 0;     // all of it so far
    bool m_allSent = false;
    bool m_cancelled = false;
    bool m_done = false;
};
