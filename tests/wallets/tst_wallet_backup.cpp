/*
 * Covers the holder that carries a wallet and its words between pages without turning the words
 * into plain text.
 */
#include "wallets/wallet_backup.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// The holder is shared through a pointer to const that travels inside a QVariant, so the tests
// look at its content, at what is accepted back from a QVariant, and at the moment the last owner
// lets go.
class tst_WalletBackup : public QObject
{
    Q_OBJECT

private slots:
    void wordsAndWallet()
    {
        CreateWalletEntity wallet;
        wallet.walletAddress = u"N1"_s;
        const WalletBackup fresh(u"one two three"_s, wallet);
        QCOMPARE(fresh.words(), (QStringList{u"one"_s, u"two"_s, u"three"_s}));
        QCOMPARE(fresh.wallet().walletAddress, u"N1"_s);
        // No id has been set, so the wallet counts as not yet stored; an id of 7 below makes it
        // stored.
        QVERIFY(!fresh.isStored());

        wallet.id = 7;
        QVERIFY(WalletBackup(u"one"_s, wallet).isStored());
    }

    // The holder goes through a route argument unchanged; anything else in
    // its place (a text QML could have put there) holds no words.
    void routeArgument_data()
    {
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<bool>("holds");
        const auto backup = std::make_shared<const WalletBackup>(u"one two"_s, CreateWalletEntity{});
        QTest::newRow("holder") << WalletBackups::toArgument(backup) << true;
        // The same words as text or as a list give a null reference: nothing is converted into a
        // holder.
        QTest::newRow("words as text") << QVariant(u"one two"_s) << false;
        QTest::newRow("list") << QVariant(QStringList{u"one"_s, u"two"_s}) << false;
        QTest::newRow("nothing") << QVariant() << false;
    }

    void routeArgument()
    {
        QFETCH(QVariant, argument);
        QFETCH(bool, holds);
        const WalletBackupRef backup = WalletBackups::from(argument);
        QCOMPARE(bool(backup), holds);
        if (holds)
            QCOMPARE(backup->words(), (QStringList{u"one"_s, u"two"_s}));
    }

    void lastHolderLetsGo()
    {
        auto backup = std::make_shared<const WalletBackup>(u"one two"_s, CreateWalletEntity{});
        // A weak pointer watches the holder without owning it, so it cannot itself keep the words
        // alive.
        const std::weak_ptr<const WalletBackup> watch = backup;
        QVariant argument = WalletBackups::toArgument(backup);
        // From here the QVariant is the only owner; clearing it has to destroy the holder, and the
        // words with it, at once.
        backup.reset();
        QVERIFY(!watch.expired());
        argument.clear();
        QVERIFY(watch.expired());
    }
};

QTEST_GUILESS_MAIN(tst_WalletBackup)

#include "tst_wallet_backup.moc"
