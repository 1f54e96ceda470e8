/*
 * Runs wallet creation and restore through the asynchronous createEvent() and checks the one
 * string it delivers. That string is a JSON record on success, "-1 " plus the offending part when
 * a restore meets a word outside the list, or empty on failure. Some failures also announce
 * themselves with a critical log line. The word list is fetched once in initTestCase() and passed
 * to the calls as an argument. The last test makes the direct call instead and expects a refusal.
 */
#include "core/core_error.h"
#include "core/create_wallet_util.h"
#include "core/mnemonic_generator.h"
#include "core/wallet.h"

#include "support/core_fixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace CoreFixture;

namespace {

// Text that is not a JSON object parses to an empty object and so gives an empty address. A "-1
// ..." answer therefore fails the length check in results() instead of crashing here.
QString walletAddressOf(const QString &record)
{
    return QJsonDocument::fromJson(record.toUtf8()).object().value("walletAddress").toString();
}

}

class tst_CreateWalletUtil : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt Test skips the remaining tests when a check fails here, so no test runs on a
        // half-prepared fixture.
        QVERIFY(CoreFixture::prepare());
        m_words = MnemonicGenerator::dictionaryWords();
    }

    // Every result form comes back from the worker.
    void results_data()
    {
        QTest::addColumn<QString>("passphrase");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isRestore");
        QTest::addColumn<QString>("result"); // "record:<wallet address>" for a record
        QTest::addColumn<QString>("log");    // the diagnostic line of a failure

        const QString golden = QStringLiteral("record:NQ25WdtDtzgij83tqGvSy7Q8ivk1bc7kVK");
        // Derived from the same words and an empty passphrase, so restoring by this key must reach
        // the same golden address as restoring by words.
        const QString privateKey = QJsonDocument::fromJson(Wallet::generateWithWords(kMnemonic, QString()).toUtf8())
                                           .object().value("privateKey").toString();
        QTest::newRow("new wallet") << QString() << kMnemonic << false << golden << QString();
        // A bare "record:" asks for a well-formed address without fixing its value.
        QTest::newRow("new wallet, unlisted words not checked")
                << QString() << QString("corvid ").repeated(11) + "corvid" << false << QString("record:") << QString();
        QTest::newRow("new wallet, 11 words fails") << QString() << kMnemonic.section(' ', 1) << false << QString()
                << QString("Error while create wallet: A mnemonic has 12 to 24 words.");
        QTest::newRow("restore by words") << QString() << kMnemonic << true << golden << QString();
        // The passphrase is set, yet the golden address is expected: it plays no part when a key
        // is restored.
        QTest::newRow("restore by key") << QString("ignored") << "0x" + privateKey << true << golden << QString();
        QTest::newRow("restore, unknown word") << QString() << QString(kMnemonic).replace("about", "abuot") << true
                                               << QString("-1 abuot") << QString();
        QTest::newRow("restore, word in capitals") << QString() << "Abandon " + kMnemonic.section(' ', 1) << true
                                                   << QString("-1 Abandon") << QString();
        // The second space creates an empty part, which is reported as the unknown word, so
        // nothing follows "-1 ".
        QTest::newRow("restore, double space") << QString() << QString(kMnemonic).replace("about", " about") << true
                                               << QString("-1 ") << QString();
        // Only spaces separate words, so the whole text counts as one unknown word and comes back
        // complete.
        QTest::newRow("restore, line breaks") << QString() << QString(kMnemonic).replace(' ', '\n') << true
                                              << "-1 " + QString(kMnemonic).replace(' ', '\n') << QString();
        // All 11 words are in the list, so the word check passes and the failure comes from the
        // word count.
        QTest::newRow("restore, 11 list words fails") << QString() << kMnemonic.section(' ', 1) << true << QString()
                                                      << QString("Error while importing wallet: A mnemonic has 12 to 24 words.");
        QTest::newRow("restore, 0x alone") << QString() << QString("0x") << true << QString() << QString();
        QTest::newRow("restore, key not hex") << QString() << QString("0xzz") << true << QString()
                                              << QString("Error while importing wallet: The text is not hexadecimal.");
        // 94 hexadecimal digits make 47 bytes: readable as hexadecimal, but cut short.
        QTest::newRow("restore, 47-byte key") << QString() << "0x" + privateKey.left(94) << true << QString() << QString();
    }

    void results()
    {
        QFETCH(QString, passphrase);
        QFETCH(QString, text);
        QFETCH(bool, isRestore);
        QFETCH(QString, result);
        QFETCH(QString, log);
        // Must be announced before the call. Qt Test then also fails the test if the message never
        // arrives.
        if (!log.isEmpty())
            QTest::ignoreMessage(QtCriticalMsg, qPrintable(log));
        const QString answer = await(CreateWalletUtil::createEvent(passphrase, text, isRestore, m_words));
        if (result.startsWith("record:")) {
            const QString address = walletAddressOf(answer);
            QCOMPARE(address.size(), 34);
            // "record:" has 7 characters, so a longer value holds the expected address from index
            // 7 on.
            if (result.size() > 7)
                QCOMPARE(address, result.mid(7));
        } else {
            QCOMPARE(answer, result);
        }
    }

    void passphraseReachesTheDerivation()
    {
        const QString plain = await(CreateWalletUtil::createEvent(QString(), kMnemonic, false, m_words));
        // One call creates and the other restores. results() shows that both modes give the golden
        // address for these words, so a difference here comes from the passphrase.
        const QString salted = await(CreateWalletUtil::createEvent("TREZOR", kMnemonic, true, m_words));
        QVERIFY(walletAddressOf(salted) != walletAddressOf(plain));
        QCOMPARE(salted, Wallet::generateWithWords(kMnemonic, "TREZOR"));
    }

    // A list with an empty entry (an unfiltered final line feed) still never
    // matches an empty typed word.
    void emptyPartIsNeverAWord()
    {
        QStringList withEmpty = m_words;
        withEmpty << QString();
        const QString text = QString(kMnemonic).replace("about", " about");
        QCOMPARE(await(CreateWalletUtil::createEvent(QString(), text, true, withEmpty)), QString("-1 "));
    }

    void derivationNeverRunsOnTheUiThread()
    {
        QVERIFY_THROWS_EXCEPTION(CoreError, CreateWalletUtil::createWallet(QString(), kMnemonic, false, m_words));
    }

private:
    QStringList m_words;
};

QTEST_GUILESS_MAIN(tst_CreateWalletUtil)
#include "tst_create_wallet_util.moc"
