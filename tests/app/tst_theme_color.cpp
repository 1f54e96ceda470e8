/*
 * Checks the colour tables of ThemeColor, which hold a light and a dark colour for each key, and
 * the Themes object that decides which of the two applies. The first cases read the tables
 * directly through colorOf() and compare them with fixed values, with the key names and with
 * minimum contrast ratios. The later ones install a theme and follow its effect through
 * configColor(), the change signal and QML bindings. Both objects are shared by the whole process,
 * so cleanup() puts the light theme back after each case.
 */
#include "ui/theme_color.h"
#include "ui/themes.h"

#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

using namespace ColorsKey;

class tst_ThemeColor : public QObject
{
    Q_OBJECT

private slots:
    // Cases such as configColorFollowsTheInstalledTheme() and themeChangeIsAnnounced() count on
    // starting from the light theme.
    void cleanup() { Themes::instance()->install(Themes::light()); }

    void everyKeyHasBothColours()
    {
        const QMetaEnum keys = QMetaEnum::fromType<Key>();
        QCOMPARE(keys.keyCount(), ColorsKey::count);
        // Equal sizes here, together with the contains() checks below, prove that a table has
        // neither a missing key nor an extra one.
        QCOMPARE(ThemeColor::lightInfo().size(), ColorsKey::count);
        QCOMPARE(ThemeColor::darkInfo().size(), ColorsKey::count);
        for (int i = 0; i < keys.keyCount(); ++i) {
            // The loop index is a position in the enum's metadata, so the key is built from the
            // value found there.
            const auto key = Key(keys.value(i));
            QVERIFY2(ThemeColor::lightInfo().contains(key), keys.key(i));
            QVERIFY2(ThemeColor::darkInfo().contains(key), keys.key(i));
        }
    }

    // The rows sit at the borders between groups of keys, such as 97 and 98, so a key inserted
    // into or removed from an earlier group shifts an index and fails here.
    void keysKeepTheirOrderAndTextForm_data()
    {
        QTest::addColumn<Key>("key");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("first") << black << 0 << "ColorsKey.black";
        QTest::newRow("named in the middle") << mineInfoId << 60 << "ColorsKey.mineInfoId";
        QTest::newRow("chat menu") << chatLongMenuBg << 72 << "ColorsKey.chatLongMenuBg";
        QTest::newRow("last of the first tables") << c_F0F5FE_101A25 << 97 << "ColorsKey.c_F0F5FE_101A25";
        QTest::newRow("first of the pages' own") << transparent << 98 << "ColorsKey.transparent";
        QTest::newRow("last of the pages' own") << c_30304B_FFFFFF << 112 << "ColorsKey.c_30304B_FFFFFF";
        // The expected index is derived from count, so this row holds when keys are added before
        // focusRing but fails when one is added after it.
        QTest::newRow("last") << focusRing << ColorsKey::count - 1 << "ColorsKey.focusRing";
    }

    void keysKeepTheirOrderAndTextForm()
    {
        QFETCH(Key, key);
        QFETCH(int, index);
        QFETCH(QString, text);
        QCOMPARE(int(key), index);
        QCOMPARE(ColorsKey::toString(key), text);
    }

