// "/myApplication": the wallet's candidacy as four labelled rows, how each
// value is written, which values a tap copies, and what the page shows
// when the chain has no candidacy or answers with something unreadable.

#include "candidate_fixture.h"

#include "app/notifier.h"
#include "pages/node/wallet_ecology_vote_my_apply_controller.h"
#include "ui/toast_util.h"
#include "support/answer_watch.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

const QString kAddress = u"NCandidateOneCandidateOneCandid01"_s;

}

class tst_MyApplication : public QObject
{
    Q_OBJECT

    CandidateFixture m_app;
    std::unique_ptr<SharedNotifierScope> m_clientToasts;

    WalletEcologyVoteMyApplyController *openPage()
    {
        auto *page = m_app.f.openRoute<WalletEcologyVoteMyApplyController>(u"/myApplication"_s);
        if (!page || !QTest::qWaitFor([&] { return page->isLoaded(); }, 10000))
            return nullptr;
        return page;
    }

    static QStringList values(const WalletEcologyVoteMyApplyController &page)
    {
        QStringList shown;
        for (const VoteListItem &row : page.applyRows().records())
            shown << row.value;
        return shown;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        m_clientToasts = std::make_unique<SharedNotifierScope>(&m_app.f.notifier);
    }

    void cleanupTestCase() { m_clientToasts.reset(); }

    void init()
    {
        Translator::instance().install(1);
        m_app.f.chain.clearFaults();
        m_app.f.notifier.toasts.clear();
        m_app.newWallet(0);
    }

    // Each member of a candidacy as its row shows it: the pledge exactly,
    // with nine decimals; absent texts empty; the key deployed only when
    // the chain says so.
    void rowsOfACandidacy_data()
    {
        QTest::addColumn<QString>("candidacy");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("whole") << uR"({"candidateAddress":"%1","pledgeAmount":10000000000000,"blockHeight":900,)"
                                  uR"("lockedBlockHeight":526500,"fromTx":"0x41f0","submitPrivateKey":true})"_s.arg(kAddress)
                               << QStringList{kAddress, u"0x41f0"_s, u"10000.000000000"_s, u"Yes"_s};
        QTest::newRow("key not deployed") << uR"({"pledgeAmount":1,"submitPrivateKey":false})"_s
                                          << QStringList{{}, {}, u"0.000000001"_s, u"No"_s};
        QTest::newRow("nothing but the address") << uR"({"candidateAddress":"%1"})"_s.arg(kAddress)
                                                 << QStringList{kAddress, {}, u"0.000000000"_s, u"No"_s};
        QTest::newRow("largest pledge, exact") << uR"({"pledgeAmount":9223372036854775807})"_s
                                               << QStringList{{}, {}, u"9223372036.854775807"_s, u"No"_s};
        QTest::newRow("nulls") << uR"({"candidateAddress":null,"fromTx":null,"pledgeAmount":null,"submitPrivateKey":null})"_s
                               << QStringList{{}, {}, u"0.000000000"_s, u"No"_s};
    }

    void rowsOfACandidacy()
    {
        QFETCH(QString, candidacy);
        QFETCH(QStringList, shown);
        auto *page = openPage();
        QVERIFY(page);
        const auto rows = page->rowsOf(MyCandidateVoteEntity::fromJson(JsonRecord::parse(candidacy.toStdString())));
        QStringList values;
        QStringList titles;
        for (const VoteListItem &row : rows) {
            values << row.value;
            titles << row.title;
        }
        QCOMPARE(values, shown);
        QCOMPARE(titles, (QStringList{u"Candidate address"_s, u"Apply hash"_s, u"Pledge amount"_s,
                                      u"Private key has deployed"_s}));
    }

    // The titles follow the language the page opens in.
    void titlesInTheLanguage()
    {
        Translator::instance().install(4);
        auto *page = openPage();
        QVERIFY(page);
        const auto rows = page->rowsOf(MyCandidateVoteEntity::fromJson(JsonRecord::parse(R"({"submitPrivateKey":true})")));
        QCOMPARE(rows.at(0).title, Translator::instance().translate(u"candidate_address"_s));
        QCOMPARE(rows.at(3).value, Translator::instance().translate(u"yes_hint"_s));
        QVERIFY(rows.at(0).title != u"Candidate address"_s);
    }

