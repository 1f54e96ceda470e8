/*
 * Follows one PUT from its first byte to a single outcome: stored, refused, failed or cancelled.
 * Progress leads to a deadline for the answer once the whole body is sent, while arriving answer
 * bytes are counted and only their beginning is kept. Every ending goes through finish(), which
 * sets m_done; the handlers check that flag so that late events change nothing.
 */
#include "storage/object_upload.h"

#include "app/clock.h"

#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimer>

using namespace Qt::StringLiterals;

ObjectUpload::ObjectUpload(QNetworkReply *reply, qint64 total, Clock *clock, QObject *parent)
    : QObject(parent)
    , m_reply(reply)
    , m_clock(clock)
    , m_total(total)
{
    m_promise.start();
    reply->setParent(this);
    // Whatever the answer, no more of it than this waits in memory.
    reply->setReadBufferSize(MaxAnswerBytes);
    connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64) { onUploadProgress(sent); });
    connect(reply, &QNetworkReply::readyRead, this, &ObjectUpload::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &ObjectUpload::onFinished);
    if (total == 0)
        startAnswerDeadline();   // no byte to wait for
}

ObjectUpload::~ObjectUpload()
{
    // Whoever waits on the result gets one even when the upload is deleted midway, for instance
    // with its client.
    if (!m_done)
        finish({Status::Cancelled, u"upload dropped"_s});
}

void ObjectUpload::cancel()
{
    if (m_done || !m_reply)
        return;
    // Set before abort(), which can emit finished at once; onFinished() then reports a
    // cancellation, not a network error.
    m_cancelled = true;
    m_reply->abort();
}

void ObjectUpload::onUploadProgress(qint64 sent)
{
    // Keeps progress rising: reports of 400, 400 and 1000 out of 1000 emit two signals, and the
    // second starts the deadline.
    if (m_done || sent <= m_sent)
        return;
    m_sent = qMin(sent, m_total);
    emit progress(m_sent, m_total);
    if (m_sent == m_total)
        startAnswerDeadline();
}

// Runs once per upload. Unlike the request's transfer timeout, this deadline is not extended by
// arriving bytes, so an answer that trickles in cannot hold the upload open.
void ObjectUpload::startAnswerDeadline()
{
    if (m_allSent || m_done)
        return;
    m_allSent = true;
    const auto due = [this] {
        if (!m_done)
            stop({Status::Failed, u"no complete answer within %1 ms of the last byte"_s.arg(AnswerDeadlineMs)});
    };
    if (m_clock)
        m_clock->after(AnswerDeadlineMs, this, due);
    else
        QTimer::singleShot(AnswerDeadlineMs, this, due);
}

void ObjectUpload::onReadyRead()
{
    if (m_done || !m_reply)
        return;
    const qint64 available = m_reply->bytesAvailable();
    if (available <= 0)
        return;
    const qint64 room = KeptAnswerBytes - m_answer.size();
    if (room > 0)
        m_answer += m_reply->read(qMin(room, available));
    const qint64 rest = m_reply->bytesAvailable();
    // The surplus is dropped but still counted; left unread, it would fill the reply's read buffer
    // and stall the answer. With room for 10 bytes and 30 available, 10 are kept, 20 skipped and
    // 30 counted.
    if (rest > 0)
        m_reply->skip(rest);
    m_answerBytes += available;
    if (m_answerBytes <= MaxAnswerBytes)
        return;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300)
        stop(refusal(status));
    else
        stop({Status::Failed, u"answer longer than %1 bytes"_s.arg(MaxAnswerBytes)});
}

void ObjectUpload::onFinished()
{
    if (m_done)
        return;
    onReadyRead();   // what came with the end
    // The last bytes may have passed the limit and ended the upload already.
    if (m_done)
        return;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (m_cancelled)
        finish({Status::Cancelled, u"cancelled"_s});
    else if (m_reply->error() == QNetworkReply::NoError && status >= 200 && status < 300)
        finish({Status::Stored, {}});
    else if (status >= 300)
        finish(refusal(status));
    else
        finish({Status::Failed, m_reply->errorString()});
}

ObjectUpload::Outcome ObjectUpload::refusal(int status) const
{
    // The store says why in an XML error document.
    static const QRegularExpression code(u"<Code>([^<]{0,128})</Code>"_s);
    // Without a match the reason is empty and the status stands alone; a 403 with AccessDenied
    // gives "HTTP 403 AccessDenied".
    const QString why = code.match(QString::fromUtf8(m_answer)).captured(1);
    return {Status::Refused, u"HTTP %1 %2"_s.arg(status).arg(why)};
}

void ObjectUpload::stop(Outcome outcome)
{
    QPointer<QNetworkReply> reply = m_reply;
    // Finishing first disconnects the reply, so the abort cannot replace this outcome with its own
    // error.
    finish(std::move(outcome));
    if (reply)
        reply->abort();
}

void ObjectUpload::finish(Outcome outcome)
{
    m_done = true;
    m_promise.addResult(std::move(outcome));
    m_promise.finish();
    if (m_reply)
        m_reply->disconnect(this);
    // The object deletes itself once control is back in the event loop, so callers must not keep a
    // plain pointer to it beyond the outcome.
    deleteLater();
}
