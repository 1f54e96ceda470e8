/*
 * Exercises the application's settings on two levels: the typed getters and setters of
 * GlobalDataSp, and SpUtil, the file-backed store beneath them. A case starts in init() with an
 * empty config folder and ends in cleanup(), so nothing carries over to the next. Data-driven
 * cases name a setting by its key and read it through the getters() table, while storedRaw() looks
 * into the file past the getters. Closing the store and initialising it again plays the part of a
 * restart.
 */
#include "app/global_data_sp.h"
#include "app/sp_util.h"

#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <sys/stat.h>

// Registered with the metatype system because test data columns below carry both types: the write
// callbacks of writeBack_data() and the currency entities.
Q_DECLARE_METATYPE(std::function<void()>)
Q_DECLARE_METATYPE(CurrencySelectEntity)

namespace {

// Every getter of the settings, by the key it reads.
const QHash<QString, std::function<QVariant()>> &getters()
{
    // The table holds callables, not values, so a lookup followed by () reads the store afresh and
    // works the same before and after reopen(). A key that is not listed gives an empty
    // std::function, and calling that throws. The currency is turned into its JSON text so that it
    // can be compared as a plain QVariant.
    static const QHash<QString, std::function<QVariant()>> map = {
        {"language", [] { return QVariant(GlobalDataSp::getLanguage()); }},
        {"theme", [] { return QVariant(GlobalDataSp::getTheme()); }},
        {"isNetSelected", [] { return QVariant(GlobalDataSp::getIsNetSelected()); }},
        {"appInit", [] { return QVariant(GlobalDataSp::getIsAppInit()); }},
        {"isAppInitDelNode", [] { return QVariant(GlobalDataSp::getIsAppInitDelNode()); }},
        {"enableFullNodeAddress", [] { return QVariant(GlobalDataSp::getEnableFullNodeAddress()); }},
        {"dappFavIdListStr", [] { return QVariant(GlobalDataSp::getDappFavIdListStr()); }},
        {"dappNoNoticeIdListStr", [] { return QVariant(GlobalDataSp::getDappNoNoticeIdListStr()); }},
        {"currentNodeNetwork", [] { return QVariant(GlobalDataSp::getCurrentNodeNetwork()); }},
        {"currencyUnit", [] { return QVariant(GlobalDataSp::getCurrencySelect().toJsonText()); }},
    };
    return map;
}

}

class tst_SettingsStore : public QObject
{
    Q_OBJECT

private:
    // Owned by the test: made in init() and deleted in cleanup().
    QTemporaryDir *m_config = nullptr;

    // Closes the store and opens it again from the file: what the next
    // start of the application would read.
    void reopen()
    {
        SpUtil::instance().close();
        // A failing QVERIFY returns only from this helper. The failure is recorded, but the
        // calling test goes on with its next line.
        QVERIFY(GlobalDataSp::init());
    }
    QVariant storedRaw(const QString &key) const
    {
        // A separate reader shows what is stored without calling a getter, since a getter may
        // itself write its default. An absent key gives an invalid QVariant, which differs from a
        // stored empty text.
        return QSettings(SpUtil::instance().fileName(), QSettings::IniFormat).value(key);
    }

private slots:
    // QTest calls this before each test function and, for data-driven ones, before each row.
    void init()
    {
        // Each case gets an empty per-user config folder of its own.
        m_config = new QTemporaryDir;
        QVERIFY(m_config->isValid());
        // Must be set before the store opens, or the tests would work on the real settings of the
        // user who runs them.
        qputenv("XDG_CONFIG_HOME", m_config->path().toUtf8());
        QVERIFY(GlobalDataSp::init());
    }

    void cleanup()
    {
        // The store is closed first, because deleting the QTemporaryDir removes the folder and the
        // settings file in it.
        SpUtil::instance().close();
        delete m_config;
        m_config = nullptr;
    }

    void storeLivesInTheUsersConfigFolder()
    {
        QVERIFY(SpUtil::instance().fileName().startsWith(m_config->path()));
    }

