// The first-route choice over a real store: which route, and that it changes
// nothing, wallets whose backup was never confirmed included.

#include "app/deploy_config.h"
#include "app/global_data_sp.h"
#include "app/global_define.h"
#include "state/config.h"
#include "store/db_util.h"
#include "store/store_fixture.h"

#include <nlohmann/json.hpp>

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Wallets oldest first, as "name[+|-][*]": "+" backed up, "-" not, "*" selected.
QList<CreateWalletEntity> walletsOf(const QString &layout, qint64 groupId)
{
    QList<CreateWalletEntity> wallets;
    const QStringList items = layout.split(u',', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString &item = items.at(i);
        CreateWalletEntity wallet;
        wallet.name = item.left(1);
        wallet.walletAddress = u"Naddress"_s + wallet.name;
        wallet.isBackUp = item.contains(u'+');
        wallet.isSelect = item.contains(u'*');
        wallet.addTime = QString::number(1700000000000 + i * 1000);
        wallet.groupId = groupId;
        wallets << wallet;
    }
    return wallets;
}

// Every stored wallet with all its fields, newest first.
QStringList storedWallets()
{
    QStringList rows;
    for (const CreateWalletEntity &wallet : STORED(DBUtil::instance().findAllCreateWalletEntity()))
        rows << QString::fromStdString(wallet.toJson().dump());
    return rows;
}

// A network the tests never reach: the data tasks that opening the store
// starts fail at once.
QJsonObject unreachableNetworks()
{
    const QJsonObject bases{{u"nodeUrl"_s, u"http://127.0.0.1:1"_s}, {u"scanUrl"_s, u"http://127.0.0.1:1"_s},
                            {u"serviceUrl"_s, u"http://127.0.0.1:1"_s}, {u"domainUrl"_s, u"http://127.0.0.1:1"_s}};
    return {{u"networks"_s, QJsonObject{{u"Mainnet"_s, bases}, {u"Kelnet"_s, bases}}}};
}

}

class tst_FirstRoute : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DeployConfig::setJson(unreachableNetworks());
        GlobalDefine::reset();
        const auto opened = Config::initDB(m_dir.filePath(u"documents"_s));
        QVERIFY2(opened.ok(), qPrintable(opened.error().detail));
    }

    void init()
    {
        DBUtil &db = DBUtil::instance();
        for (const CreateWalletEntity &wallet : STORED(db.findAllCreateWalletEntity()))
            QVERIFY(db.deleteWalletById(wallet.id));
        QVERIFY(db.deleteGroupAll());
        // The process state as something else left it: the choice never touches it.
        CreateWalletEntity earlier;
        earlier.id = 4242;
        earlier.name = u"earlier"_s;
        Config::setCurrentWalletEntity(earlier);
        GlobalDefine::setSelectedWalletId(4242);
    }

    void choosesTheRoute_data()
    {
        QTest::addColumn<bool>("welcomeFinished");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("route");

        QTest::newRow("first start, no wallet") << false << "" << "/WelcomePage";
        QTest::newRow("first start, wallets untouched") << false << "A-,B+*" << "/WelcomePage";
        QTest::newRow("no wallet") << true << "" << "/guideSelect";
        QTest::newRow("every wallet unconfirmed: all kept") << true << "A-*,B-" << "/mainHome";
        QTest::newRow("newest and oldest unconfirmed: all kept") << true << "A-,B+,C-*" << "/mainHome";
        QTest::newRow("all backed up") << true << "A+,B+*,C+" << "/mainHome";
        QTest::newRow("all backed up, none selected") << true << "A+,B+" << "/mainHome";
    }

    void choosesTheRoute()
    {
        QFETCH(bool, welcomeFinished);
        QFETCH(QString, stored);
        QFETCH(QString, route);

        DBUtil &db = DBUtil::instance();
        QVERIFY(GlobalDataSp::init(m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + u".ini"_s)));
        if (welcomeFinished)
            GlobalDataSp::putIsAppInit();
        const qint64 groupId = storeWallets(stored);
        const QStringList before = storedWallets();

        const auto chosen = Config::getIsInitApp();
        QVERIFY2(chosen.ok(), qPrintable(chosen.error().detail));
        QCOMPARE(*chosen, route);

        // Every wallet, its flags and its group's count stay as they were.
        QCOMPARE(storedWallets(), before);
        QCOMPARE(db.findAllWalletGroupEntity()->constFirst().walletCount, qint64(before.size()));
        QCOMPARE(db.findAllWalletGroupEntity()->constFirst().id, groupId);
        QCOMPARE(Config::currentWalletEntity().name, u"earlier"_s);
        QCOMPARE(GlobalDefine::selectedWalletId(), 4242);
    }

    // A wallet made in a DApp page may hold coins and have its words nowhere
    // else: it is there after every start, and each start goes to the main page.
    void anUnconfirmedWalletSurvivesRestarts()
    {
        DBUtil &db = DBUtil::instance();
        QVERIFY(GlobalDataSp::init(m_dir.filePath(u"restarts.ini"_s)));
        GlobalDataSp::putIsAppInit();
        storeWallets(u"A-*"_s);
        const QStringList before = storedWallets();
        for (int start = 0; start < 3; ++start) {
            db.close();
            QVERIFY(db.init(m_dir.filePath(u"documents"_s)).ok());
            QCOMPARE(STORED(Config::getIsInitApp()), u"/mainHome"_s);
            QCOMPARE(storedWallets(), before);
        }
    }

    void aStoreFailureEndsTheChoice()
    {
        QVERIFY(GlobalDataSp::init(m_dir.filePath(u"failure.ini"_s)));
        GlobalDataSp::putIsAppInit();
        DBUtil::instance().close();
        const auto chosen = Config::getIsInitApp();
        QVERIFY(!chosen.ok());
        QVERIFY(!chosen.error().detail.isEmpty());
        QVERIFY(DBUtil::instance().init(m_dir.filePath(u"documents"_s)).ok());
    }

private:
    // Stores the wallets of a layout in one group and returns the group's id.
    static qint64 storeWallets(const QString &layout)
    {
        DBUtil &db = DBUtil::instance();
        WalletGroupEntity group;
        group.groupName = u"Default"_s;
        if (!db.putOneWalletGroupEntity(group).ok())
            return kAutoIncrementId;
        QList<CreateWalletEntity> wallets = walletsOf(layout, group.id);
        if (!db.batchPutAllWalletEntity(wallets).ok() || !db.updateGroupWalletCountById(group.id).ok())
            return kAutoIncrementId;
        return group.id;
    }

    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(tst_FirstRoute)
#include "tst_first_route.moc"