    // The named keys and every key whose name does not give its colours.
    void namedKeysAndExceptions_data()
    {
        QTest::addColumn<Key>("key");
        // QRgb is laid out as 0xAARRGGBB, so the first two digits are the opacity: FF is opaque,
        // and 33 is 51 of 255, or 20%.
        QTest::addColumn<QRgb>("light");
        QTest::addColumn<QRgb>("dark");
        QTest::newRow("black") << black << 0xFF000000u << 0xFF000000u;
        QTest::newRow("white") << white << 0xFFFFFFFFu << 0xFFFFFFFFu;
        QTest::newRow("primary") << primary << 0xFF0C71F8u << 0xFF00FD82u;
        QTest::newRow("mineInfoId") << mineInfoId << 0x33FFFFFFu << 0xFF000000u;
        QTest::newRow("chatLongMenuBg") << chatLongMenuBg << 0xFF515356u << 0xFF1F2839u;
        QTest::newRow("transparent") << transparent << 0x00000000u << 0x00000000u;
        QTest::newRow("focusRing") << focusRing << 0xFF0A3D91u << 0xFF8AB4FFu;
        // In this row and the seven that follow, the name ends in 40FFFFFF but the dark colour has
        // alpha 0x80, about half opaque, so the colour cannot be worked out from the name.
        QTest::newRow("c_ECECEC_40FFFFFF") << c_ECECEC_40FFFFFF << 0xFFECECECu << 0x80FFFFFFu;
        QTest::newRow("c_575C60_40FFFFFF") << c_575C60_40FFFFFF << 0xFF575C60u << 0x80FFFFFFu;
        QTest::newRow("c_0C71F8_40FFFFFF") << c_0C71F8_40FFFFFF << 0xFF0C71F8u << 0x80FFFFFFu;
        QTest::newRow("c_999999_40FFFFFF") << c_999999_40FFFFFF << 0xFF999999u << 0x80FFFFFFu;
        QTest::newRow("c_666666_40FFFFFF") << c_666666_40FFFFFF << 0xFF666666u << 0x80FFFFFFu;
        QTest::newRow("c_000000_40FFFFFF") << c_000000_40FFFFFF << 0xFF000000u << 0x80FFFFFFu;
        QTest::newRow("c_AAAAAA_40FFFFFF") << c_AAAAAA_40FFFFFF << 0xFFAAAAAAu << 0x80FFFFFFu;
        QTest::newRow("c_CCCCCC_40FFFFFF") << c_CCCCCC_40FFFFFF << 0xFFCCCCCCu << 0x80FFFFFFu;
        // Here the leading 70 matches a percentage, not a hex alpha: 70% of 255 is 178.5, rounded
        // to 179, which is 0xB3. In the next row 60% gives 153, or 0x99.
        QTest::newRow("c_575C60_70FFFFFF") << c_575C60_70FFFFFF << 0xFF575C60u << 0xB3FFFFFFu;
        QTest::newRow("c_CCCCCC_60000000") << c_CCCCCC_60000000 << 0xFFCCCCCCu << 0x99000000u;
        // Both halves match percentages: 60% is 0x99 and 40% is 102, or 0x66. The same 40FFFFFF
        // stands for 0x80 in the rows above.
        QTest::newRow("c_60000000_40FFFFFF") << c_60000000_40FFFFFF << 0x99000000u << 0x66FFFFFFu;
        // The light colour is translucent although its six digits give no alpha: 0x4D is 77 of
        // 255, about 30%.
        QTest::newRow("c_CCCCCC_101A25") << c_CCCCCC_101A25 << 0x4DCCCCCCu << 0xFF101A25u;
        QTest::newRow("c_515356_020202 is green when dark") << c_515356_020202 << 0xFF515356u << 0xFF00FD82u;
    }

    void namedKeysAndExceptions()
    {
        QFETCH(Key, key);
        QFETCH(QRgb, light);
        QFETCH(QRgb, dark);
        // rgba() keeps the alpha. rgb() would report each colour as opaque and hide a wrong
        // opacity.
        QCOMPARE(ThemeColor::colorOf(key, false).rgba(), light);
        QCOMPARE(ThemeColor::colorOf(key, true).rgba(), dark);
    }

