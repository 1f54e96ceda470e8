#pragma once

// The service client's answers as they arrive, by path ("module.method" for
// the node's merged API). A test that checks that a late answer is dropped
// waits for that answer to have come, never for a span of time:
//
//   AnswerWatch answers;                       // before the requests go out
//   ...
//   QVERIFY(answers.waitFor(u"tx.getGas"_s, 2));   // both answers are in
//   QCOMPARE(send->feeText(), u"0.002"_s);     // and the late one changed nothing

#include "net/http_util.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringList>
#include <QTest>
#include <QUrlQuery>

class AnswerWatch : public QObject
{
public:
    AnswerWatch()
    {
        connect(HttpUtil::client(), &QNetworkAccessManager::finished, this,
                [this](QNetworkReply *reply) { m_answered << pathOf(reply->url()); });
    }

    // True once `count` answers of the path have come and what they set off
    // on the UI thread has run.
    bool waitFor(const QString &path, int count = 1, int timeoutMs = 10000)
    {
        if (!QTest::qWaitFor([&] { return m_answered.count(path) >= count; }, timeoutMs))
            return false;
        QCoreApplication::sendPostedEvents();
        return true;
    }

    QStringList answered() const { return m_answered; }

private:
    static QString pathOf(const QUrl &url)
    {
        const QUrlQuery query(url);
        if (query.hasQueryItem(QStringLiteral("module")) && query.hasQueryItem(QStringLiteral("method")))
            return query.queryItemValue(QStringLiteral("module")) + u'.' + query.queryItemValue(QStringLiteral("method"));
        return url.path();
    }

    QStringList m_answered;
};
