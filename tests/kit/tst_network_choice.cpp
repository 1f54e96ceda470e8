/*
 * Confirms a network as the first-run page would and checks what follows: the choice is stored,
 * one toast appears and networkChosen is emitted once, after the storing. The settings, the
 * translator and both signal senders are shared by the whole process, so they are prepared once,
 * before the first row, and carry over from row to row.
 */
#include "app/global_data_sp.h"
#include "app/translator.h"
#include "kit/network_choice.h"
#include "ui/toast_util.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The first-run network choice stores the network, tells the user and asks
// for the network's data to be reloaded.
class TestNetworkChoice : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // A settings file in the temporary folder keeps the user's own settings out of the test.
        QVERIFY(GlobalDataSp::init(m_dir.filePath(QStringLiteral("settings.ini"))));
        Translator::instance().install(1);
    }

    void confirm_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("network");
        QTest::addColumn<QString>("toast");
        QTest::newRow("main network") << 0 << "Mainnet" << "Switched node network：Main network";
        QTest::newRow("Kel network") << 1 << "Kelnet" << "Switched node network：Kel network";
        // The row before left Kelnet stored, so finding Mainnet here shows that it was written and
        // not merely left over.
        QTest::newRow("anything else is the main network") << 7 << "Mainnet" << "Switched node network：Main network";
    }

    void confirm()
    {
        QFETCH(int, row);
        QFETCH(QString, network);
        QFETCH(QString, toast);
        // New spies for each row start counting at zero, although the senders live on.
        QSignalSpy toasts(ToastUtil::instance(), &ToastUtil::toastRequested);
        QSignalSpy reloads(NetworkChoice::instance(), &NetworkChoice::networkChosen);
        QString storedWhenReloaded;
        // The lambda runs during the emission, so it records what a listener would read from the
        // settings at that moment.
        const auto connection = connect(NetworkChoice::instance(), &NetworkChoice::networkChosen, this,
                                        [&] { storedWhenReloaded = GlobalDataSp::getCurrentNodeNetwork(); });

        NetworkChoice::instance()->confirmSelect(row);
        // The lambda holds a reference to a local variable. Left connected, it would write to a
        // dead one when the next row emits.
        disconnect(connection);

        QVERIFY(GlobalDataSp::getIsNetSelected());
        QCOMPARE(GlobalDataSp::getCurrentNodeNetwork(), network);
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(toasts.at(0).at(0).toString(), toast);
        QCOMPARE(reloads.count(), 1);
        QCOMPARE(reloads.at(0).at(0).toString(), network);
        // The reload reads the network already stored.
        QCOMPARE(storedWhenReloaded, network);
    }
};

QTEST_MAIN(TestNetworkChoice)

#include "tst_network_choice.moc"