    // Every other c_ key is the light and dark colour of its name: RGB
    // (opaque), or ARGB with eight digits.
    void otherKeysFollowTheirNames()
    {
        // These thirteen keys are skipped below and have their expected colours in
        // namedKeysAndExceptions_data(). A key added here needs a row there too, or nothing checks
        // its colours.
        const QSet<QString> exceptions = {
                "c_515356_020202",   "c_CCCCCC_101A25",   "c_ECECEC_40FFFFFF", "c_575C60_40FFFFFF",
                "c_0C71F8_40FFFFFF", "c_999999_40FFFFFF", "c_666666_40FFFFFF", "c_000000_40FFFFFF",
                "c_AAAAAA_40FFFFFF", "c_CCCCCC_40FFFFFF", "c_575C60_70FFFFFF", "c_CCCCCC_60000000",
                "c_60000000_40FFFFFF"};
        const auto colourOf = [](const QString &digits) {
            const QRgb value = digits.toUInt(nullptr, 16);
            // Six digits leave the alpha byte at zero, which would be fully transparent, so it is
            // set to FF: F0F5FE becomes 0xFFF0F5FE. Eight digits already include their alpha.
            return digits.size() == 6 ? 0xFF000000u | value : value;
        };
        const QMetaEnum keys = QMetaEnum::fromType<Key>();
        int checked = 0;
        for (int i = 0; i < keys.keyCount(); ++i) {
            const QString name = keys.key(i);
            const QStringList parts = name.split('_');
            // c_F0F5FE_101A25 splits into c, F0F5FE and 101A25. The named keys have no underscore,
            // give a single part and are passed over.
            if (parts.size() != 3 || exceptions.contains(name))
                continue;
            // Both halves must have the same length, six or eight digits; any other name could not
            // be read by colourOf().
            QVERIFY2((parts[1].size() == 6 || parts[1].size() == 8) && parts[1].size() == parts[2].size(),
                     qPrintable(name));
            const auto key = Key(keys.value(i));
            QCOMPARE(ThemeColor::colorOf(key, false).rgba(), colourOf(parts[1]));
            QCOMPARE(ThemeColor::colorOf(key, true).rgba(), colourOf(parts[2]));
            ++checked;
        }
        // black, white, primary, mineInfoId, chatLongMenuBg, transparent and focusRing.
        const int named = 7;
        // Guards against keys being skipped unnoticed: a new key whose name does not split into
        // three parts makes the total too small.
        QCOMPARE(checked, ColorsKey::count - named - int(exceptions.size()));
    }

    // The ratios the accessibility guidelines give for these pairs.
    void contrastRatio_data()
    {
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<double>("ratio");
        // The ratio is (L1 + 0.05) / (L2 + 0.05), with the lighter luminance on top. White has 1
        // and black 0, so it is 1.05 / 0.05 = 21, the highest possible value.
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black, either way round") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("a colour on itself") << QColor(0x0C, 0x71, 0xF8) << QColor(0x0C, 0x71, 0xF8) << 1.0;
        QTest::newRow("#777777 on white, just short of 4.5") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
        QTest::newRow("#767676 on white, just enough") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        // A translucent ink is blended with its ground before measuring: alpha 128 over white
        // leaves a grey of 127, whose ratio to white is about 4.0. Taken as opaque it would give
        // 21.
        QTest::newRow("translucent black on white counts as grey") << QColor(0, 0, 0, 128) << QColor(Qt::white) << 4.0;
        // Alpha 222 lets 33/255 of the card show through, giving about #040507, which hardly
        // differs from the card itself.
        QTest::newRow("87% black on the dark card") << QColor(0, 0, 0, 222) << QColor(0x1F, 0x28, 0x39) << 1.38;
    }

    void contrastRatio()
    {
        QFETCH(QColor, ink);
        QFETCH(QColor, ground);
        QFETCH(double, ratio);
        // The expected ratios are rounded to two decimals, hence the tolerance. The message prints
        // the ratio that was measured.
        QVERIFY2(qAbs(ThemeColor::contrast(ink, ground) - ratio) < 0.01, qPrintable(QString::number(ThemeColor::contrast(ink, ground))));
    }

    // Text, secondary text, blue text, hints and icons (TovColors.text,
    // secondaryText, link, hint, icon) and the action sheet's delete read on the
    // surfaces of both themes: pages and sheets, cards, fields and the
    // settings' grey; a control's off state stands out from them.
    void inksReadOnTheSurfaces_data()
    {
        QTest::addColumn<Key>("ink");
        QTest::addColumn<double>("minimum");
        // The minimum ratios of the accessibility guidelines for normal text and for graphics or
        // controls.
        constexpr double text = 4.5;
        constexpr double graphic = 3.0;
        QTest::newRow("text and icons") << c_30304B_FFFFFF << text;
        QTest::newRow("secondary text") << c_67707C_8A93A0 << text;
        QTest::newRow("blue text") << c_0066EE_5EA3FF << text;
        QTest::newRow("a sheet's delete action") << c_007D66_04C09F << text;
        QTest::newRow("hints, unselected tabs, quiet actions") << c_607083_AAB8C7 << text;
        QTest::newRow("a control's off state") << c_78828D_7A8496 << graphic;
    }

