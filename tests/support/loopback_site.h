#pragma once

// A small web site on loopback (127.0.0.1 unless told another loopback
// address: the engine counts a host's origins together) for browser tests:
// answers GET with the
// pages it was given (404 for any other path; 204 for an address added
// with no content), each after its delay and with the header lines it was
// given, and closes each connection. An address may instead be answered by
// a function of the test's own, or by a stream of any length or pace. The
// site keeps the path of every request, in turn.

#include <QHash>
#include <QStringList>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <memory>

class LoopbackSite : public QTcpServer
{
public:
    struct Page
    {
        QByteArray type;
        QByteArray body;
        int delayMs = 0;
        bool noContent = false;
        QByteArray headers;   // more header lines, each ending "\r\n"
    };

    explicit LoopbackSite(const QHostAddress &address = QHostAddress(QHostAddress::LocalHost), quint16 port = 0)
    {
        listen(address, port);
    }

    void add(const QString &path, const QByteArray &body, const QByteArray &type = "text/html; charset=utf-8",
             int delayMs = 0, const QByteArray &headers = {})
    {
        m_pages.insert(path, {type, body, delayMs, false, headers});
    }
    // An address that answers "204 No Content" after `delayMs`: a load of it
    // ends without a document.
    void addNoContent(const QString &path, int delayMs)
    {
        m_pages.insert(path, {{}, {}, delayMs, true, {}});
    }
    // An address answered by `answer`, given the request's head, which
    // writes to the connection and closes it when it is done.
    using Answer = std::function<void(QTcpSocket *, const QByteArray &request)>;
    void addAnswer(const QString &path, Answer answer) { m_answers.insert(path, std::move(answer)); }
    // An address answered by stream() with these.
    void addStream(const QString &path, const QByteArray &headers, qint64 bytes, int dripMs = 0)
    {
        addAnswer(path, [this, headers, bytes, dripMs](QTcpSocket *socket, const QByteArray &) {
            stream(socket, headers, bytes, dripMs);
        });
    }
    // Answers "200 OK" with `headers` (each line ending "\r\n"), then
    // `bytes` bytes of body: as fast as the peer takes them, or one byte
    // every `dripMs`.
    void stream(QTcpSocket *socket, const QByteArray &headers, qint64 bytes, int dripMs = 0)
    {
        socket->write("HTTP/1.1 200 OK\r\n" + headers + "Connection: close\r\n\r\n");
        auto left = std::make_shared<qint64>(bytes);
        const auto more = [this, socket, left, dripMs] {
            if (*left == 0) {
                socket->disconnectFromHost();
                return;
            }
            if (socket->bytesToWrite() > Piece)
                return;
            const qint64 piece = std::min<qint64>(*left, dripMs > 0 ? 1 : Piece);
            socket->write(QByteArray(piece, 'x'));
            *left -= piece;
            m_streamed += piece;
        };
        if (dripMs == 0) {
            connect(socket, &QTcpSocket::bytesWritten, socket, more);
            more();
            return;
        }
        auto *drip = new QTimer(socket);
        connect(drip, &QTimer::timeout, socket, more);
        drip->start(dripMs);
    }
    QUrl url(const QString &path = QStringLiteral("/")) const
    {
        return QUrl(QStringLiteral("http://%1:%2%3").arg(serverAddress().toString()).arg(serverPort()).arg(path));
    }
    int requests() const { return m_requests; }
    // The path of every request so far, in turn.
    QStringList paths() const { return m_paths; }
    // The body bytes the streams handed to their connections so far.
    qint64 streamed() const { return m_streamed; }

protected:
    void incomingConnection(qintptr handle) override
    {
        auto *socket = new QTcpSocket(this);
        socket->setSocketDescriptor(handle);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            m_buffers[socket] += socket->readAll();
            const QByteArray request = m_buffers.value(socket);
            if (!request.contains("\r\n\r\n"))
                return;
            m_buffers.remove(socket);
            ++m_requests;
            const QList<QByteArray> line = request.left(request.indexOf("\r\n")).split(' ');
            const QString path = line.size() > 1 ? QUrl(QString::fromLatin1(line.at(1))).path() : QString();
            m_paths << path;
            if (const auto answer = m_answers.constFind(path); answer != m_answers.cend()) {
                (*answer)(socket, request);
                return;
            }
            const auto page = m_pages.constFind(path);
            QByteArray answer;
            int delayMs = 0;
            if (page == m_pages.cend()) {
                answer = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            } else if (page->noContent) {
                answer = "HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n";
                delayMs = page->delayMs;
            } else {
                answer = "HTTP/1.1 200 OK\r\nContent-Type: " + page->type + "\r\nCache-Control: no-store\r\n" + page->headers
                    + "Content-Length: " + QByteArray::number(page->body.size()) + "\r\nConnection: close\r\n\r\n"
                    + page->body;
                delayMs = page->delayMs;
            }
            QTimer::singleShot(delayMs, socket, [socket, answer] {
                socket->write(answer);
                socket->disconnectFromHost();
            });
        });
    }

private:
    static constexpr qint64 Piece = 64 * 1024;

    QHash<QString, Page> m_pages;
    QHash<QString, Answer> m_answers;
    QStringList m_paths;
    qint64 m_streamed = 0;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    int m_requests = 0;
};
