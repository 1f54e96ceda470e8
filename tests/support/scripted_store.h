#pragma once

// An object store on 127.0.0.1 (plain http) that misbehaves as it is told,
// for the upload's limits: it takes a PUT whole, then never answers, or
// answers an error whose body never ends, or drips its answer a byte at a
// time. It counts the answer bytes it got out, and stops by itself after
// StopAfterBytes of an endless body or when the client closes.

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

class ScriptedStore : public QTcpServer
{
public:
    enum class Answer {
        Silent,        // takes the request and says nothing
        EndlessError,  // 403 with an error document followed by filler, no length
        Drip,          // 200 with a length, then one byte every DripMs
    };
    static constexpr qint64 StopAfterBytes = 64 * 1024 * 1024;
    static constexpr int DripMs = 50;

    explicit ScriptedStore(Answer answer) : m_answer(answer) { listen(QHostAddress::LocalHost, 0); }

    QString endpoint() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }
    // Requests read whole (headers and their announced body).
    int requests() const { return m_requests; }
    qint64 answerBytesWritten() const { return m_written; }
    // Whether the client closed the connection of the last request.
    bool clientClosed() const { return m_closed; }

protected:
    void incomingConnection(qintptr handle) override
    {
        auto *socket = new QTcpSocket(this);
        socket->setSocketDescriptor(handle);
        m_closed = false;
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_closed = true;
            socket->deleteLater();
        });
        connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket](qint64 bytes) {
            m_written += bytes;
            if (m_answer == Answer::EndlessError)
                feed(socket);
        });
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            m_request += socket->readAll();
            const qsizetype headerEnd = m_request.indexOf("\r\n\r\n");
            if (headerEnd < 0 || m_answered)
                return;
            if (m_request.size() - headerEnd - 4 < contentLength(m_request.left(headerEnd)))
                return;
            m_answered = true;
            ++m_requests;
            answer(socket);
        });
    }

private:
    static qint64 contentLength(const QByteArray &headers)
    {
        for (const QByteArray &line : headers.split('\n')) {
            const QByteArray trimmed = line.trimmed();
            if (trimmed.toLower().startsWith("content-length:"))
                return trimmed.mid(15).trimmed().toLongLong();
        }
        return 0;
    }

    void answer(QTcpSocket *socket)
    {
        switch (m_answer) {
        case Answer::Silent:
            return;
        case Answer::EndlessError:
            socket->write("HTTP/1.1 403 Forbidden\r\nContent-Type: application/xml\r\nConnection: close\r\n\r\n"
                          "<?xml version=\"1.0\"?><Error><Code>AccessDenied</Code><Message>");
            feed(socket);
            return;
        case Answer::Drip: {
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\nConnection: close\r\n\r\n");
            auto *drip = new QTimer(socket);
            QPointer<QTcpSocket> guard(socket);
            connect(drip, &QTimer::timeout, socket, [guard] {
                if (guard && guard->state() == QAbstractSocket::ConnectedState)
                    guard->write("x");
            });
            drip->start(DripMs);
            return;
        }
        }
    }

    // Keeps some filler queued until the client goes or the bound is reached.
    void feed(QTcpSocket *socket)
    {
        if (socket->state() != QAbstractSocket::ConnectedState)
            return;
        if (m_written >= StopAfterBytes) {
            socket->disconnectFromHost();
            return;
        }
        if (socket->bytesToWrite() < 256 * 1024)
            socket->write(QByteArray(64 * 1024, 'x'));
    }

    Answer m_answer;
    QByteArray m_request;
    bool m_answered = false;
    bool m_closed = false;
    int m_requests = 0;
    qint64 m_written = 0;
};
