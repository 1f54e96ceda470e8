#include "pages/page_fixture.h"

#include "core/mnemonic_generator.h"
#include "pages/wallet_create/password_create_controller.h"
#include "pages/wallet_create/wallet_create_controller.h"
#include "pages/wallet_create/word_confirm_controller.h"
#include "pages/wallet_import/wallet_import_controller.h"
#include "pages/wallet_import/wallet_observe_controller.h"
#include "support/page_shot.h"
#include "wallets/wallet_backup.h"

#include <QDir>
#include <functional>
#include <QQuickItem>
#include <QQuickView>

using namespace Qt::StringLiterals;

// Every page of creation, restore and watch-only at the window's opening
// size (406 x 884), photographed with its messages showing and checked:
// no text or picture leaves the window, overlaps another or is cut.
class tst_WalletPagesGallery : public QObject
{
    Q_OBJECT

    static constexpr int WindowWidth = 406;
    static constexpr int WindowHeight = 884;

    PageFixture m_app;
    QQuickView *m_view = nullptr;
    QDir m_artifacts{QStringLiteral(CORVID_PAGES_ARTIFACTS)};

    // Opens the route, lets the page set itself up, photographs and checks it.
    void shoot(const QString &name, const QString &route, const QVariantMap &arguments,
               const std::function<void()> &arrange = {})
    {
        QVERIFY(m_app.navigator().replaceAll(route, arguments));
        QTest::qWait(Navigator::TransitionMs * 2);
        if (arrange)
            arrange();
        QTest::qWait(300);
        PageShot::take(m_view, m_app.navigator().topPage(), m_artifacts, name, QSize(WindowWidth, WindowHeight));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_app.startWithoutChain());
        // A network was chosen: no prompt covers the pages under test.
        GlobalDataSp::putIsNetSelected();
        m_app.useQmlPages();
        QVERIFY(m_artifacts.mkpath(u"."_s));
        m_view = new QQuickView(m_app.engine(), nullptr);
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->setSource(QUrl::fromLocalFile(QStringLiteral(CORVID_SOURCE_DIR "/tests/pages/wallet_create/PagesStage.qml")));
        QCOMPARE(m_view->status(), QQuickView::Ready);
        m_view->resize(WindowWidth, WindowHeight);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view));
    }

    void cleanupTestCase()
    {
        delete m_view;
    }

    void walletCreate()
    {
        shoot(u"wallet_create"_s, u"/walletCreate"_s, {}, [this] {
            auto *form = m_app.controller<WalletCreateController>();
            form->setName(u"Savings"_s);
            form->changeSaltBoxSelected();
            form->setSalt(u"Salt1"_s);
            form->setSaltRepeat(u"Salt2"_s);
        });
    }

    void passwordCreate()
    {
        shoot(u"password_create"_s, u"/passwordCreate"_s, {{u"name"_s, u"Savings"_s}}, [this] {
            auto *form = m_app.controller<PasswordCreateController>();
            form->setPassword(u"short"_s);
            form->setPasswordRepeat(u"other"_s);
        });
    }

    void wordAdvise()
    {
        shoot(u"word_advise"_s, u"/wordAdvise"_s, {});
    }

    void wordSave()
    {
        const auto backup = std::make_shared<const WalletBackup>(MnemonicGenerator::getWords(), CreateWalletEntity{});
        shoot(u"word_save"_s, u"/wordSave"_s, {{u"mnemonic"_s, WalletBackups::toArgument(backup)}});
    }

    void wordConfirm()
    {
        const QString words = MnemonicGenerator::getWords();
        const auto backup = std::make_shared<const WalletBackup>(words, CreateWalletEntity{});
        shoot(u"word_confirm"_s, u"/wordConfirm"_s, {{u"wordList"_s, WalletBackups::toArgument(backup)}}, [&] {
            auto *confirm = m_app.controller<WordConfirmController>();
            const QStringList list = words.split(u' ');
            confirm->selectWord(list.at(0));
            confirm->selectWord(list.at(1));
            confirm->selectWord(list.at(3));
        });
    }

    void success()
    {
        shoot(u"success_create"_s, u"/createSuccess"_s, {});
        shoot(u"success_restore"_s, u"/successCreatePage"_s, {{u"isFromRestore"_s, true}});
    }

    void walletImport()
    {
        shoot(u"wallet_import_words"_s, u"/walletImport"_s, {{u"importType"_s, 0}}, [this] {
            auto *form = m_app.controller<WalletImportController>();
            form->changeBoxSelected();
            form->setSalt(u"a"_s);
            form->setSaltRepeat(u"b"_s);
        });
        shoot(u"wallet_import_key"_s, u"/walletImport"_s, {{u"importType"_s, 1}});
    }

    void walletObserve()
    {
        shoot(u"wallet_observe"_s, u"/walletObserve"_s, {}, [this] {
            m_app.controller<WalletObserveController>()->setAddress(u"N123"_s);
        });
    }
};

QTEST_MAIN(tst_WalletPagesGallery)

#include "tst_wallet_pages_gallery.moc"
