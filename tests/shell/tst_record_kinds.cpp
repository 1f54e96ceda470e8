// The names of the local send records' kinds: each signing area registers
// its own as the routes are gathered, and a kind nobody registered reads as
// a plain transfer.

#include "app/global_define.h"
#include "app/record_kinds.h"
#include "app/string_res.h"
#include "app/translator.h"
#include "shell/route_pages.h"

#include <QTest>

using namespace Qt::StringLiterals;

class tst_RecordKinds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Translator::instance().install(1); }

    // Before the routes are gathered no area has spoken: the names would
    // all fall back to "transfer", which the table below would catch.
    void areasRegisterWithTheirRoutes()
    {
        QVERIFY(!RecordKinds::has(3));
        RoutePages::table();
        for (const qint64 kind : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})
            QVERIFY2(RecordKinds::has(kind), qPrintable(QString::number(kind)));
        // The family locks write kinds 14 and 15 and leave them unnamed.
        QVERIFY(!RecordKinds::has(14));
        QVERIFY(!RecordKinds::has(15));
        // Gathering again changes nothing.
        RoutePages::table();
        QCOMPARE(RecordKinds::nameOf(8), StringRes::node_voting());
    }

    void names_data()
    {
        Translator::instance().setLocale("en_US");
        QTest::addColumn<qint64>("kind");
        QTest::addColumn<QString>("name");

        QTest::newRow("0") << qint64(0) << StringRes::transfer();
        QTest::newRow("1") << qint64(1) << StringRes::transfer();
        QTest::newRow("2") << qint64(2) << StringRes::cross_instance();
        QTest::newRow("3") << qint64(3) << StringRes::deploy_token();
        QTest::newRow("4") << qint64(4) << StringRes::transfer_nft();
        QTest::newRow("5") << qint64(5) << StringRes::authorize_transfer();
        QTest::newRow("6") << qint64(6) << "Full Node Credentials\uFF1AStep 2/5";
        QTest::newRow("7") << qint64(7) << StringRes::lock_position_height();
        QTest::newRow("8") << qint64(8) << StringRes::node_voting();
        QTest::newRow("9") << qint64(9) << StringRes::apply_candidate();
        QTest::newRow("10") << qint64(10) << StringRes::cancel_vote();
        QTest::newRow("11") << qint64(11) << StringRes::apply_unlock();
        QTest::newRow("12") << qint64(12) << "Full Node Credentials\uFF1AStep 4/5";
        QTest::newRow("13") << qint64(13) << "Full Node Credentials\uFF1AStep 5/5";
        QTest::newRow("14") << qint64(14) << StringRes::transfer();
        QTest::newRow("99") << qint64(99) << StringRes::transfer();
        QTest::newRow("-1") << qint64(-1) << StringRes::transfer();
    }

    void names()
    {
        QFETCH(qint64, kind);
        QFETCH(QString, name);
        Translator::instance().setLocale("en_US");
        QCOMPARE(GlobalDefine::getTxName(kind), name);
    }

    // A name is made when shown: a change of language shows at once.
    void namesFollowTheLanguage()
    {
        Translator::instance().setLocale("en_US");
        const QString english = RecordKinds::nameOf(2);
        Translator::instance().setLocale("zh_CN");
        QVERIFY(RecordKinds::nameOf(2) != english);
        QCOMPARE(RecordKinds::nameOf(2), StringRes::cross_instance());
        Translator::instance().setLocale("en_US");
    }
};

QTEST_GUILESS_MAIN(tst_RecordKinds)
#include "tst_record_kinds.moc"
