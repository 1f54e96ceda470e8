#pragma once

#include <QException>
#include <QString>

// The one error type that leaves the wallet core: bad input the caller must
// report (a word count out of range, text that is not hexadecimal, a key of
// the wrong size, a wrong password). The message never carries the
// offending input, which may be a secret. A QException, so that it travels
// through QFuture results of background work.
class CoreError : public QException
{
public:
    explicit CoreError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

    void raise() const override { throw *this; }
    CoreError *clone() const override { return new CoreError(*this); }

private:
    QString m_message;
    QByteArray m_utf8;
};
