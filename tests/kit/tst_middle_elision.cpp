/*
 * Checks how a text too wide for its room is cut down to a head, "..." and a tail. Both tables
 * pass in a measure of their own, so each expected text can be worked out by hand, while the later
 * tests use the overload that takes a font and a pixel size. elideOrigin cuts only the host of an
 * address, and minIntrinsicWidth gives the width of the widest word, which the tests also use as a
 * ruler for texts without spaces.
 */
#include "kit/middle_elision.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QtTest>

#include <limits>

// Middle elision with a fixed-pitch stand-in measure (every character 10
// wide, so "..." is 30) and with real fonts.
class TestMiddleElision : public QObject
{
    Q_OBJECT

private:
    // Counts code points, not UTF-16 units, so an emoji is 10 wide like a letter and not 20.
    static qreal tenPerCharacter(const QString &text) { return 10.0 * text.toStdU32String().size(); }

private slots:
    void elideWithFixedPitch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<QString>("shown");

        const qreal infinite = std::numeric_limits<qreal>::infinity();
        QTest::newRow("narrower than the width") << "abcdef" << 61.0 << "abcdef";
        // A text stays whole only if it is strictly narrower than the width. Here 60 is not below
        // 60, and (60 - 30) / 2 = 15 leaves one character on each side.
        QTest::newRow("exactly as wide is cut") << "abcdef" << 60.0 << "a...f";
        QTest::newRow("unbounded keeps everything") << QString(200, QChar('x')) << infinite
                                                    << QString(200, QChar('x'));
        // (100 - 30) / 2 = 35: three characters on each side.
        QTest::newRow("head and tail of equal room")
                << "N1234567890abcdefghijklmnopqrstuvwxyzABCD" << 100.0 << "N12...BCD";
        // (89 - 30) / 2 = 29.5 holds two characters; a third would need 30.
        QTest::newRow("fractional room rounds down") << "abcdefghij" << 89.0 << "ab...ij";
        // The ellipsis is the least that is shown, even where it is wider than the room.
        QTest::newRow("narrower than the ellipsis") << "abcdef" << 20.0 << "...";
        QTest::newRow("room for the ellipsis alone") << "abcdef" << 30.0 << "...";
        QTest::newRow("empty text above zero") << "" << 1.0 << "";
        // The strict comparison again: 0 is below 1 in the row above, but not below 0 here, so
        // even an empty text turns into the ellipsis.
        QTest::newRow("empty text at zero") << "" << 0.0 << "...";
        // Too wide by that comparison, with no room for a head or tail, so the result is wider
        // than the text was.
        QTest::newRow("one character too wide") << "a" << 10.0 << "...";
        // Each side has (50 - 30) / 2 = 10, one emoji. A cut by UTF-16 units could leave half of
        // one.
        QTest::newRow("surrogate pairs stay whole")
                << QString::fromUtf8("😀😁😂😃😄😅") << 50.0 << QString::fromUtf8("😀...😅");
    }

    void elideWithFixedPitch()
    {
        QFETCH(QString, text);
        QFETCH(qreal, width);
        QFETCH(QString, shown);
        QCOMPARE(MiddleElision::elide(text, width, &tenPerCharacter), shown);
    }

    // An origin never loses part of its scheme or port: only the host's
    // middle goes, whatever the room.
    void elideOrigin_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<QString>("shown");

        QTest::newRow("fits") << "http://127.0.0.1:45123" << 230.0 << "http://127.0.0.1:45123";
        // 220 - 70 - 60 leaves 90 for the host, which is 90 wide: cut.
        QTest::newRow("loopback a little too wide") << "http://127.0.0.1:45123" << 220.0 << "http://127...0.1:45123";
        // Scheme and port take 80 + 50, which leaves 120 for the host: (120 - 30) / 2 = 45, four
        // characters a side. The first of the four dots belongs to the host.
        QTest::newRow("long host keeps its end")
                << "https://pay.wallet-connect.example:8443" << 250.0 << "https://pay....mple:8443";
        // The colons inside the brackets do not start a port. 160 - 70 - 50 leaves 40 for a host
        // 50 wide, and 5 a side holds no character.
        QTest::newRow("IPv6 host, port after the brackets") << "http://[::1]:8080" << 160.0 << "http://...:8080";
        QTest::newRow("IPv6 host, no port") << "http://[::1]" << 100.0 << "http://...";
        // 100 - 80 - 40 is negative, yet scheme and port stay: the result is 150 wide and
        // overflows its room.
        QTest::newRow("no room for the host") << "https://swap.example:443" << 100.0 << "https://...:443";
    }

    void elideOrigin()
    {
        QFETCH(QString, origin);
        QFETCH(qreal, width);
        QFETCH(QString, shown);
        QCOMPARE(MiddleElision::elideOrigin(origin, width, &tenPerCharacter), shown);
    }

    // The searches measure about log2(n) prefixes and suffixes, never the
    // whole text again.
    void measuresLogarithmically()
    {
        // One measure each for the whole text and the ellipsis, then up to 13 for each search,
        // since 4096 is 2 to the 12th. Each side holds 48 characters, so trying them one at a time
        // would take nearly a hundred measures and exceed the 28 allowed.
        int calls = 0;
        const QString address(4096, QChar('a'));
        MiddleElision::elide(address, 1000, [&calls](const QString &text) {
            ++calls;
            return tenPerCharacter(text);
        });
        QVERIFY2(calls <= 2 + 2 * 13, qPrintable(QString::number(calls)));
    }

    void minIntrinsicWidthIsTheWidestWord()
    {
        QFont font(QGuiApplication::font().family());
        font.setPixelSize(14);
        const QFontMetricsF metrics(font);
        QCOMPARE(MiddleElision::minIntrinsicWidth(QStringLiteral("Wallet"), font),
                 metrics.horizontalAdvance(QStringLiteral("Wallet")));
        // Neither the short words nor the trailing space add to the width.
        QCOMPARE(MiddleElision::minIntrinsicWidth(QStringLiteral("a Wallet b "), font),
                 metrics.horizontalAdvance(QStringLiteral("Wallet")));
        QCOMPARE(MiddleElision::minIntrinsicWidth(QString(), font), 0.0);
    }

    // A text with spaces fits as long as its widest word does.
    void wordsNarrowerThanTheWidthStayWhole()
    {
        QFont font(QGuiApplication::font().family());
        const QString words = QStringLiteral("send to my other wallet");
        font.setPixelSize(14);
        const qreal whole = QFontMetricsF(font).horizontalAdvance(words);
        const qreal widestWord = QFontMetricsF(font).horizontalAdvance(QStringLiteral("wallet"));
        // Makes sure the case is a real one: the whole line must be far too wide for the room, or
        // it would stay uncut for another reason.
        QVERIFY(widestWord + 1 < whole / 2);
        // The extra pixel is needed because a fit must be strictly narrower than the width.
        QCOMPARE(MiddleElision::elide(words, widestWord + 1, font, 14), words);
    }

    // Only the size takes part: a bold style cuts where the regular one does.
    void measuresInTheRegularWeight()
    {
        // The fonts differ in weight alone; the pixel size goes in as an argument. Three widths
        // are tried, as a single one could agree by chance.
        QFont bold(QGuiApplication::font().family());
        bold.setBold(true);
        QFont regular(QGuiApplication::font().family());
        const QString address = QStringLiteral("N7dKq2LmPz9XwYvT4sRuB3cHaEfGjN8pQr");
        for (qreal width : {80.0, 120.0, 170.0})
            QCOMPARE(MiddleElision::elide(address, width, bold, 15), MiddleElision::elide(address, width, regular, 15));
    }

    // The shown text of a real address fits its width and keeps both ends.
    void realAddressInHalfItsWidth()
    {
        QFont font(QGuiApplication::font().family());
        font.setPixelSize(15);
        const QString address = QStringLiteral("N7dKq2LmPz9XwYvT4sRuB3cHaEfGjN8pQrTuVwXyZ12"); // 43
        // The address has no spaces, so its widest word is all of it.
        const qreal whole = MiddleElision::minIntrinsicWidth(address, font);
        const QString shown = MiddleElision::elide(address, whole / 2, font, 15);
        QVERIFY(shown.contains(QStringLiteral("...")));
        // The address has no dots, so this yields exactly head and tail. The check above must come
        // first: without an ellipsis there would be no second part to read.
        const QStringList parts = shown.split(QStringLiteral("..."));
        QVERIFY(address.startsWith(parts.at(0)));
        QVERIFY(address.endsWith(parts.at(1)));
        // Half a pixel of slack, because the joined text may measure slightly differently from its
        // pieces.
        QVERIFY(MiddleElision::minIntrinsicWidth(shown, font) <= whole / 2 + 0.5);
        // Head and tail each fill their half within one character.
        const qreal half = (whole / 2 - MiddleElision::minIntrinsicWidth(QStringLiteral("..."), font)) / 2;
        const QFontMetricsF metrics(font);
        // maxWidth is the font's widest character. A gap as large as that would mean one more
        // character could have been shown.
        QVERIFY(half - MiddleElision::minIntrinsicWidth(parts.at(0), font) < metrics.maxWidth());
        QVERIFY(half - MiddleElision::minIntrinsicWidth(parts.at(1), font) < metrics.maxWidth());
    }
};

QTEST_MAIN(TestMiddleElision)

#include "tst_middle_elision.moc"
