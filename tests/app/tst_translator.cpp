/*
 * Checks the key-to-text lookup in two ways: against small hand-made maps, where the answer shows
 * which map gave it, and against the shipped maps, which come from LocalService. A lookup test
 * builds its own Translator, usually registers the maps, sets the fallback locale and then the
 * locale, and compares what translate returns. Other tests leave Translator out and compare the
 * shipped maps with one another, with the keys of StringRes and with the keys written in the QML
 * sources. The last ones hand broken input to readMap and expect an error text and no entries.
 */
#include "app/local_service.h"
#include "app/string_res.h"
#include "app/translator.h"

#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Small maps that show each step of the lookup on its own.
QList<LocaleTexts> fixtureMaps()
{
    // The value names the map it came from, so a wrong step in the lookup shows in the result. A
    // key such as "hk_only" sits in one map alone, which makes that map the only way to reach its
    // text.
    return {
        {"en_US", {{"only_en", "en text"}, {"shared", "en shared"}, {"blank", ""}}},
        {"zh_CN", {{"shared", "cn shared"}, {"cn_only", "cn"}}},
        {"zh_HK", {{"shared", "hk shared"}, {"hk_only", "hk"}}},
        {"ja_JP", {{"shared", "ja shared"}}},
        {"en", {{"bare_en", "bare en"}}},
    };
}

// Indexes the shipped maps by locale for the content checks. The hash drops the registration order
// and a second entry for a locale would replace the first, so the order is checked on
// LocalService::keys() itself.
QHash<QString, QHash<QString, QString>> realMaps()
{
    QHash<QString, QHash<QString, QString>> maps;
    for (const LocaleTexts &entry : LocalService::keys())
        maps.insert(entry.locale, entry.texts);
    return maps;
}

// The shipped maps registered as start-up does, at `locale`.
void registerShipped(Translator &translator, const QString &locale)
{
    translator.registerMaps(LocalService::keys());
    translator.setFallbackLocale(LocalService::fallbackLocale());
    translator.setLocale(locale);
}

// Counts the places a template fills, in the plain form ("%s", "%d") and the numbered one
// ("%2$s"). "less than %s %s" gives 2. A place used twice counts twice, and the kind of
// placeholder makes no difference.
int placeholderCount(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+\\$)?[sd]"));
    return int(text.count(placeholder));
}

} // namespace