    void inksReadOnTheSurfaces()
    {
        QFETCH(Key, ink);
        QFETCH(double, minimum);
        for (const bool dark : {false, true}) {
            // An ink is measured on four surfaces in both themes, eight pairs a row. Ink and
            // surface take the same dark flag, since colours of different themes do not meet on
            // screen.
            for (const Key surface : {c_FFFFFF_151A26, c_FFFFFF_1F2839, c_F4F5F9_1F2839, c_F5F7FA_101A25}) {
                const double ratio = ThemeColor::contrast(ThemeColor::colorOf(ink, dark), ThemeColor::colorOf(surface, dark));
                // Names the pair and the theme, because a row alone does not show which of its
                // eight pairs failed. The first failing pair ends the row.
                QVERIFY2(ratio >= minimum, qPrintable(QStringLiteral("%1 on %2 (%3): %4:1")
                                                      .arg(ColorsKey::toString(ink), ColorsKey::toString(surface),
                                                           dark ? "dark" : "light").arg(ratio, 0, 'f', 2)));
            }
        }
    }

    void configColorFollowsTheInstalledTheme()
    {
        ThemeColor *colors = ThemeColor::instance();
        // Read while the light theme is installed; the same object must answer with the dark
        // colours after the install below, without being told separately.
        QCOMPARE(colors->configColor(primary), QColor(0x0C, 0x71, 0xF8));
        QCOMPARE(colors->configColor(mineInfoId).rgba(), 0x33FFFFFFu);

        Themes::instance()->install(Themes::forSetting(1));
        QVERIFY(colors->isDark());
        QCOMPARE(colors->configColor(primary), QColor(0x00, 0xFD, 0x82));
        QCOMPARE(colors->configColor(c_515356_020202), QColor(0x00, 0xFD, 0x82));
        QCOMPARE(colors->configColor(c_ECECEC_40FFFFFF).rgba(), 0x80FFFFFFu);
    }

    void keyOutsideTheTablesIsOpaqueBlack()
    {
        // A number with no entry in the tables gives opaque black, not an invalid or transparent
        // colour.
        QCOMPARE(ThemeColor::instance()->configColor(Key(500)).rgba(), 0xFF000000u);
        // Has to come before the call that logs. It also makes the warning part of the test, since
        // QTest fails a case whose expected message does not arrive.
        QTest::ignoreMessage(QtWarningMsg, "unknown colour key c_123456_654321");
        QCOMPARE(ThemeColor::instance()->configColor(QString("c_123456_654321")).rgba(), 0xFF000000u);
    }

    void themeChangeIsAnnounced()
    {
        QSignalSpy changes(ThemeColor::instance(), &ThemeColor::themeChanged);
        // The light theme is already installed, so installing it again must not emit the signal.
        // Only the real change to dark below counts, and it counts once.
        Themes::instance()->install(Themes::light());
        QCOMPARE(changes.size(), 0);
        Themes::instance()->install(Themes::dark());
        QCOMPARE(changes.size(), 1);
    }

