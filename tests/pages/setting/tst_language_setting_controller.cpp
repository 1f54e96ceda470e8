// The language page's controller: the tick follows the stored choice, a
// switch re-translates at once and renames the one default wallet group,
// and from the welcome pages "Save" leads on.

#include "app/sp_util.h"
#include "app/translator.h"
#include "pages/page_fixture.h"
#include "store/store_fixture.h"
#include "pages/setting/language_setting_controller.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

// The tests that open the page build their own PageFixture as a local variable, so their data rows
// do not share one fixture. The translator and the settings are reached through process-wide
// calls, which is why the tests set the language they start from.
class tst_LanguageSettingController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Translator::instance().install(1); }

    // Languages 1 to 5 fix the name whatever the device says; 0 follows the device, and only then
    // does the locale decide.
    void defaultGroupNames_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("name");

        // The locale contradicts the choice on purpose: with language 1 chosen, "zh_CN" must not
        // turn the name Chinese.
        QTest::newRow("English") << 1 << "zh_CN" << "Default";
        QTest::newRow("simplified Chinese") << 2 << "en_US" << "默认";
        QTest::newRow("traditional Chinese") << 3 << "" << "默認";
        QTest::newRow("Japanese") << 4 << "" << "デフォルト";
        QTest::newRow("Korean") << 5 << "" << "기본값";
        QTest::newRow("device in China") << 0 << "zh_CN" << "默认";
        QTest::newRow("device in Taiwan") << 0 << "zh_TW" << "默認";
        QTest::newRow("device in Hong Kong") << 0 << "zh_HK" << "默認";
        QTest::newRow("device in the US") << 0 << "en_US" << "Default";
        QTest::newRow("device in Japan") << 0 << "ja_JP" << "デフォルト";
        QTest::newRow("device in Korea") << 0 << "ko_KR" << "기본값";
        QTest::newRow("device in Germany") << 0 << "de_DE" << "Default";
        // Without a country part the simplified Chinese name is expected, not the English one:
        // "fr" gives "默认" while "de_DE" gives "Default".
        QTest::newRow("device without a country") << 0 << "fr" << "默认";
        QTest::newRow("no locale") << 0 << "" << "默认";
    }

    void defaultGroupNames()
    {
        QFETCH(int, language);
        QFETCH(QString, locale);
        QFETCH(QString, name);
        // A static call, so these rows need neither a page nor a store.
        QCOMPARE(LanguageSettingController::defaultGroupName(language, locale), name);
    }

    void tickFollowsTheStoredChoice_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("ticked");

        // -1 is this table's own mark for "write nothing"; the test then skips putLanguage() and
        // the page must tick 0, follow the system.
        QTest::newRow("unset") << -1 << 0;
        QTest::newRow("Japanese") << 4 << 4;
        // 9 lies beyond the last language, 5, so the tick falls back to 0 instead of leaving the
        // page without one.
        QTest::newRow("unknown index") << 9 << 0;
    }

    void tickFollowsTheStoredChoice()
    {
        QFETCH(int, stored);
        QFETCH(int, ticked);

        PageFixture screens;
        QVERIFY(screens.startWithoutChain());
        if (stored >= 0)
            GlobalDataSp::putLanguage(stored);
        auto *language = screens.openRoute<LanguageSettingController>(u"/language"_s);
        QCOMPARE(language->selectedIndex(), ticked);
        // The flags stand in the order of the language indexes, so flags.at(n) belongs to language
        // n. With 4 stored, only isJapanese() at position 4 may be true.
        const QList<bool> flags{language->isFollowSystem(),      language->isEnglish(),
                                language->isSimplifiedChinese(), language->isTraditionalChinese(),
                                language->isJapanese(),          language->isKorean()};
        // The count catches a second tick, which the lookup on the next line alone would miss.
        QCOMPARE(flags.count(true), 1);
        QVERIFY(flags.at(ticked));
        // The page was opened without arguments, so the welcome mode must be off by default.
        QVERIFY(!language->fromWelcome());
    }

    // Only a single group under the old language's default name follows the
    // language; on the first run no group is touched.
    void switchRenamesTheDefaultGroup_data()
    {
        QTest::addColumn<bool>("fromWelcome");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QStringList>("renamed");

        QTest::newRow("English to simplified Chinese")
            << false << 1 << 2 << QStringList{"Default", "Savings"} << QStringList{"默认", "Savings"};
        QTest::newRow("two groups under the old name")
            << false << 1 << 2 << QStringList{"Default", "Default"} << QStringList{"Default", "Default"};
        // The old and the new name are equal, so nothing changes in the store. The checks still
        // expect one flip of languageChanged and one name notice, as for a real switch.
        QTest::newRow("the same language again")
            << false << 4 << 4 << QStringList{"デフォルト"} << QStringList{"デフォルト"};
        QTest::newRow("Korean to English") << false << 5 << 1 << QStringList{"기본값"} << QStringList{"Default"};
        QTest::newRow("no default group") << false << 1 << 3 << QStringList{"Savings"} << QStringList{"Savings"};
        // The group keeps "Default" although the language goes to Japanese, whose default name
        // would be "デフォルト".
        QTest::newRow("first run") << true << 1 << 4 << QStringList{"Default"} << QStringList{"Default"};
    }

    void switchRenamesTheDefaultGroup()
    {
        QFETCH(bool, fromWelcome);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, groups);
        QFETCH(QStringList, renamed);

        PageFixture screens;
        QVERIFY(screens.startWithoutChain());
        DBUtil &db = DBUtil::instance();
        QList<qint64> ids;
        for (const QString &name : groups) {
            WalletGroupEntity group = makeGroup(name);
            // The group is stored before its wallet is built, because the wallet and the list of
            // ids take over group.id.
            VERIFY_STORED(db.putOneWalletGroupEntity(group));
            // The id makes this text differ for each wallet, even in the row where both groups are
            // called "Default".
            CreateWalletEntity wallet = makeWallet(u"N"_s + QString::number(group.id));
            wallet.groupId = group.id;
            wallet.groupName = name;
            VERIFY_STORED(db.putOneCreateWalletEntity(wallet));
            ids << group.id;
        }
        GlobalDataSp::putLanguage(from);
        // putLanguage() writes the setting and applyLanguage() changes the texts in force. Both
        // are needed for a start in which the store and the screen agree.
        Translator::instance().applyLanguage(from);
        auto *language = screens.openRoute<LanguageSettingController>(
                u"/language"_s, fromWelcome ? QVariantMap{{u"fromWelcome"_s, true}} : QVariantMap{});
        // The spy, the notice counter and the remembered flag are all taken before the switch, so
        // that the checks see its effects and nothing earlier.
        QSignalSpy flipped(language, &LanguageSettingController::languageChangedChanged);
        NoticeCounter walletNameQueries(EnumNoticeEventType::queryWalletName);
        const bool before = language->languageChanged();

        // Opened from the welcome pages, this call alone must store and apply the language, as no
        // save follows in that case.
        language->switchLanguage(to);
        // From the settings the choice waits for "Save".
        if (!fromWelcome)
            language->saveAction();

        QCOMPARE(GlobalDataSp::getLanguage(), to);
        QCOMPARE(language->selectedIndex(), to);
        QCOMPARE(Translator::instance().locale(), Translator::localeForLanguage(to));
        QCOMPARE(flipped.size(), 1);
        // The property toggles with each change rather than staying true, so it is compared with
        // its value from before the switch.
        QCOMPARE(language->languageChanged(), !before);
        QCOMPARE(walletNameQueries.count, 1);
        // Names are looked up by id in the order the groups were made, so the comparison does not
        // depend on the order in which the store returns its rows.
        QHash<qint64, QString> nameOf;
        for (const WalletGroupEntity &group : STORED(db.findAllWalletGroupEntity()))
            nameOf.insert(group.id, group.groupName);
        QStringList names;
        for (const qint64 id : ids)
            names << nameOf.value(id);
        QCOMPARE(names, renamed);
        // Each group's wallet carries its name.
        for (const CreateWalletEntity &wallet : STORED(db.findAllCreateWalletEntity()))
            QCOMPARE(wallet.groupName, nameOf.value(wallet.groupId));
    }

    // A choice the settings file did not take changes nothing on screen:
    // the next start would read the old one.
    void unstoredChoiceChangesNothing()
    {
        PageFixture screens;
        QVERIFY(screens.startWithoutChain());
        GlobalDataSp::putLanguage(1);
        Translator::instance().applyLanguage(1);
        auto *language = screens.openRoute<LanguageSettingController>(u"/language"_s);
        QSignalSpy flipped(language, &LanguageSettingController::languageChangedChanged);
        NoticeCounter walletNameQueries(EnumNoticeEventType::queryWalletName);

        // Closed only now, because storing language 1 and opening the page come first and need the
        // settings to work.
        SpUtil::instance().close();   // every write fails from here on
        language->switchLanguage(2);
        language->saveAction();

        // A tapped row moves the tick before the save, so after the failed save it has to stand on
        // 1 again, not on 2.
        QCOMPARE(language->selectedIndex(), 1);
        QCOMPARE(Translator::instance().locale(), Translator::localeForLanguage(1));
        QCOMPARE(flipped.size(), 0);
        QCOMPARE(walletNameQueries.count, 0);
    }

    // Opened from the settings, a tapped row only moves the tick: "Save"
    // applies it and leaves, leaving without it keeps the language in force.
    void settingsChoiceWaitsForSave_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::newRow("saved") << true;
        QTest::newRow("left without saving") << false;
    }

    void settingsChoiceWaitsForSave()
    {
        QFETCH(bool, saved);
        PageFixture screens;
        QVERIFY(screens.startWithoutChain());
        GlobalDataSp::putLanguage(1);
        Translator::instance().applyLanguage(1);
        // The settings page lies beneath, so that both ways out, saving and going back, have the
        // same page to land on.
        screens.navigator().replaceAll(u"/generalSetting"_s);
        QVERIFY(screens.navigator().open(u"/language"_s));
        auto *language = screens.top<LanguageSettingController>();
        QVERIFY(language);
        QSignalSpy flipped(language, &LanguageSettingController::languageChangedChanged);

        language->switchLanguage(4);
        QCOMPARE(language->selectedIndex(), 4);
        QVERIFY(language->isJapanese());
        // Between the tap and the save the two differ: the tick shows 4 while the stored language
        // and the texts in force are still 1.
        QCOMPARE(GlobalDataSp::getLanguage(), 1);
        QCOMPARE(Translator::instance().locale(), Translator::localeForLanguage(1));
        QCOMPARE(flipped.size(), 0);
        QCOMPARE(screens.navigator().current(), u"/language"_s);

        if (saved)
            language->saveAction();
        else
            screens.navigator().back();
        QCOMPARE(screens.navigator().stack(), QStringList{u"/generalSetting"_s});
        const int inForce = saved ? 4 : 1;
        // The language page has left the stack by now, so from here on the store, the translator
        // and the spy are asked, not the controller.
        QCOMPARE(GlobalDataSp::getLanguage(), inForce);
        QCOMPARE(Translator::instance().locale(), Translator::localeForLanguage(inForce));
        QCOMPARE(flipped.size(), saved ? 1 : 0);
        // The translator is shared by the whole process, so English is put back after the saved
        // row has left it in Japanese.
        Translator::instance().applyLanguage(1);
    }

    void saveLeadsOn_data()
    {
        QTest::addColumn<bool>("fromWelcome");
        QTest::addColumn<bool>("walletSelected");
        QTest::addColumn<QStringList>("stack");

        // The expected stack is a single page: the welcome and language pages are gone, so going
        // back cannot reach them.
        QTest::newRow("first run, no wallet") << true << false << QStringList{"/guideSelect"};
        QTest::newRow("first run, a selected wallet") << true << true << QStringList{"/mainHome"};
        // Here a wallet is selected as well, yet saving returns to the settings instead of
        // "/mainHome": the way the page was opened decides first.
        QTest::newRow("from the settings") << false << true << QStringList{"/generalSetting"};
    }

    void saveLeadsOn()
    {
        QFETCH(bool, fromWelcome);
        QFETCH(bool, walletSelected);
        QFETCH(QStringList, stack);

        PageFixture screens;
        QVERIFY(screens.startWithoutChain());
        // The wallet is stored, marked as selected, before the page opens, so that it is there
        // when saveAction() chooses between the guide and the home page.
        if (walletSelected) {
            CreateWalletEntity wallet = makeWallet(u"Nselected"_s);
            wallet.isSelect = true;
            VERIFY_STORED(db().putOneCreateWalletEntity(wallet));
        }
        screens.navigator().replaceAll(fromWelcome ? u"/WelcomePage"_s : u"/generalSetting"_s);
        QVERIFY(screens.navigator().open(u"/language"_s,
                                       fromWelcome ? QVariantMap{{u"fromWelcome"_s, true}} : QVariantMap{}));
        auto *language = qobject_cast<LanguageSettingController *>(
                screens.navigator().topPage()->property("controller").value<QObject *>());
        QCOMPARE(language->fromWelcome(), fromWelcome);
        language->saveAction();
        QCOMPARE(screens.navigator().stack(), stack);
    }

private:
    static DBUtil &db() { return DBUtil::instance(); }
};

QTEST_MAIN(tst_LanguageSettingController)
#include "tst_language_setting_controller.moc"
