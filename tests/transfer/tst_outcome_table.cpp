/*
 * Takes made-up transaction outcomes through OutcomeTable::viewOf and compares what the user would
 * see, written as plain lines. Each table row gives the outcome's kind, pending style and toast
 * key, and the caller, which specOf turns into a ResultSpec. seen() flattens the resulting view
 * into a list of texts, so a page, toast, announcement or dialog too many fails the comparison
 * just as a missing one does.
 */
#include "transfer/outcome_table.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Needed for both enums to be columns of the table and to be fetched from it by type.
Q_DECLARE_METATYPE(TransactionOutcome::Kind)
Q_DECLARE_METATYPE(TransactionIntent::PendingStyle)

namespace {

// A name not listed here gets the governance spec with the isVote flag; the table's "vote" relies
// on that.
ResultSpec specOf(const QString &caller)
{
    if (caller == u"send from the home"_s)
        return ResultSpec::send(true);
    if (caller == u"send from a list"_s)
        return ResultSpec::send(false);
    if (caller == u"cross"_s)
        return ResultSpec::crossInstance();
    return ResultSpec::governance(u"isVote"_s);
}

// What the user sees, one line per part: "page <route> <arguments>",
// "announce <hash>", "toast <key>", "dialog <title>/<left>/<right>".
QStringList seen(const OutcomeView &view)
{
    // The four parts are independent and always come in this order; a view that shows nothing
    // gives an empty list.
    QStringList parts;
    if (!view.route.isEmpty()) {
        QStringList arguments;
        for (auto it = view.arguments.cbegin(); it != view.arguments.cend(); ++it) {
            // The row is printed by its hash alone, "-" if it has none, in place of the key. The
            // expected texts have it last because the arguments are compared in the order the
            // view's container gives them: fromWalletMainPage, statusUnknown, txListContent.
            if (it.key() == u"txListContent"_s)
                arguments << u"row "_s + it.value().value<GetTxListContent>().hash.value_or(u"-"_s);
            else
                arguments << it.key() + u'=' + it.value().toString();
        }
        parts << u"page "_s + view.route + u' ' + arguments.join(u", "_s);
    }
    if (view.announced)
        parts << u"announce "_s + view.announced->hash.value_or(u"-"_s);
    if (!view.toastKey.isEmpty())
        parts << u"toast "_s + view.toastKey;
    if (view.dialog)
        parts << u"dialog "_s + view.dialog->title + u'/' + view.dialog->leftButton + u'/' + view.dialog->rightButton;
    return parts;
}

}

// The one table from an outcome to what the user sees, for each caller.
class tst_OutcomeTable : public QObject
{
    Q_OBJECT

private slots:
    void viewOf_data()
    {
        using Outcome = TransactionOutcome;
        using Style = TransactionIntent::PendingStyle;
        QTest::addColumn<Outcome::Kind>("kind");
        QTest::addColumn<Style>("style");
        QTest::addColumn<QString>("toastKey");
        QTest::addColumn<QString>("caller");
        QTest::addColumn<QStringList>("seen");

        // The two pages that several rows expect, written exactly as seen() joins them, with ", "
        // between arguments.
        const QString home = u"page /successSend fromWalletMainPage=true, row 0xab"_s;
        const QString cross = u"page /successSend fromWalletCrossPage=true, fromWalletMainPage=true, row 0xab"_s;
        QTest::newRow("accepted, send from the home") << Outcome::Accepted << Style::Full << "" << "send from the home"
                                                      << QStringList{home, "announce 0xab"};
        QTest::newRow("accepted, send from a list")
            << Outcome::Accepted << Style::Full << "" << "send from a list"
            << QStringList{"page /successSend fromWalletMainPage=false, row 0xab", "announce 0xab"};
        QTest::newRow("accepted, cross") << Outcome::Accepted << Style::Full << "" << "cross"
                                         << QStringList{cross, "announce 0xab"};
        // The page still gets a row to show, but with only hash and time the list is not told of
        // it.
        QTest::newRow("accepted, a vote: hash and time, not announced")
            << Outcome::Accepted << Style::HashAndTime << "" << "vote"
            << QStringList{"page /successSend fromWalletVotePage=true, isVote=true, row 0xab"};
        // Without a pending row there is no page either, though the outcome does carry a hash.
        QTest::newRow("accepted without a row") << Outcome::Accepted << Style::None << "" << "send from the home"
                                                << QStringList{};

        // The outcome has no pending row here, as viewOf() fills one for Accepted only, yet the
        // page must show 0xab: that row has to come from the outcome's hash. Nothing is announced.
        QTest::newRow("status unknown, send")
            << Outcome::StatusUnknown << Style::Full << "" << "send from the home"
            << QStringList{"page /successSend fromWalletMainPage=true, statusUnknown=true, row 0xab"};
        QTest::newRow("status unknown, cross")
            << Outcome::StatusUnknown << Style::Full << "" << "cross"
            << QStringList{"page /successSend fromWalletCrossPage=true, fromWalletMainPage=true, statusUnknown=true, "
                           "row 0xab"};


        QTest::newRow("refused") << Outcome::Refused << Style::Full << "cross_amount_than_hint" << "cross"
                                 << QStringList{"toast cross_amount_than_hint"};
        // The toast key is passed on as it stands; with an empty key, as in the next row, a
        // failure shows nothing more.
        QTest::newRow("failed, not told yet") << Outcome::Failed << Style::Full << "operation_fail" << "cross"
                                              << QStringList{"toast operation_fail"};
        QTest::newRow("failed, the client told") << Outcome::Failed << Style::Full << "" << "cross" << QStringList{};
        QTest::newRow("wrong password") << Outcome::WrongPassword << Style::Full << "" << "send from the home"
                                        << QStringList{};
        QTest::newRow("cancelled") << Outcome::Cancelled << Style::Full << "" << "cross" << QStringList{};
    }

    void viewOf()
    {
        QFETCH(TransactionOutcome::Kind, kind);
        QFETCH(TransactionIntent::PendingStyle, style);
        QFETCH(QString, toastKey);
        QFETCH(QString, caller);
        QFETCH(QStringList, seen);

        // Hash, style and toast key are set for every kind, so a row also proves that a kind
        // leaves alone what it should not show: a cancelled outcome has a hash and still opens no
        // page.
        TransactionOutcome outcome;
        outcome.kind = kind;
        outcome.hash = u"0xab"_s;
        outcome.pendingStyle = style;
        outcome.toastKey = toastKey;
        // Only an accepted outcome with a style other than None carries a pending row.
        if (kind == TransactionOutcome::Accepted && style != TransactionIntent::PendingStyle::None)
            outcome.pending = GetTxListContent::fromFields({.hash = u"0xab"_s});
        // The fetched list has the same name as the function and hides it, hence the leading
        // colons.
        QCOMPARE(::seen(OutcomeTable::viewOf(outcome, specOf(caller))), seen);
    }
};

QTEST_GUILESS_MAIN(tst_OutcomeTable)
#include "tst_outcome_table.moc"
