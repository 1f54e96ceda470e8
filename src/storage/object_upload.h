#pragma once

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QString>

class QNetworkReply;

// One object on its way to the store. It reports the bytes sent as they
// grow and finishes once the store has answered, the connection failed or
// cancel() closed it; then it deletes itself.
class ObjectUpload : public QObject
{
    Q_OBJECT

public:
    enum class Status {
        Stored,     // the store accepted the object
        Refused,    // the store answered with an error (a bad signature, say)
        Failed,     // no answer: connection, certificate, time-out
        Cancelled,  // cancel() closed the connection
    };
    struct Outcome
    {
        Status status = Status::Failed;
        QString detail;   // for the log: the store's error code or the client's text
    };

    ObjectUpload(QNetworkReply *reply, qint64 total, QObject *parent = nullptr);
    ~ObjectUpload() override;

    QFuture<Outcome> finished() { return m_promise.future(); }
    qint64 total() const { return m_total; }
    // Closes the connection; the upload finishes Cancelled unless the store
    // has answered already.
    void cancel();

signals:
    // The count of body bytes sent so far, each time it grows.
    void progress(qint64 sent, qint64 total);

private:
    void onUploadProgress(qint64 sent);
    void onFinished();
    void finish(Outcome outcome);

    QPointer<QNetworkReply> m_reply;
    QPromise<Outcome> m_promise;
    qint64 m_total = 0;
    qint64 m_sent = 0;
    bool m_cancelled = false;
    bool m_done = false;
};
