/*
 * Drives a table of wallet pages through one screenshot check. QtTest calls pages_data() once to
 * build the rows, then pages() once per row, handing the row to the gallery together with the
 * fixture's navigator. A row names a route, may carry route arguments, and may have an arrange
 * step that types into the page's controller. The fixture and the gallery window are set up once
 * in initTestCase() and shared by all rows.
 */
#include "pages/page_fixture.h"

#include "core/mnemonic_generator.h"
#include "pages/wallet_create/password_create_controller.h"
#include "pages/wallet_create/wallet_create_controller.h"
#include "pages/wallet_create/word_confirm_controller.h"
#include "pages/wallet_import/wallet_import_controller.h"
#include "pages/wallet_import/wallet_observe_controller.h"
#include "support/gallery.h"
#include "wallets/wallet_backup.h"

using namespace Qt::StringLiterals;

// Every page of creation, restore and watch-only at the window's opening
// size, photographed with its messages showing and checked: no text or
// picture leaves the window, overlaps another or is cut.
class tst_WalletPagesGallery : public QObject
{
    Q_OBJECT

    PageFixture m_app;
    // Keep this declared after m_app: members are destroyed in reverse order of declaration, which
    // is what makes the window go first.
    Gallery m_gallery;   // its window goes before the fixture's engine

    // Packs a phrase as a route argument: a shared, read-only backup beside a default-constructed
    // wallet entity, so no stored wallet is involved.
    static QVariant backupOf(const QString &words)
    {
        return WalletBackups::toArgument(std::make_shared<const WalletBackup>(words, CreateWalletEntity{}));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_app.startWithoutChain());
        // A network was chosen: no prompt covers the pages under test.
        GlobalDataSp::putIsNetSelected();
        m_app.useQmlPages();
        m_gallery.show(m_app.engine());
    }

    void pages_data()
    {
        // Generated once, so that the phrase given to the confirm page and the words picked on it
        // are the same. The lambda below captures it by value because it runs after this function
        // has returned.
        const QString words = MnemonicGenerator::getWords();
        Gallery::addRows({
            {.name = u"wallet_create"_s, .route = u"/walletCreate"_s, .arrange = [this] {
                 // The controller is looked up when the step runs, not while the table is being
                 // built.
                 auto *form = m_app.controller<WalletCreateController>();
                 form->setName(u"Savings"_s);
                 form->changeSaltBoxSelected();
                 form->setSalt(u"Salt1"_s);
                 // Differs from the salt above on purpose, so the two fields disagree.
                 form->setSaltRepeat(u"Salt2"_s);
             }},
            {.name = u"password_create"_s, .route = u"/passwordCreate"_s, .arguments = {{u"name"_s, u"Savings"_s}},
             .arrange = [this] {
                 auto *form = m_app.controller<PasswordCreateController>();
                 // Two entries of five characters each that do not match.
                 form->setPassword(u"short"_s);
                 form->setPasswordRepeat(u"other"_s);
             }},
            {.name = u"word_advise"_s, .route = u"/wordAdvise"_s},
            {.name = u"word_save"_s, .route = u"/wordSave"_s,
             .arguments = {{u"mnemonic"_s, backupOf(MnemonicGenerator::getWords())}}},
            {.name = u"word_confirm"_s, .route = u"/wordConfirm"_s, .arguments = {{u"wordList"_s, backupOf(words)}},
             .arrange = [this, words] {
                 auto *confirm = m_app.controller<WordConfirmController>();
                 const QStringList list = words.split(u' ');
                 confirm->selectWord(list.at(0));
                 confirm->selectWord(list.at(1));
                 // Skips index 2, so the third pick is the phrase's fourth word and the order is
                 // wrong.
                 confirm->selectWord(list.at(3));
             }},
            {.name = u"success_create"_s, .route = u"/createSuccess"_s},
            {.name = u"success_restore"_s, .route = u"/successCreatePage"_s, .arguments = {{u"isFromRestore"_s, true}}},
            {.name = u"wallet_import_words"_s, .route = u"/walletImport"_s, .arguments = {{u"importType"_s, 0}},
             .arrange = [this] {
                 auto *form = m_app.controller<WalletImportController>();
                 form->changeBoxSelected();
                 form->setSalt(u"a"_s);
                 form->setSaltRepeat(u"b"_s);
             }},
            {.name = u"wallet_import_key"_s, .route = u"/walletImport"_s, .arguments = {{u"importType"_s, 1}}},
            {.name = u"wallet_observe"_s, .route = u"/walletObserve"_s, .arrange = [this] {
                 // Far too short for a wallet address.
                 m_app.controller<WalletObserveController>()->setAddress(u"N123"_s);
             }},
        });
    }

    void pages()
    {
        QFETCH(GalleryShot, shot);
        m_gallery.shoot(m_app.navigator(), shot);
    }
};

QTEST_MAIN(tst_WalletPagesGallery)

#include "tst_wallet_pages_gallery.moc"
