// A page's title in a real web view (pages/titles.html on loopback): a title
// of piled marks reaches the bar held, and a page that keeps changing it
// leaves the UI thread about as free as an idle page does.

#include "support/stall_meter.h"
#include "web_view_fixture.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

// The longest the UI thread may go without a turn while a page's title is
// shown: a few frames, far below the layout of one piled character.
constexpr qint64 kTitleGapMs = 100;

}

class tst_BrowserTitles : public QObject, protected WebViewFixture
{
    Q_OBJECT

    // Calls the title page's own code (pages/titles.html).
    void callTitles(const QString &script)
    {
        QVERIFY(m_web);
        m_web->runScript(u"window.titlePage."_s + script, m_web->currentOrigin());
    }

    // A JavaScript string literal of any text, each UTF-16 unit escaped.
    static QString scriptText(const QString &text)
    {
        QString literal = u"'"_s;
        for (const QChar unit : text)
            literal += u"\\u%1"_s.arg(unit.unicode(), 4, 16, QLatin1Char('0'));
        return literal + u'\'';
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(start(&error), qPrintable(error));
    }

    void cleanup() { leaveAfterFailure(); }

    // A page's title of one letter under 4,095 marks (the longest the engine
    // passes on) is held before it is shown: the bar, the readers and the
    // window get the letter alone, and the UI thread goes on as for a plain
    // title (it was held 0.2 to 0.4 s while the whole title was laid out).
    void aPiledTitleIsHeld_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("mark");
        QTest::newRow("a letter under accents") << u"a"_s << u"\u0301"_s;
        QTest::newRow("an Arabic letter under superscript alefs") << u"\u0628"_s << u"\u0670"_s;
        QTest::newRow("a Thai letter under tone marks") << u"\u0E01"_s << u"\u0E49"_s;
    }
    void aPiledTitleIsHeld()
    {
        QFETCH(QString, letter);
        QFETCH(QString, mark);
        WebViewController *web = openPage(m_third, m_third.url(u"/titles.html"_s));
        QVERIFY(web);
        LOOP_TRY_COMPARE(web->title(), u"Titles"_s, StepMs);
        StallMeter stalls;
        callTitles(u"piled(%1, %2)"_s.arg(scriptText(letter), scriptText(mark)));
        QVERIFY2(LoopWait::until([web] { return web->title() != u"Titles"_s; }, StepMs), qPrintable(m_console.lines().join(u", ")));
        // Until the bar has shown it, still, for a while.
        const qint64 changed = stalls.elapsed();
        while (stalls.elapsed() < changed + 700)
            LoopWait::wait(10);
        qInfo().noquote() << u"piled title: longest UI gap %1 ms, the title now %2 units"_s.arg(stalls.longest())
                                 .arg(web->title().size());
        QVERIFY2(stalls.longest() < kTitleGapMs,
                 qPrintable(u"the UI thread was held %1 ms; the title is %2 units"_s.arg(stalls.longest())
                                .arg(web->title().size())));
        QCOMPARE(web->title(), letter);
        auto *bar = m_app.navigator().topPage()->findChild<QQuickItem *>(u"webTitle"_s);
        QVERIFY(bar);
        QCOMPARE(bar->property("shownText").toString(), letter);
    }

    // A page sets its title every 16 ms for 3 s, each of one letter under
    // 4,095 accents: the wallet shows a few a second, the last one last,
    // and the UI thread stays about as free as with the page idle (it was
    // free 2 to 3 % of the time while every title was laid out).
    void aTitleFloodLeavesTheUiThreadFree()
    {
        WebViewController *web = openPage(m_third, m_third.url(u"/titles.html"_s));
        QVERIFY(web);
        LOOP_TRY_COMPARE(web->title(), u"Titles"_s, StepMs);
        StallMeter idle;
        LoopWait::wait(1000);
        const double idleRate = idle.ticks() / double(idle.elapsed());

        QSignalSpy titles(web, &WebViewController::titleChanged);
        StallMeter flood;
        callTitles(u"flood(3000)"_s);
        while (flood.elapsed() < 3000)
            LoopWait::wait(10);
        const double freeShare = flood.ticks() / double(flood.elapsed()) / idleRate;
        const QString seen = u"in %1 ms of the flood the longest UI gap was %2 ms, the UI thread was free %3 of the "
                             "time the page idle left it; %4 titles reached the bar"_s
                                 .arg(flood.elapsed()).arg(flood.longest()).arg(freeShare, 0, 'f', 2).arg(titles.size());
        qInfo().noquote() << u"title flood:"_s << seen;
        QVERIFY2(flood.longest() < kTitleGapMs && freeShare > 0.5, qPrintable(seen));
        // A few a second, and the last title set is the one left.
        QVERIFY2(titles.size() <= 3 * 5 + 2, qPrintable(seen));
        QVERIFY(LoopWait::until([this] { return linesStarting(u"flood:over:"_s) > 0; }, StepMs));
        const QString over = u"flood:over:"_s;
        const QStringList lines = m_console.lines();
        const int set = std::find_if(lines.cbegin(), lines.cend(), [&](const QString &line) {
                            return line.startsWith(over);
                        })->mid(over.size()).toInt();
        LOOP_TRY_COMPARE(web->title(), set % 2 ? u"a"_s : u"b"_s, StepMs);
    }
};

WEB_VIEW_TEST_MAIN(tst_BrowserTitles)

#include "tst_browser_titles.moc"
