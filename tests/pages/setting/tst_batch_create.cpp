// Batch creation: the form's rules, a hundred wallets derived on the worker
// pool and stored with their group in one write, nothing stored when one
// derivation fails or the user cancels, and the words page: its copy text,
// the secret mark on the clipboard and the clipboard emptied a minute later.

#include "core/aes_util.h"
#include "core/core_error.h"
#include "pages/page_fixture.h"
#include "pages/setting/batch_create_confirm_controller.h"
#include "pages/setting/batch_create_controller.h"
#include "support/event_turns.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>

#include <ctime>

using namespace Qt::StringLiterals;

namespace {
const QString kPassword = u"Batch-pass1"_s;
}

class tst_BatchCreate : public QObject
{
    Q_OBJECT

    PageFixture f;

    BatchCreateController *openForm(const QString &name, const QString &count)
    {
        auto *form = f.openRoute<BatchCreateController>(u"/batchCreate"_s);
        if (!form)
            return nullptr;
        form->setNameText(name);
        form->setPwdText(kPassword);
        form->setPwdRepeatText(kPassword);
        form->setNumText(count);
        return form;
    }

    static qint64 threadCpuMicroseconds()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
    }

    // Runs the batch to its end (stored, failed or cancelled) in a real event
    // loop: QTest::qWaitFor sleeps 10 ms between its turns, which would be
    // counted as the UI thread standing still.
    static bool finished(BatchCreateController *form)
    {
        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(form, &BatchCreateController::progressChanged, &loop, [&] {
            if (!form->isCreating())
                loop.quit();
        });
        if (form->isCreating()) {
            limit.start(20000);
            loop.exec();
        }
        return !form->isCreating();
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(f.start(&error), qPrintable(error));
        GlobalDataSp::putIsNetSelected();
    }

    void init()
    {
        QVERIFY(f.renew());
        f.notifier.toasts.clear();
    }

    void formRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("pwdErrorKey");
        QTest::addColumn<bool>("repeatError");
        QTest::addColumn<bool>("enabled");

        QTest::newRow("all good") << "B" << kPassword << kPassword << "100" << "" << false << true;
        QTest::newRow("one") << "B" << kPassword << kPassword << " 1 " << "" << false << true;
        QTest::newRow("101") << "B" << kPassword << kPassword << "101" << "" << false << false;
        QTest::newRow("zero") << "B" << kPassword << kPassword << "0" << "" << false << false;
        QTest::newRow("letters") << "B" << kPassword << kPassword << "1a" << "" << false << false;
        QTest::newRow("no name") << "  " << kPassword << kPassword << "5" << "" << false << false;
        QTest::newRow("no capital") << "B" << "batch-pass1" << "batch-pass1" << "5" << "password_consists" << false
                                    << false;
        QTest::newRow("leading space") << "B" << " Batch-pass1" << " Batch-pass1" << "5" << "password_outer_spaces"
                                       << false << false;
        QTest::newRow("trailing space") << "B" << "Batch-pass1 " << "Batch-pass1 " << "5" << "password_outer_spaces"
                                        << false << false;
        QTest::newRow("repeat differs") << "B" << kPassword << "Batch-pass2" << "5" << "" << true << false;
        QTest::newRow("repeat empty") << "B" << kPassword << "" << "5" << "" << false << false;
    }

    void formRules()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, repeat);
        QFETCH(QString, count);
        QFETCH(QString, pwdErrorKey);
        QFETCH(bool, repeatError);
        QFETCH(bool, enabled);
        auto *form = f.openRoute<BatchCreateController>(u"/batchCreate"_s);
        form->setNameText(name);
        form->setPwdText(password);
        form->setPwdRepeatText(repeat);
        form->setNumText(count);
        QCOMPARE(form->pwdErrorKey(), pwdErrorKey);
        QCOMPARE(form->isPwdRepeatError(), repeatError);
        QCOMPARE(form->isNextEnabled(), enabled);
    }

    // A quantity outside 1 to 100 says the range under the field, whatever
    // else the form holds; an empty one says nothing yet.
    void quantityRange_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("numError");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank") << "  " << false;
        QTest::newRow("one") << "1" << false;
        QTest::newRow("hundred") << "100" << false;
        QTest::newRow("zero") << "0" << true;
        QTest::newRow("101") << "101" << true;
        QTest::newRow("letters") << "1a" << true;
    }

    void quantityRange()
    {
        QFETCH(QString, count);
        QFETCH(bool, numError);
        auto *form = f.openRoute<BatchCreateController>(u"/batchCreate"_s);
        QSignalSpy announced(form, &BatchCreateController::isNumErrorChanged);
        form->setNumText(count);
        QCOMPARE(form->isNumError(), numError);
        QCOMPARE(announced.size(), numError ? 1 : 0);   // the page hears of a new error
        QVERIFY(!form->isNextEnabled());
    }

    // A hundred wallets, counted as they come, stored with their group in
    // one write: the store goes from nothing of the batch to all of it.
    void hundredWalletsInOneWrite()
    {
        f.addWallet({.name = u"Mine"_s});
        const qint64 selectedId = PageFixture::wallets().constFirst().id;
        auto *form = openForm(u"  Team "_s, u"100"_s);
        QSignalSpy progress(form, &BatchCreateController::progressChanged);
        form->nextAction();
        QVERIFY(form->isCreating());
        QCOMPARE(form->totalCount(), 100);
        // Nothing is stored while the derivations run.
        QCOMPARE(PageFixture::groups().size(), 1);
        QVERIFY(finished(form));
        QVERIFY(progress.size() >= 100);   // one step per wallet

        QCOMPARE(f.notifier.toasts, QStringList{u"Batch creation completed"_s});
        const QList<WalletGroupEntity> groups = PageFixture::groups();
        QCOMPARE(groups.size(), 2);
        QCOMPARE(groups.at(1).groupName, u"Team"_s);
        QCOMPARE(groups.at(1).walletCount, 100);
        QVERIFY(!groups.at(1).isDefault);
        const auto team = DBUtil::instance().getCreateWalletByGroupId(groups.at(1).id);
        QCOMPARE(team->size(), 100);
        QSet<QString> names;
        QSet<QString> addresses;
        for (const CreateWalletEntity &wallet : *team) {
            names << wallet.name;
            addresses << wallet.walletAddress;
            QCOMPARE(wallet.groupName, u"Team"_s);
            QVERIFY(wallet.isBackUp);
            QVERIFY(!wallet.isSelect);
            QCOMPARE(wallet.walletType, 1);
        }
        QCOMPARE(names.size(), 100);
        QVERIFY(names.contains(u"Team_1"_s) && names.contains(u"Team_100"_s));
        QCOMPARE(addresses.size(), 100);
        const QString words = AESUtil::aesCbcDecrypt(team->constFirst().mnemonic, AESUtil::toMd5(kPassword));
        QCOMPARE(words.split(u' ').size(), 12);
        QCOMPARE(PageFixture::addressOf(words), team->constFirst().walletAddress);
        // The selection stays where it was.
        QCOMPARE(DBUtil::instance().getCreateWalletSelected()->constFirst().id, selectedId);
        QCOMPARE(f.navigator().current(), u"/batchCreateConfirm"_s);
        QCOMPARE(f.controller<BatchCreateConfirmController>()->walletCount(), 100);
    }

    // The derivations run off the UI thread: its event loop keeps turning
    // while a hundred wallets are made and stored. The bound leaves room for
    // a loaded test machine; a batch derived on the UI thread would stall it
    // for seconds.
    // The UI thread's work between two turns of its event loop is measured
    // in its own CPU time, so a loaded machine that takes the thread off its
    // core for a while does not count as the batch holding it.
    void uiThreadKeepsTurning()
    {
        auto *form = openForm(u"Team"_s, u"100"_s);
        QElapsedTimer clock;
        qint64 lastWall = 0;
        qint64 longestWall = 0;
        qint64 lastWork = threadCpuMicroseconds();
        qint64 longestWork = 0;
        QTimer tick;
        tick.setInterval(1);
        connect(&tick, &QTimer::timeout, [&] {
            const qint64 wall = clock.elapsed();
            const qint64 work = threadCpuMicroseconds();
            longestWall = std::max(longestWall, wall - lastWall);
            longestWork = std::max(longestWork, work - lastWork);
            lastWall = wall;
            lastWork = work;
        });
        clock.start();
        tick.start();
        form->nextAction();
        QVERIFY(finished(form));
        tick.stop();
        qInfo("longest pause of the UI thread during the batch: %lld ms of work, %lld ms on the clock",
              static_cast<long long>(longestWork / 1000), static_cast<long long>(longestWall));
        QVERIFY2(longestWork < 16000,
                 qPrintable(u"the UI thread worked %1 ms without turning"_s.arg(longestWork / 1000.0)));
    }

    void oneFailedDerivationStoresNothing()
    {
        f.addWallet({.name = u"Mine"_s});
        const QString before = PageFixture::snapshot();
        auto *form = openForm(u"Team"_s, u"100"_s);
        form->setDerive([](BatchWallets::Job job) {
            if (job.position == 56)   // the 57th wallet
                throw CoreError(u"no wallet of these words"_s);
            return BatchWallets::derive(std::move(job));
        });
        form->nextAction();
        QVERIFY(finished(form));
        QCOMPARE(f.notifier.toasts, QStringList{u"Create wallet failed"_s});
        QVERIFY(EventTurns::afterPool());   // what was still on the pool has ended too
        QCOMPARE(PageFixture::snapshot(), before);
        QCOMPARE(f.navigator().current(), u"/batchCreate"_s);
    }

    void cancelStoresNothing()
    {
        const QString before = PageFixture::snapshot();
        auto *form = openForm(u"Team"_s, u"100"_s);
        form->nextAction();
        QVERIFY(form->isCreating());
        form->cancelAction();
        QVERIFY(!form->isCreating());
        QVERIFY(EventTurns::afterPool());   // the wallets under way have been made and handed back
        QCOMPARE(PageFixture::snapshot(), before);
        QVERIFY(f.notifier.toasts.isEmpty());
    }

    void takenNameIsRefused()
    {
        f.addWallet({.name = u"Mine"_s, .group = u"Team"_s});
        auto *form = openForm(u" Team "_s, u"2"_s);
        form->nextAction();
        QVERIFY(!form->isCreating());
        QCOMPARE(f.notifier.toasts, QStringList{u"Team already used, please fill in again!"_s});
    }

    void defaultNameMakesADefaultGroup()
    {
        auto *form = openForm(u"Default"_s, u"1"_s);
        form->nextAction();
        QVERIFY(finished(form));
        QVERIFY(PageFixture::groups().constFirst().isDefault);
    }

    // Two wallets: two blocks, one empty line between them, none after;
    // marked secret; gone from the clipboard a minute later.
    void wordsPageCopiesAndForgets()
    {
        auto *form = openForm(u"Pair"_s, u"2"_s);
        form->nextAction();
        QVERIFY(finished(form));
        auto *words = f.controller<BatchCreateConfirmController>();
        QVERIFY(words);
        QCOMPARE(words->walletCount(), 2);

        words->backAction();
        QCOMPARE(f.notifier.toasts.constLast(), u"Please check the security prompt checkbox first"_s);
        words->changeBoxState();
        words->toWalletManageAction();
        QCOMPARE(f.notifier.toasts.constLast(), u"Please copy wallet data first"_s);

        words->copyAction();
        const QString text = QGuiApplication::clipboard()->text();
        const QStringList blocks = text.split(u"\n\n"_s);
        QCOMPARE(blocks.size(), 2);
        QVERIFY(!text.endsWith(u'\n'));
        QSet<QString> names;
        for (const QString &block : blocks) {
            const QStringList lines = block.split(u'\n');
            QCOMPARE(lines.size(), 3);
            QVERIFY(lines.at(0).startsWith(u"Name:Pair_"_s));
            names << lines.at(0);
            QVERIFY(lines.at(1).startsWith(u"Address:N"_s));
            QVERIFY(lines.at(2).startsWith(u"Mnemonic:"_s));
            QCOMPARE(lines.at(2).mid(u"Mnemonic:"_s.size()).split(u' ').size(), 12);
        }
        QCOMPARE(names, (QSet<QString>{u"Name:Pair_1"_s, u"Name:Pair_2"_s}));
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->data(u"x-kde-passwordManagerHint"_s), QByteArray("secret"));

        f.clock.advance(BatchCreateConfirmController::ClipboardClearMs - 1);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        f.clock.advance(1);
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    }

    // Something else copied meanwhile is the user's: it stays.
    void laterCopyIsLeftAlone()
    {
        auto *form = openForm(u"Solo"_s, u"1"_s);
        form->nextAction();
        QVERIFY(finished(form));
        auto *words = f.controller<BatchCreateConfirmController>();
        words->changeBoxState();
        words->copyAction();
        QGuiApplication::clipboard()->setText(u"shopping list"_s);
        f.clock.advance(BatchCreateConfirmController::ClipboardClearMs);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"shopping list"_s);
    }

    void wordsAreWipedWhenThePageCloses()
    {
        auto *form = openForm(u"Solo"_s, u"1"_s);
        form->nextAction();
        QVERIFY(finished(form));
        auto *words = f.controller<BatchCreateConfirmController>();
        auto *model = qobject_cast<RecordListModelBase *>(words->walletListModel());
        QCOMPARE(model->count(), 1);
        QCOMPARE(model->shown(0, "wordsText").toString().split(u' ').size(), 12);
        words->changeBoxState();
        const QPointer<RecordListModelBase> shown(model);
        words->backAction();
        QTRY_COMPARE(f.navigator().current(), u"/batchCreate"_s);
        PageFixture::settle();
        QTRY_VERIFY(!shown || shown->count() == 0);
    }
};

QTEST_MAIN(tst_BatchCreate)
#include "tst_batch_create.moc"