    void themeDescriptions()
    {
        const ThemeData &light = Themes::light();
        const ThemeData &dark = Themes::dark();
        QVERIFY(!light.dark);
        QVERIFY(dark.dark);
        QCOMPARE(light.pageBackground, QColor(0xFF, 0xFF, 0xFF));
        QCOMPARE(dark.pageBackground, QColor(0x11, 0x11, 0x11));
        // Where a part is to be invisible, only its alpha is checked, as the remaining channels
        // make no difference on screen.
        QCOMPARE(light.titleBarBackground.alpha(), 0);
        QCOMPARE(dark.titleBarBackground, QColor(0x11, 0x11, 0x11));
        QCOMPARE(light.titleBarForeground, QColor(0x0C, 0x71, 0xF8));
        QCOMPARE(dark.titleBarForeground, QColor(0x11, 0x11, 0x11));
        QCOMPARE(light.cursor, QColor(0x0C, 0x71, 0xF8));
        QCOMPARE(dark.cursor, QColor(0x00, 0xFD, 0x82));
        QCOMPARE(light.bottomBarBackground, QColor(0xFF, 0xFF, 0xFF));
        QCOMPARE(dark.bottomBarBackground, QColor(0x11, 0x11, 0x11));
        // These values are the same in both themes.
        for (const ThemeData *theme : {&light, &dark}) {
            QCOMPARE(theme->headlineMediumText, QColor(Qt::white));
            QCOMPARE(theme->bodyMediumText, QColor(Qt::white));
            QCOMPARE(theme->titleBarIcon, QColor(Qt::white));
            QCOMPARE(theme->titleBarElevation, 0.0);
            QCOMPARE(theme->titleBarScrolledUnderElevation, 0.0);
            QVERIFY(theme->titleBarCentreTitle);
            QCOMPARE(theme->iconButtonHighlight.alpha(), 0);
            QCOMPARE(theme->tabBarDivider.alpha(), 0);
        }
        // The style names the brightness of the content, not of the theme, so the light theme goes
        // with dark content.
        QCOMPARE(light.titleBarOverlayStyle, ThemeData::SystemOverlayStyle::darkContent);
        QCOMPARE(dark.titleBarOverlayStyle, ThemeData::SystemOverlayStyle::lightContent);
    }

    void storedThemeSettingPicksTheTheme_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("dark");
        QTest::newRow("0 light") << 0 << false;
        QTest::newRow("1 dark") << 1 << true;
        // Only 0 selects the light theme; any other stored number, even a negative one, must give
        // dark.
        QTest::newRow("any other dark") << -3 << true;
    }

    void storedThemeSettingPicksTheTheme()
    {
        QFETCH(int, stored);
        QFETCH(bool, dark);
        Themes::instance()->install(Themes::forSetting(stored));
        QCOMPARE(Themes::instance()->isDark(), dark);
        QCOMPARE(Themes::instance()->systemOverlayStyle(),
                 dark ? ThemeData::SystemOverlayStyle::lightContent : ThemeData::SystemOverlayStyle::darkContent);
    }

    void reachableFromQml()
    {
        QQmlEngine engine;
        // Hands the existing C++ objects to QML instead of letting the engine create its own, so a
        // theme installed from C++ reaches the bindings. Both are registered before setData(),
        // which compiles the import of this module.
        qmlRegisterSingletonInstance("Corvid.Test", 1, 0, "ThemeColor", ThemeColor::instance());
        qmlRegisterSingletonInstance("Corvid.Test", 1, 0, "Themes", Themes::instance());
        QQmlComponent component(&engine);
        // configColor() is called with a bare key name and with one that has the "ColorsKey."
        // prefix; both forms must be understood.
        component.setData("import QtQml\nimport Corvid.Test\nQtObject {\n"
                          "  property var primary: ThemeColor.configColor(\"primary\")\n"
                          "  property var faded: ThemeColor.configColor(\"ColorsKey.c_ECECEC_40FFFFFF\")\n"
                          "  property var page: Themes.current.pageBackground\n"
                          "  property bool dark: ThemeColor.dark\n}\n",
                          QUrl());
        // Declared after the engine and the component, so it is destroyed before them when the
        // function ends.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("primary").value<QColor>(), QColor(0x0C, 0x71, 0xF8));
        QCOMPARE(object->property("page").value<QColor>(), QColor(0xFF, 0xFF, 0xFF));
        // In the light theme this key is opaque; its translucent white belongs to the dark one.
        QCOMPARE(object->property("faded").value<QColor>(), QColor(0xEC, 0xEC, 0xEC));
        QCOMPARE(object->property("dark").toBool(), false);

        // The QML object is kept and not created again, so the new values below can only come from
        // bindings that were re-evaluated when the theme changed.
        Themes::instance()->install(Themes::dark());
        QCOMPARE(object->property("dark").toBool(), true);
        QCOMPARE(object->property("page").value<QColor>(), QColor(0x11, 0x11, 0x11));
    }
};

QTEST_MAIN(tst_ThemeColor)
#include "tst_theme_color.moc"
