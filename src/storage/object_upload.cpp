#include "storage/object_upload.h"

#include <QNetworkReply>
#include <QRegularExpression>

ObjectUpload::ObjectUpload(QNetworkReply *reply, qint64 total, QObject *parent)
    : QObject(parent)
    , m_reply(reply)
    , m_total(total)
{
    m_promise.start();
    reply->setParent(this);
    connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64) { onUploadProgress(sent); });
    connect(reply, &QNetworkReply::finished, this, &ObjectUpload::onFinished);
}

ObjectUpload::~ObjectUpload()
{
    if (!m_done)
        finish({Status::Cancelled, QStringLiteral("upload dropped")});
}

void ObjectUpload::cancel()
{
    if (m_done || !m_reply)
        return;
    m_cancelled = true;
    m_reply->abort();
}

void ObjectUpload::onUploadProgress(qint64 sent)
{
    if (m_done || sent <= m_sent)
        return;
    m_sent = qMin(sent, m_total);
    emit progress(m_sent, m_total);
}

void ObjectUpload::onFinished()
{
    if (m_done)
        return;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (m_cancelled) {
        finish({Status::Cancelled, QStringLiteral("cancelled")});
    } else if (m_reply->error() == QNetworkReply::NoError && status >= 200 && status < 300) {
        finish({Status::Stored, {}});
    } else if (status >= 300) {
        // The store says why in an XML error document.
        static const QRegularExpression code(QStringLiteral("<Code>([^<]*)</Code>"));
        const QString body = QString::fromUtf8(m_reply->readAll().left(4096));
        const QString why = code.match(body).captured(1);
        finish({Status::Refused, QStringLiteral("HTTP %1 %2").arg(status).arg(why)});
    } else {
        finish({Status::Failed, m_reply->errorString()});
    }
}

void ObjectUpload::finish(Outcome outcome)
{
    m_done = true;
    m_promise.addResult(std::move(outcome));
    m_promise.finish();
    if (m_reply)
        m_reply->disconnect(this);
    deleteLater();
}