    // The settings are the user's alone: the file 0600, the folder it made
    // 0700, also after a write has replaced the file.
    void storeIsOwnerOnly()
    {
        // A write comes first, so that the file exists and the modes checked are those a write
        // leaves behind.
        GlobalDataSp::putLanguage(2);
        const QString file = SpUtil::instance().fileName();
        const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        // Needed before the mode check: a missing file reports no permissions at all, and the
        // masked comparison would then pass.
        QVERIFY(QFile::exists(file));
        // Only the group and other bits are compared: 0600 masked this way leaves nothing, while
        // 0644 would leave the two read bits.
        QCOMPARE(QFile::permissions(file) & others, QFileDevice::Permissions());
        QCOMPARE(QFile::permissions(QFileInfo(file).absolutePath()) & others, QFileDevice::Permissions());
    }

    // Earlier builds wrote the file 0644: that mode is tightened at start,
    // any other mode is the user's choice and kept.
    void earlierModeIsTightened_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("expected");
        QTest::newRow("0644 of earlier builds") << 0644 << 0600;
        QTest::newRow("0640 set by the user") << 0640 << 0640;
        QTest::newRow("0664 set by the user") << 0664 << 0664;
        QTest::newRow("0400 read-only") << 0400 << 0400;
    }

    void earlierModeIsTightened()
    {
        QFETCH(int, mode);
        QFETCH(int, expected);
        GlobalDataSp::putLanguage(2);
        // chmod() and stat() take the path as bytes in the file system's encoding, not as a
        // QString.
        const QByteArray file = QFile::encodeName(SpUtil::instance().fileName());
        // Closed before the mode is changed, so that the next init() meets the file as one left by
        // an earlier run.
        SpUtil::instance().close();
        QCOMPARE(::chmod(file.constData(), mode_t(mode)), 0);
        // A file with mode 0400 cannot normally be opened for writing, so in that row init() may
        // report failure. The checks below still apply to it: the mode is kept and the stored
        // language can be read.
        QVERIFY(GlobalDataSp::init() || expected == 0400);
        struct stat info{};
        QCOMPARE(::stat(file.constData(), &info), 0);
        // st_mode also holds the file type; the mask leaves the permission bits, so 0100600
        // becomes 0600.
        QCOMPARE(int(info.st_mode & 07777), expected);
        QCOMPARE(GlobalDataSp::getLanguage(), 2);
    }

    void defaults_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("language") << "language" << QVariant(0);
        QTest::newRow("theme") << "theme" << QVariant(0);
        QTest::newRow("isNetSelected") << "isNetSelected" << QVariant(false);
        QTest::newRow("appInit") << "appInit" << QVariant(false);
        QTest::newRow("isAppInitDelNode") << "isAppInitDelNode" << QVariant(false);
        QTest::newRow("enableFullNodeAddress") << "enableFullNodeAddress" << QVariant(QStringList());
        QTest::newRow("dappFavIdListStr") << "dappFavIdListStr" << QVariant(QString());
        QTest::newRow("dappNoNoticeIdListStr") << "dappNoNoticeIdListStr" << QVariant(QString());
        QTest::newRow("currentNodeNetwork") << "currentNodeNetwork" << QVariant(QString("Mainnet"));
        QTest::newRow("currencyUnit") << "currencyUnit"
                                      << QVariant(QString("{\"currencyName\":\"USD\",\"currencySymbol\":\"$\",\"currencyRate\":1.0}"));
    }

    void defaults()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, expected);
        // init() has just opened a store in an empty folder, so the getter finds no value and must
        // supply its default.
        QCOMPARE(getters().value(key)(), expected);
    }

    // Two getters store their default on first read; no other read writes.
    void defaultsWrittenOnFirstRead_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::newRow("currencyUnit") << "currencyUnit"
                                      << "{\"currencyName\":\"USD\",\"currencySymbol\":\"$\",\"currencyRate\":1.0}";
        QTest::newRow("currentNodeNetwork") << "currentNodeNetwork" << "Mainnet";
        // An empty text in this column means that the key must be absent from the file after the
        // read.
        QTest::newRow("language") << "language" << QString();
        QTest::newRow("appInit") << "appInit" << QString();
        QTest::newRow("enableFullNodeAddress") << "enableFullNodeAddress" << QString();
    }

    void defaultsWrittenOnFirstRead()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        // Called only for its side effect on the file; the returned value is covered by
        // defaults().
        getters().value(key)();
        QCOMPARE(storedRaw(key).toString(), stored);
        // An invalid QVariant also converts to an empty string, so the comparison above cannot
        // tell an absent key from one stored as empty text. This line can.
        QCOMPARE(storedRaw(key).isValid(), !stored.isEmpty());
    }

    void writeBack_data()
    {
        QTest::addColumn<QString>("key");
        // The write is kept as a callback because this data function runs once, before init() has
        // opened the store for the first row. A setter called here directly would come too early.
        QTest::addColumn<std::function<void()>>("write");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("language") << "language"
                                  << std::function<void()>([] { GlobalDataSp::putLanguage(3); }) << QVariant(3);
        QTest::newRow("isNetSelected") << "isNetSelected"
                                       << std::function<void()>([] { GlobalDataSp::putIsNetSelected(); }) << QVariant(true);
        // Calling the setter again must leave the flag true: it sets the value and does not toggle
        // it.
        QTest::newRow("isNetSelected twice") << "isNetSelected"
                                             << std::function<void()>([] {
                                                    GlobalDataSp::putIsNetSelected();
                                                    GlobalDataSp::putIsNetSelected();
                                                }) << QVariant(true);
        QTest::newRow("appInit") << "appInit"
                                 << std::function<void()>([] { GlobalDataSp::putIsAppInit(); }) << QVariant(true);
        QTest::newRow("isAppInitDelNode") << "isAppInitDelNode"
                                          << std::function<void()>([] { GlobalDataSp::putIsAppInitDelNode(); }) << QVariant(true);
        QTest::newRow("currentNodeNetwork") << "currentNodeNetwork"
                                            << std::function<void()>([] { GlobalDataSp::putCurrentNodeNetwork("Kelnet"); })
                                            << QVariant(QString("Kelnet"));
        // Entries that are awkward in INI text: a comma separates list items there, a leading @
        // marks an encoded value, and an empty or non-ASCII entry is easily lost or garbled. All
        // five must come back in the same order.
        const QStringList addresses{"TOVaddr1", "with, comma", "@Variant(x)", "", "ünï"};
        QTest::newRow("enableFullNodeAddress") << "enableFullNodeAddress"
                                               << std::function<void()>([addresses] { GlobalDataSp::putEnableFullNodeAddress(addresses); })
                                               << QVariant(addresses);
        // In INI text a list of one entry looks like a plain value, yet it must be read back as a
        // list.
        QTest::newRow("enableFullNodeAddress one") << "enableFullNodeAddress"
                                                   << std::function<void()>([] { GlobalDataSp::putEnableFullNodeAddress({"only"}); })
                                                   << QVariant(QStringList{"only"});
        // Id lists are kept as one text, commas and all.
        QTest::newRow("dappFavIdListStr") << "dappFavIdListStr"
                                          << std::function<void()>([] { GlobalDataSp::putDappFavIdListStr("12,7,300"); })
                                          << QVariant(QString("12,7,300"));
        QTest::newRow("dappNoNoticeIdListStr") << "dappNoNoticeIdListStr"
                                               << std::function<void()>([] { GlobalDataSp::putDappNoNoticeIdListStr("[\"a\",\"b\"]"); })
                                               << QVariant(QString("[\"a\",\"b\"]"));
        QTest::newRow("currencyUnit") << "currencyUnit"
                                      << std::function<void()>([] {
                                             // The rate has no exact binary form, but must be
                                             // written as 7.1 and not as 7.0999999999999996.
                                             GlobalDataSp::putCurrencySelect({"CNY", "¥", 7.1});
                                         })
                                      << QVariant(QString("{\"currencyName\":\"CNY\",\"currencySymbol\":\"¥\",\"currencyRate\":7.1}"));
    }

    void writeBack()
    {
        QFETCH(QString, key);
        QFETCH(std::function<void()>, write);
        QFETCH(QVariant, expected);
        write();
        QCOMPARE(getters().value(key)(), expected);   // seen at once
        reopen();
        QCOMPARE(getters().value(key)(), expected);   // and after a restart
    }

    void themeIsOnlyRead()
    {
        // The temporary QSettings writes its change to the file when it is destroyed at the end of
        // this statement, so the reopen below finds it there.
        QSettings(SpUtil::instance().fileName(), QSettings::IniFormat).setValue("theme", 1);
        reopen();
        QCOMPARE(GlobalDataSp::getTheme(), 1);
    }

    void currencyText_data()
    {
        QTest::addColumn<CurrencySelectEntity>("entity");
        QTest::addColumn<QString>("text");
        QTest::newRow("integral rate keeps its point")
            << CurrencySelectEntity{"JPY", "¥", 150.0}
            << "{\"currencyName\":\"JPY\",\"currencySymbol\":\"¥\",\"currencyRate\":150.0}";
        // A general number format may turn such a value into 1e-04; the stored text has to spell
        // out 0.0001.
        QTest::newRow("small rate is not written as an exponent")
            << CurrencySelectEntity{"BTC", "₿", 0.0001}
            << "{\"currencyName\":\"BTC\",\"currencySymbol\":\"₿\",\"currencyRate\":0.0001}";
        // Escaped twice, once for C++ and once for JSON: the name X"Y is stored as X\"Y, and the
        // symbol, a single backslash, is stored as two.
        QTest::newRow("quotes are escaped")
            << CurrencySelectEntity{"X\"Y", "\\", 0.5}
            << "{\"currencyName\":\"X\\\"Y\",\"currencySymbol\":\"\\\\\",\"currencyRate\":0.5}";
    }

    void currencyText()
    {
        QFETCH(CurrencySelectEntity, entity);
        QFETCH(QString, text);
        GlobalDataSp::putCurrencySelect(entity);
        // The exact text is checked before the round trip, because a wrong format that the reader
        // happens to accept would pass the comparison of entities.
        QCOMPARE(storedRaw("currencyUnit").toString(), text);
        reopen();
        QCOMPARE(GlobalDataSp::getCurrencySelect(), entity);
        QCOMPARE(GlobalDataSp::currencySymbol(), entity.currencySymbol);
        QCOMPARE(GlobalDataSp::currencyName(), entity.currencyName);
    }

    // An unreadable text falls back to USD (and is replaced); a rate that is
    // missing, null or not a number counts as 1, the rest kept.
    void storedCurrencyText_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<CurrencySelectEntity>("read");
        // The text expected in the file after the read, which shows whether reading has replaced
        // it.
        QTest::addColumn<QString>("storedAfter");
        const QString usd = "{\"currencyName\":\"USD\",\"currencySymbol\":\"$\",\"currencyRate\":1.0}";
        const QString noRate = "{\"currencyName\":\"EUR\",\"currencySymbol\":\"€\"}";
        const QString nullRate = "{\"currencyName\":\"EUR\",\"currencySymbol\":\"€\",\"currencyRate\":null}";
        const QString textRate = "{\"currencyName\":\"EUR\",\"currencySymbol\":\"€\",\"currencyRate\":\"0.9\"}";
        const CurrencySelectEntity euro{"EUR", "€", 1.0};
        QTest::newRow("empty") << "" << CurrencySelectEntity() << usd;
        QTest::newRow("not json") << "{currency" << CurrencySelectEntity() << usd;
        // Valid JSON, but not an object, so it is treated like unreadable text.
        QTest::newRow("array") << "[1]" << CurrencySelectEntity() << usd;
        QTest::newRow("rate missing") << noRate << euro << noRate;
        QTest::newRow("rate null") << nullRate << euro << nullRate;
        // The text "0.9" is not converted: the rate read is 1, not 0.9. The stored text stays as
        // it was, as it does for the missing and null rates; only the fallback to USD is written
        // back.
        QTest::newRow("rate as text") << textRate << euro << textRate;
    }

    void storedCurrencyText()
    {
        QFETCH(QString, stored);
        QFETCH(CurrencySelectEntity, read);
        QFETCH(QString, storedAfter);
        // Stored through SpUtil as raw text, since putCurrencySelect() takes an entity and could
        // not produce these broken forms.
        SpUtil::instance().putString("currencyUnit", stored);
        // The getter has to run before the file is looked at, because it is the read that replaces
        // an unreadable text.
        QCOMPARE(GlobalDataSp::getCurrencySelect(), read);
        QCOMPARE(storedRaw("currencyUnit").toString(), storedAfter);
    }

    void emptyNetworkNameBecomesMainnet()
    {
        // An empty name counts as unset: after the read, the default stands in the file as well.
        GlobalDataSp::putCurrentNodeNetwork("");
        QCOMPARE(GlobalDataSp::getCurrentNodeNetwork(), QString("Mainnet"));
        QCOMPARE(storedRaw("currentNodeNetwork").toString(), QString("Mainnet"));
    }

    void beforeInitReadsEmptyAndDropsWrites()
    {
        GlobalDataSp::putLanguage(2);
        // From here until init() the store is closed. The getter gives the default 0 although 2 is
        // in the file, putInt() reports false, and the flag write is dropped. After reopening, the
        // 2 is back and the flag is still false, so neither write was kept for later.
        SpUtil::instance().close();
        QCOMPARE(GlobalDataSp::getLanguage(), 0);
        QCOMPARE(GlobalDataSp::getCurrentNodeNetwork(), QString("Mainnet"));
        QVERIFY(!SpUtil::instance().putInt("language", 4));
        GlobalDataSp::putIsAppInit();
        QVERIFY(GlobalDataSp::init());
        QCOMPARE(GlobalDataSp::getLanguage(), 2);
        QCOMPARE(GlobalDataSp::getIsAppInit(), false);
    }

    void objectsReadBack()
    {
        // An absent key gives an empty optional, not an empty object.
        QVERIFY(!SpUtil::instance().getObject("missing"));
        SpUtil::instance().putObjectText("obj", "{\"b\":1,\"a\":\"x\"}");
        const auto object = SpUtil::instance().getObject("obj");
        QVERIFY(object);
        QCOMPARE(object->value("a").toString(), QString("x"));
        // getObj() hands the parsed object to the converter and wraps its result in an optional:
        // "b" is 1, so the result holds 1.
        const auto converted = SpUtil::instance().getObj<int>("obj", [](const QJsonObject &o) { return o.value("b").toInt(); });
        QCOMPARE(converted, std::optional<int>(1));

        // A text that begins with U+FEFF, written as the character or as an escape.
        const QString bom(QChar(0xFEFF));
        // Decoders often take a leading U+FEFF for a byte order mark and drop it. Here it is part
        // of the value, so both forms must come back with it in place. The doubled backslash
        // leaves the escape for the JSON parser to resolve.
        SpUtil::instance().putObjectText("obj", "{\"raw\":\"" + bom + "x\",\"escaped\":\"\\ufeffy\"}");
        const auto withBom = SpUtil::instance().getObject("obj");
        QVERIFY(withBom);
        QCOMPARE(withBom->value("raw").toString(), bom + "x");
        QCOMPARE(withBom->value("escaped").toString(), bom + "y");
    }
};

QTEST_GUILESS_MAIN(tst_SettingsStore)
#include "tst_settings_store.moc"
