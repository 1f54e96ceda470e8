// The first-route choice over a real store: which route, which wallets go
// because their backup was never confirmed, and which one is current after.

#include "app/deploy_config.h"
#include "app/global_data_sp.h"
#include "app/global_define.h"
#include "state/config.h"
#include "store/db_util.h"
#include "store/store_fixture.h"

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

QStringList namesOf(const QList<CreateWalletEntity> &wallets)
{
    return columnOf(wallets, &CreateWalletEntity::name);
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
        // The process state as something else left it: the choice must only
        // touch it when it deletes wallets.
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
        QTest::addColumn<QStringList>("remaining");   // newest first
        QTest::addColumn<QString>("selected");        // "" none
        QTest::addColumn<QString>("current");         // "earlier": untouched

        QTest::newRow("first start, no wallet") << false << "" << "/WelcomePage" << QStringList{} << "" << "earlier";
        QTest::newRow("first start, wallets untouched")
            << false << "A-,B+*" << "/WelcomePage" << QStringList{"B", "A"} << "B" << "earlier";
        QTest::newRow("no wallet") << true << "" << "/guideSelect" << QStringList{} << "" << "earlier";
        QTest::newRow("every wallet unconfirmed")
            << true << "A-*,B-" << "/guideSelect" << QStringList{} << "" << "earlier";
        QTest::newRow("newest and oldest unconfirmed")
            << true << "A-,B+,C-*" << "/mainHome" << QStringList{"B"} << "B" << "B";
        QTest::newRow("all backed up: selection untouched")
            << true << "A+,B+*,C+" << "/mainHome" << QStringList{"C", "B", "A"} << "B" << "earlier";
        QTest::newRow("all backed up, none selected")
            << true << "A+,B+" << "/mainHome" << QStringList{"B", "A"} << "" << "earlier";
    }

    void choosesTheRoute()
    {
        QFETCH(bool, welcomeFinished);
        QFETCH(QString, stored);
        QFETCH(QString, route);
        QFETCH(QStringList, remaining);
        QFETCH(QString, selected);
        QFETCH(QString, current);

        DBUtil &db = DBUtil::instance();
        QVERIFY(GlobalDataSp::init(m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + u".ini"_s)));
        if (welcomeFinished)
            GlobalDataSp::putIsAppInit();
        WalletGroupEntity group;
        group.groupName = u"Default"_s;
        QVERIFY(db.putOneWalletGroupEntity(group).ok());
        QList<CreateWalletEntity> wallets = walletsOf(stored, group.id);
        QVERIFY(db.batchPutAllWalletEntity(wallets).ok());
        QVERIFY(db.updateGroupWalletCountById(group.id).ok());

        const auto chosen = Config::getIsInitApp();
        QVERIFY2(chosen.ok(), qPrintable(chosen.error().detail));
        QCOMPARE(*chosen, route);

        QCOMPARE(namesOf(STORED(db.findAllCreateWalletEntity())), remaining);
        QCOMPARE(namesOf(STORED(db.getCreateWalletSelected())), selected.isEmpty() ? QStringList{} : QStringList{selected});
        QCOMPARE(Config::currentWalletEntity().name, current);
        if (current == u"earlier") {
            QCOMPARE(GlobalDefine::selectedWalletId(), 4242);
        } else {
            const CreateWalletEntity chosenWallet = db.getCreateWalletSelected()->constFirst();
            QCOMPARE(Config::currentWalletEntity().id, chosenWallet.id);
            QVERIFY(Config::currentWalletEntity().isSelect);
            QCOMPARE(GlobalDefine::selectedWalletId(), chosenWallet.id);
        }
        // The group counts what is left in it.
        QCOMPARE(db.findAllWalletGroupEntity()->constFirst().walletCount, remaining.size());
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
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(tst_FirstRoute)
#include "tst_first_route.moc"
