// The general settings lead to their pages; the theme page stores the
// choice, restyles at once and the next start takes it up again.

#include "pages/page_fixture.h"
#include "pages/setting/general_setting_controller.h"
#include "pages/setting/theme_setting_controller.h"
#include "ui/theme_color.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

class tst_GeneralSetting : public QObject
{
    Q_OBJECT

    PageFixture f;

private slots:
    void initTestCase() { QVERIFY(f.startWithoutChain()); }
    void init()
    {
        // The theme sits in a process-wide instance, so light is installed again besides renewing
        // the fixture; otherwise a dark row would colour the next test.
        QVERIFY(f.renew());
        Themes::instance()->install(Themes::light());
    }
    void cleanupTestCase() { Themes::instance()->install(Themes::light()); }

    void rowsOpenTheirPages_data()
    {
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<QString>("route");

        QTest::newRow("language") << "openLanguage"_ba << "/language";
        QTest::newRow("currency") << "openCurrency"_ba << "/currency";
        QTest::newRow("network") << "openNetwork"_ba << "/network";
        QTest::newRow("theme") << "openTheme"_ba << "/theme";
        QTest::newRow("notifications") << "openNotificationCenter"_ba << "/notificationCenter";
    }

    void rowsOpenTheirPages()
    {
        QFETCH(QByteArray, action);
        QFETCH(QString, route);

        auto *general = f.openRoute<GeneralSettingController>(u"/generalSetting"_s);
        QVERIFY(general);
        // The row holds the method's name as text. invokeMethod() looks it up at run time and
        // returns false when no such invokable method exists, which fails the test.
        QVERIFY(QMetaObject::invokeMethod(general, action.constData()));
        // The outer parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(f.navigator().stack(), (QStringList{u"/generalSetting"_s, route}));
        QVERIFY(f.navigator().topPage()->property("routeArguments").toMap().isEmpty());
    }

    void themeSwitch_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("dark");

        QTest::newRow("light to dark") << 0 << 1 << true;
        QTest::newRow("dark to light") << 1 << 0 << false;
        QTest::newRow("dark again") << 1 << 1 << true;
        // 7 is no known theme: the page ends up light and the setting reads back as 0, not 7.
        // Light was already on, so no restyle is expected either.
        QTest::newRow("unknown value is light") << 0 << 7 << false;
    }

    void themeSwitch()
    {
        QFETCH(int, stored);
        QFETCH(int, chosen);
        QFETCH(bool, dark);

        QVERIFY(GlobalDataSp::putTheme(stored));
        // Plays the start of the application: the stored theme is installed before the page opens,
        // so the page and ThemeColor agree from the outset.
        Themes::instance()->install(Themes::forSetting(GlobalDataSp::getTheme()));
        auto *theme = f.openRoute<ThemeSettingController>(u"/theme"_s);
        QCOMPARE(theme->isDark(), stored != 0);
        // Created after the install above, so that it counts just the signals of the switch
        // itself.
        QSignalSpy restyled(ThemeColor::instance(), &ThemeColor::themeChanged);

        theme->switchTheme(chosen);
        QCOMPARE(theme->isDark(), dark);
        QCOMPARE(ThemeColor::instance()->isDark(), dark);
        // One signal is due only when the darkness flips: 0 to 1 gives one, 1 to 1 and 0 to 7 give
        // none.
        QCOMPARE(restyled.size(), (stored != 0) == dark ? 0 : 1);
        // What the next start reads.
        QCOMPARE(GlobalDataSp::getTheme(), dark ? 1 : 0);
        QCOMPARE(Themes::forSetting(GlobalDataSp::getTheme()).dark, dark);
    }

    void saveClosesThePage()
    {
        // The theme page needs a page beneath it, so that closing it has somewhere to return to.
        f.navigator().replaceAll(u"/generalSetting"_s);
        QVERIFY(f.navigator().open(u"/theme"_s));
        auto *theme = qobject_cast<ThemeSettingController *>(
                f.navigator().topPage()->property("controller").value<QObject *>());
        QVERIFY(theme);
        theme->saveAction();
        QCOMPARE(f.navigator().stack(), QStringList{u"/generalSetting"_s});
    }
};

QTEST_MAIN(tst_GeneralSetting)
#include "tst_general_setting.moc"