    // No candidacy, or an answer that cannot be read, leaves the list
    // empty (the page shows its empty view); an unreadable candidacy and a
    // failed request say so once.
    void emptyWhenNothingReadable_data()
    {
        QTest::addColumn<QString>("faultKind");
        QTest::addColumn<QString>("toastKey");
        QTest::newRow("no candidacy") << QString() << QString();
        QTest::newRow("server error") << u"http500"_s << u"service_connection_error"_s;
        QTest::newRow("not JSON") << u"notJson"_s << u"service_connection_error"_s;
        QTest::newRow("empty body") << u"emptyBody"_s << u"service_connection_error"_s;
        QTest::newRow("refused") << u"refuse"_s << QString();
        QTest::newRow("deep nesting") << u"deepNesting"_s << u"service_connection_error"_s;
    }

    void emptyWhenNothingReadable()
    {
        QFETCH(QString, faultKind);
        QFETCH(QString, toastKey);
        if (!faultKind.isEmpty())
            m_app.f.chain.fault(u"vote.getAccountSuperNodeCandidate"_s, faultKind);
        auto *page = openPage();
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(m_app.f.chain.asked(u"vote.getAccountSuperNodeCandidate"_s) > 0, 10000);
        QVERIFY(AnswerWatch::waitForQuiet());   // its answer, or its failure, is in
        QCOMPARE(page->applyRows().count(), 0);
        QCOMPARE(m_app.f.notifier.toasts,
                 toastKey.isEmpty() ? QStringList() : QStringList{CandidateFixture::text(qPrintable(toastKey))});
    }

    // A candidacy of the wrong kinds is shown as none, and said once.
    void candidacyOfWrongKinds()
    {
        m_app.f.chain.admin(u"/admin/answers"_s,
                            {{"endpoint", "vote.getAccountSuperNodeCandidate"},
                             {"answer", {{"candidateAddress", kAddress.toStdString()}, {"pledgeAmount", "10000"}}}});
        auto *page = openPage();
        m_app.f.chain.admin(u"/admin/answers/reset"_s);
        QVERIFY(page);
        QCOMPARE(page->applyRows().count(), 0);
        QCOMPARE(m_app.f.notifier.toasts, QStringList{CandidateFixture::text("service_connection_error")});
    }

    // A tap copies the address and the hash when they are there; the
    // pledge and the flag, and an absent hash, leave the clipboard alone.
    void tapsCopy_data()
    {
        QTest::addColumn<QString>("fromTx");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("copied");   // empty: nothing copied
        QTest::newRow("address") << u"0x41f0"_s << 0 << kAddress;
        QTest::newRow("hash") << u"0x41f0"_s << 1 << u"0x41f0"_s;
        QTest::newRow("pledge") << u"0x41f0"_s << 2 << QString();
        QTest::newRow("key deployed") << u"0x41f0"_s << 3 << QString();
        QTest::newRow("absent hash") << QString() << 1 << QString();
        QTest::newRow("no such row") << u"0x41f0"_s << 4 << QString();
        QTest::newRow("negative row") << u"0x41f0"_s << -1 << QString();
    }

    void tapsCopy()
    {
        QFETCH(QString, fromTx);
        QFETCH(int, row);
        QFETCH(QString, copied);
        Json candidacy = {{"candidateAddress", kAddress.toStdString()}, {"pledgeAmount", 10000000000000}};
        if (!fromTx.isEmpty())
            candidacy["fromTx"] = fromTx.toStdString();
        m_app.f.chain.admin(u"/admin/answers"_s, {{"endpoint", "vote.getAccountSuperNodeCandidate"}, {"answer", candidacy}});
        auto *page = openPage();
        m_app.f.chain.admin(u"/admin/answers/reset"_s);
        QVERIFY(page);
        QCOMPARE(page->applyRows().count(), 4);
        QGuiApplication::clipboard()->setText(u"kept"_s);
        QSignalSpy toasts(ToastUtil::instance(), &ToastUtil::toastRequested);
        page->copyValue(row);
        QCOMPARE(QGuiApplication::clipboard()->text(), copied.isEmpty() ? u"kept"_s : copied);
        QCOMPARE(toasts.count(), copied.isEmpty() ? 0 : 1);
    }
};

QTEST_MAIN(tst_MyApplication)
#include "tst_my_application.moc"
