#pragma once

// The service client's answers as they arrive, by path ("module.method" for
// the node's merged API). A test that checks that a late answer is dropped
// waits for that answer to have come, never for a span of time:
//
//   AnswerWatch answers;                       // before the requests go out
//   ...
//   QVERIFY(answers.waitFor(u"tx.getGas"_s, 2));   // both answers are in
//   QCOMPARE(send->feeText(), u"0.002"_s);     // and the late one changed nothing
//
// One that checks that no request goes out waits until none is under way:
//
//   QVERIFY(AnswerWatch::waitForQuiet());      // all sent are answered
//   QVERIFY(!asked(u"/api/v1/dapp/submit"_s));

#include "net/http_util.h"
#include "support/event_turns.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringList>
#include <QTest>
#include <QUrlQuery>

#include <algorithm>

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
        EventTurns::deliver();
        return true;
    }

    // True once what the last events set off has run and no request of the
    // application's network clients (the service client, the plain one of
    // reachability checks) is under way any more: every request sent by then
    // has reached its server (the chain's request log holds it) and its
    // answer has been handled.
    // An answer that sets off the next request (a walk through a list)
    // keeps it waiting until the last one is in.
    static bool waitForQuiet(int timeoutMs = 10000)
    {
        const QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            EventTurns::deliver();
            if (underWay() == 0)
                return true;
            if (!QTest::qWaitFor([] { return underWay() == 0; }, int(deadline.remainingTime())))
                return false;
        }
    }

    // Requests of the application's network clients whose answer has not
    // come (the clients belong to the application object).
    static int underWay()
    {
        const QList<QNetworkReply *> replies = QCoreApplication::instance()->findChildren<QNetworkReply *>();
        return int(std::count_if(replies.cbegin(), replies.cend(), [](QNetworkReply *r) { return !r->isFinished(); }));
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