// Qt Test runs the private slots as tests, in the order they are declared. A slot whose name ends
// in _data fills the rows for the slot of the same name, which then runs once per row and reads
// its row with QFETCH.
class tst_Translator : public QObject
{
    Q_OBJECT

private slots:
    void chainSteps_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        QTest::newRow("full name") << "zh_CN" << "shared" << "cn shared";
        // zh_CN lacks "hk_only", so the search goes on to another map of the same language before
        // it tries the fallback.
        QTest::newRow("same language: later zh map") << "zh_CN" << "hk_only" << "hk";
        QTest::newRow("missing in zh_CN and zh_HK: fallback") << "zh_CN" << "only_en" << "en text";
        // The step between the two Chinese maps goes one way only. "cn_only" exists in zh_CN, yet
        // from zh_HK it is not found and the key itself comes back.
        QTest::newRow("zh_HK does not look at zh_CN") << "zh_HK" << "cn_only" << "cn_only";
        // No zh_TW map is registered. The answer has to be "hk shared" and not "cn shared",
        // although zh_CN comes first in the list and holds the key too.
        QTest::newRow("zh_TW -> zh_HK") << "zh_TW" << "shared" << "hk shared";
        QTest::newRow("bare zh -> zh_HK") << "zh" << "shared" << "hk shared";
        QTest::newRow("en_GB -> en_US") << "en_GB" << "shared" << "en shared";
        QTest::newRow("other language -> en_US") << "de_DE" << "shared" << "en shared";
        // The longest path: ja_JP lacks the key, the fallback en_US lacks it too, and the map
        // registered as plain "en" answers last.
        QTest::newRow("fallback's bare language") << "ja_JP" << "bare_en" << "bare en";
        QTest::newRow("empty text is a text") << "ja_JP" << "blank" << "";
        QTest::newRow("found nowhere") << "ja_JP" << "no_such_key" << "no_such_key";
    }

    void chainSteps()
    {
        QFETCH(QString, locale);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        Translator translator;
        translator.registerMaps(fixtureMaps());
        translator.setFallbackLocale("en_US");
        translator.setLocale(locale);
        QCOMPARE(translator.translate(key), expected);
    }

    // With no locale set, translate returns the key even though maps and a fallback are there: the
    // fallback serves a chosen locale, it does not replace one. Setting an empty locale afterwards
    // brings that state back.
    void noLocaleYieldsKey()
    {
        Translator translator;
        translator.registerMaps(fixtureMaps());
        translator.setFallbackLocale("en_US");
        QCOMPARE(translator.translate("shared"), QString("shared"));
        translator.setLocale("en_US");
        QCOMPARE(translator.translate("shared"), QString("en shared"));
        translator.setLocale({});
        QCOMPARE(translator.translate("shared"), QString("shared"));
    }

    // The locale may be set before there are maps. The first lookup finds nothing and returns the
    // key, and this result must not stick: once the maps arrive, the same key gives the Japanese
    // text without a second setLocale.
    void registrationAfterLocale()
    {
        Translator translator;
        translator.setLocale("ja_JP");
        QCOMPARE(translator.translate("shared"), QString("shared"));
        translator.registerMaps(fixtureMaps());
        translator.setFallbackLocale("en_US");
        QCOMPARE(translator.translate("shared"), QString("ja shared"));
        QCOMPARE(translator.translate("only_en"), QString("en text"));
    }

    // The signal reports a change, not a call. Three calls give two signals: the repeated zh_CN is
    // silent, and applyLanguage(4) reports ja_JP, which is the second entry of the spy, at index
    // 1.
    void localeChangeSignals()
    {
        Translator translator;
        QSignalSpy spy(&translator, &Translator::localeChanged);
        translator.setLocale("zh_CN");
        translator.setLocale("zh_CN");
        translator.applyLanguage(4);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toString(), QString("ja_JP"));
    }

    void languageIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("locale");
        // Read at run time, so the rows that follow the device expect whatever locale the machine
        // running the test has.
        const QString device = QLocale::system().name();
        QTest::newRow("1") << 1 << "en_US";
        QTest::newRow("2") << 2 << "zh_CN";
        QTest::newRow("3") << 3 << "zh_HK";
        QTest::newRow("4") << 4 << "ja_JP";
        QTest::newRow("5") << 5 << "ko_KR";
        QTest::newRow("0 follows the device") << 0 << device;
        QTest::newRow("6 follows the device") << 6 << device;
        QTest::newRow("-1 follows the device") << -1 << device;
    }

    void languageIndex()
    {
        QFETCH(int, index);
        QFETCH(QString, locale);
        // The mapping is checked twice, through the static function and through a Translator that
        // applies the index, so the two paths cannot drift apart.
        QCOMPARE(Translator::localeForLanguage(index), locale);
        Translator translator;
        translator.applyLanguage(index);
        QCOMPARE(translator.locale(), locale);
        // The index is kept as it was given, even out of range: after applyLanguage(6) it is still
        // 6, not 0, while the locale is the device's.
        QCOMPARE(translator.languageIndex(), index);
    }

    // The shipped maps.

    void mapsInRegistrationOrder()
    {
        // The order counts in the lookup: zh_CN goes on to the zh_HK map registered after it, but
        // not the other way round. The list therefore has to match exactly, order included.
        QStringList locales;
        for (const LocaleTexts &entry : LocalService::keys())
            locales << entry.locale;
        QCOMPARE(locales, QStringList({"en_US", "zh_CN", "zh_HK", "ja_JP", "ko_KR"}));
    }

    // Every locale holds exactly the keys of the English map: no text falls
    // back to English and none is left over.
    void mapsHoldTheEnglishKeys_data()
    {
        QTest::addColumn<QString>("locale");
        for (const QString &locale : LocalService::supportedLocales())
            QTest::newRow(qPrintable(locale)) << locale;
    }

    void mapsHoldTheEnglishKeys()
    {
        QFETCH(QString, locale);
        const auto maps = realMaps();
        // value() returns a hash by value, and binding it to a const reference keeps that
        // temporary alive to the end of the function. A locale that is not in the maps gives an
        // empty hash, not an error.
        const auto &en = maps.value("en_US");
        const auto &map = maps.value(locale);
        // The en_US row compares the English map with itself, so nothing can be missing or left
        // over there, and this check is the one that catches an empty map.
        QVERIFY(!map.isEmpty());
        QStringList missing;
        for (auto it = en.cbegin(); it != en.cend(); ++it)
            if (!map.contains(it.key()))
                missing << it.key();
        QStringList extra;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            if (!en.contains(it.key()))
                extra << it.key();
        // A QHash has no fixed iteration order. Sorting makes the list in a failure message the
        // same from run to run.
        missing.sort();
        extra.sort();
        QCOMPARE(missing, QStringList());
        QCOMPARE(extra, QStringList());
    }

    // Each getter names one key, once, and English has it.
    void gettersHaveEnglishTexts()
    {
        const QStringList getters = StringRes::keys();
        QVERIFY(!getters.isEmpty());
        // A set drops duplicates, so a key named by two getters makes it smaller than the list:
        // {"a", "b", "a"} gives 2 against 3.
        QCOMPARE(QSet<QString>(getters.cbegin(), getters.cend()).size(), getters.size());
        const auto en = realMaps().value("en_US");
        QStringList notInEnglish;
        for (const QString &key : getters)
            if (!en.contains(key))
                notInEnglish << key;
        QCOMPARE(notInEnglish, QStringList());
    }

    // A key a screen names outright (`Tr.t("key")`) is in the English map:
    // a missing one shows, and is read aloud, as the key itself.
    void screenKeysHaveEnglishTexts()
    {
        // Finds a double-quoted key followed by a comma or a closing bracket, as in Tr.t("later",
        // x). A key put together at run time, such as Tr.t("step_" + n), does not match, because
        // "+" follows the quote. The search goes line by line, so a call whose key stands on the
        // next line is not seen either.
        static const QRegularExpression lookup(QStringLiteral("\\b(?:Tr|I18n)\\.t\\(\\s*\"([^\"]+)\"\\s*[,)]"));
        const auto en = realMaps().value("en_US");
        QStringList missing;
        int seen = 0;
        // CORVID_SOURCE_DIR has to be a string literal, since it is joined to "/qml" at compile
        // time. The test reads the source tree, so that tree must be there when it runs.
        QDirIterator files(QStringLiteral(CORVID_SOURCE_DIR "/qml"), {"*.qml", "*.js"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
            for (const QString &line : lines) {
                // Skips only lines that begin with the comment sign. A call in a comment behind
                // code on the same line is still checked.
                if (line.trimmed().startsWith(u"//"))   // usage examples
                    continue;
                for (auto it = lookup.globalMatch(line); it.hasNext();) {
                    const QString key = it.next().captured(1);
                    ++seen;
                    if (!en.contains(key))
                        missing << files.fileName() + QStringLiteral(": ") + key;
                }
            }
        }
        // Without this the test would pass having checked nothing, for instance if the directory
        // were empty or the calls were renamed. It counts calls, not distinct keys.
        QVERIFY(seen > 100);
        missing.sort();
        QCOMPARE(missing, QStringList());
    }

    // Keys are snake case but for two, which every map keeps under their
    // old spelling.
    void keySpelling_data()
    {
        QTest::addColumn<QString>("locale");
        for (const QString &locale : LocalService::supportedLocales())
            QTest::newRow(qPrintable(locale)) << locale;
    }

    void keySpelling()
    {
        QFETCH(QString, locale);
        static const QRegularExpression snake(QStringLiteral("^[a-z0-9_]+$"));
        QStringList odd;
        // keys() returns a list of its own, which the loop keeps alive after the temporary hashes
        // behind it are gone.
        for (const QString &key : realMaps().value(locale).keys())
            if (!snake.match(key).hasMatch())
                odd << key;
        odd.sort();
        // Equality works both ways: a third odd key fails, and so does a map that loses one of
        // these two. Sorting puts "FAQ" first because capitals come before small letters.
        QCOMPARE(odd, QStringList({"FAQ", "languageSetting"}));
    }

    // A caller passes as many arguments as the key's template takes in any
    // locale, so a locale may drop a value but never ask for one more.
    void placeholdersAgreeAcrossLocales()
    {
        const auto maps = realMaps();
        const auto &en = maps.value("en_US");
        QStringList mismatched;
        for (auto it = en.cbegin(); it != en.cend(); ++it) {
            const int expected = placeholderCount(it.value());
            for (const QString &locale : LocalService::supportedLocales()) {
                const auto &map = maps.value(locale);
                // A key the locale lacks is left to mapsHoldTheEnglishKeys to report.
                // "args_no_empty" is exempt from the count, and its wording is checked in the
                // templates rows instead.
                if (!map.contains(it.key()) || it.key() == u"args_no_empty")
                    continue;
                // The counts must be equal, so fewer places than in English are listed as well as
                // more. "%d" in one locale and "%s" in another still agree.
                if (placeholderCount(map.value(it.key())) != expected)
                    mismatched << locale + ":" + it.key();
            }
        }
        QCOMPARE(mismatched, QStringList());
    }

    void realLookups_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        QTest::newRow("ja_JP own text") << "ja_JP" << "wallet_address_not_match"
                                        << "ウォレットアドレスが一致しません";
        QTest::newRow("zh_HK own text") << "zh_HK" << "fail_reason" << "失敗原因";
        QTest::newRow("ko_KR own text") << "ko_KR" << "fail_reason" << "실패 사유";
        QTest::newRow("zh_CN own text") << "zh_CN" << "str_day" << "天";
        QTest::newRow("zh_TW uses zh_HK") << "zh_TW" << "wallet" << "錢包";
        QTest::newRow("plain zh uses zh_HK") << "zh" << "group_default" << "默認";
        QTest::newRow("fr_FR in English") << "fr_FR" << "service_connection_error"
                                          << "Data request failed";
        QTest::newRow("de_DE in English") << "de_DE" << "failure" << "Request failed";
        QTest::newRow("en_GB in English") << "en_GB" << "str_day" << " day(s)";
        QTest::newRow("unknown key") << "en_US" << "no_such_key" << "no_such_key";
        QTest::newRow("test en_US") << "en_US" << "test" << "";
        QTest::newRow("test ko_KR") << "ko_KR" << "test" << "";
        QTest::newRow("test zh_CN") << "zh_CN" << "test" << "";
        QTest::newRow("test zh_HK") << "zh_HK" << "test" << "";
        QTest::newRow("test ja_JP") << "ja_JP" << "test" << "";
        // Texts come back untrimmed; the blanks at either end are part of them.
        QTest::newRow("leading blank kept") << "en_US" << "str_day" << " day(s)";
        QTest::newRow("trailing blank kept") << "en_US" << "str_expected" << "Expected ";
        // Looked up without arguments, a template keeps its "%s" places as they are, and the line
        // break is a real one. The templates rows fill the same key.
        QTest::newRow("line break") << "en_US" << "application_requirements"
                                    << "*Application conditions: \nThe number of votes cannot be "
                                       "less than %s %s";
        QTest::newRow("full-width colon") << "en_US" << "switched_node_network"
                                          << "Switched node network：";
    }

    void realLookups()
    {
        QFETCH(QString, locale);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        Translator translator;
        registerShipped(translator, locale);
        QCOMPARE(translator.translate(key), expected);
    }

    void templates_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<QString>("expected");

        // The 5 in "2/5" is part of the template; the arguments supply only the 2 and the text
        // after it.
        const QVariantList step{"2", "Pay MUVO"};
        QTest::newRow("step en") << "en_US" << "apply_full_node_step" << step << "Step 2/5: Pay MUVO";
        QTest::newRow("step zh_CN") << "zh_CN" << "apply_full_node_step" << step << "第 2/5 步：Pay MUVO";
        QTest::newRow("step zh_HK") << "zh_HK" << "apply_full_node_step" << step << "第 2/5 步：Pay MUVO";
        QTest::newRow("step ja") << "ja_JP" << "apply_full_node_step" << step << "ステップ 2/5：Pay MUVO";
        QTest::newRow("step ko") << "ko_KR" << "apply_full_node_step" << step << "2/5단계: Pay MUVO";

        // Instance first, token second; the token is the coin to hold everywhere.
        const QVariantList pay{"CF", "MUVO"};
        // Both keys must give the same sentence. English prints the second argument before the
        // first ("MUVO in the CF instance") while Chinese keeps their order, so a translation may
        // place the values where its grammar needs them.
        for (const char *key : {"apply_full_node_step_two_desc", "apply_full_node_step_four_desc"}) {
            QTest::addRow("%s en", key) << "en_US" << key << pay
                << "Please make sure you have enough MUVO in the CF instance to make the payment";
            QTest::addRow("%s zh_CN", key) << "zh_CN" << key << pay << "请确保 CF 实例中有足够的 MUVO 用于支付";
            QTest::addRow("%s zh_HK", key) << "zh_HK" << key << pay << "請確保 CF 實例中有足夠的 MUVO 用於支付";
            QTest::addRow("%s ja", key) << "ja_JP" << key << pay
                << "支払いのため、CF インスタンスに十分な MUVO があることを確認してください";
            QTest::addRow("%s ko", key) << "ko_KR" << key << pay
                << "결제를 위해 CF 인스턴스에 충분한 MUVO이(가) 있는지 확인하세요";
        }

        const QVariantList name{"walletAddress"};
        QTest::newRow("args_no_empty en names it") << "en_US" << "args_no_empty" << name
                                                   << "Parameter walletAddress cannot be empty";
        QTest::newRow("args_no_empty zh_CN names it") << "zh_CN" << "args_no_empty" << name
                                                      << "参数 walletAddress 不能为空";
        QTest::newRow("args_no_empty ja names it") << "ja_JP" << "args_no_empty" << name
                                                   << "パラメータ walletAddress は空にできません";
        QTest::newRow("args_no_empty zh_HK names it") << "zh_HK" << "args_no_empty" << name
                                                      << "參數 walletAddress 不能為空";

        // The argument is a number here, not a string, and has to come out as "3" through either
        // kind of placeholder.
        QTest::newRow("operation_tips %d") << "en_US" << "operation_tips" << QVariantList{3}
            << "You have created 3 wallets, please copy and keep the mnemonic words properly";
        QTest::newRow("operation_tips %s") << "ja_JP" << "operation_tips" << QVariantList{3}
            << "3 個のウォレットを作成しました。ニーモニックをコピーして大切に保管してください";
        QTest::newRow("later") << "en_US" << "later" << QVariantList{"10 minute(s)"}
                               << "10 minute(s) later";
        // Only a blank separates the two places, and each takes its own argument: "1000 DRAV".
        QTest::newRow("two in a row") << "en_US" << "application_requirements"
            << QVariantList{"1000", "DRAV"}
            << "*Application conditions: \nThe number of votes cannot be less than 1000 DRAV";
    }

    void templates()
    {
        QFETCH(QString, locale);
        QFETCH(QString, key);
        QFETCH(QVariantList, args);
        QFETCH(QString, expected);
        Translator translator;
        registerShipped(translator, locale);
        QCOMPARE(translator.translate(key, args), expected);
    }

    void readMapRejects_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not json") << QByteArray("{\"a\": ");
        QTest::newRow("array") << QByteArray("[\"a\"]");
        // The first entry is valid and the second is not. The map is refused as a whole, so "a"
        // must not be left in the result.
        QTest::newRow("number value") << QByteArray("{\"a\": \"x\", \"b\": 1}");
        QTest::newRow("nested object") << QByteArray("{\"a\": {\"b\": \"c\"}}");
    }

    void readMapRejects()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        QFile file(dir.filePath("xx_XX.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing writes out the buffered bytes before readMap opens the file by its name.
        file.close();
        QHash<QString, QString> texts;
        QString error;
        QVERIFY(!LocalService::readMap(file.fileName(), &texts, &error));
        QVERIFY(texts.isEmpty());
        QVERIFY(!error.isEmpty());
    }

    void unreadableMap()
    {
        // Starts with an entry in the hash to show that readMap clears it even when there is no
        // file to read. The ":/" path points into the Qt resources.
        QHash<QString, QString> texts{{"stale", "x"}};
        QString error;
        QVERIFY(!LocalService::readMap(":/i18n/xx_XX.json", &texts, &error));
        QVERIFY(texts.isEmpty());
        QVERIFY(!error.isEmpty());
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(tst_Translator)
#include "tst_translator.moc"
