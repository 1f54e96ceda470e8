// The JSON wallet export's reader, at sizes a pasted or picked text may
// have: one object of very many members, nesting past the limit.

#include "core/json/json_tree.h"
#include "store/import_json_entity.h"
#include "support/time_ratio.h"

#include <QTest>

#include <nlohmann/json.hpp>

#include <string>

class tst_ImportJsonEntity : public QObject
{
    Q_OBJECT

    // An export of one group whose one wallet row has `extra` members more.
    static std::string exportWithMembers(int extra)
    {
        std::string text = R"([{"groupName":"G","walletData":[{)";
        for (int i = 0; i < extra; ++i)
            text += "\"x" + std::to_string(i) + "\":" + std::to_string(i) + ",";
        return text + R"("address":"Na","name":"W"}]}])";
    }

private slots:
    // Each member is placed in constant time: 80,000 members in one row
    // once took seconds, hundreds of times a syntax pass over the text.
    void manyMembersInOneRow()
    {
        const std::string text = exportWithMembers(80000);
        const QByteArrayView view(text.data(), qsizetype(text.size()));
        const auto entity = ImportJsonEntity::parse(view);
        QVERIFY(entity.ok());
        QCOMPARE(entity->wallet.size(), 1);
        QCOMPARE(entity->wallet[0].walletData.value(0).address, QStringLiteral("Na"));
        CORVID_VERIFY_TIME_RATIO([&] { (void)ImportJsonEntity::parse(view); },
                                 [&] { (void)nlohmann::json::accept(text); }, 100);
    }

    void nestingIsLimited_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("readAsJson");
        QTest::newRow("at the limit") << JsonTree::kMaxDepth << true;
        QTest::newRow("one past it") << JsonTree::kMaxDepth + 1 << false;
        QTest::newRow("far past it") << 200000 << false;
    }

    // Too deep a text is refused before anything is built; one that is
    // deep but within the limit is JSON, but no list of groups.
    void nestingIsLimited()
    {
        QFETCH(int, depth);
        QFETCH(bool, readAsJson);
        const QByteArray text = QByteArray(depth, '[') + QByteArray(depth, ']');
        const auto entity = ImportJsonEntity::parse(text);
        QVERIFY(!entity.ok());
        QCOMPARE(entity.error().key, QStringLiteral("import_fail"));
        QCOMPARE(entity.error().detail.contains(QStringLiteral("not JSON")), !readAsJson);
    }
};

QTEST_GUILESS_MAIN(tst_ImportJsonEntity)
#include "tst_import_json_entity.moc"
