/*
 * Checks that the StringRes getters return the text that Translator holds for the language in
 * effect, or the bare key when there is none. The cases share one Translator: install() registers
 * the texts once, and later cases switch language with applyLanguage() before they read.
 */
#include "app/string_res.h"
#include "app/translator.h"

#include <QTest>

// Runs against the process-wide table, as screens do; the first test sees it
// before start-up has registered anything.
class tst_StringRes : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs the slots in the order they are declared, so this one has to stay first: once
    // afterInstall() has run, the getters no longer return bare keys.
    void beforeRegistrationYieldsKey()
    {
        QCOMPARE(StringRes::service_connection_error(), QString("service_connection_error"));
        // The getter has a trailing underscore because delete is a C++ keyword; the key has none.
        QCOMPARE(StringRes::delete_(), QString("delete"));
    }

    void afterInstall()
    {
        Translator::instance().install(1);
        QCOMPARE(StringRes::service_connection_error(), QString("Data request failed"));
        QCOMPARE(StringRes::delete_(), QString("Delete"));
        QCOMPARE(StringRes::FAQ(), QString("FAQ"));
        // The placeholders come back unfilled.
        QCOMPARE(StringRes::apply_full_node_step(), QString("Step %s/5: %s"));
    }

    // The getters read the language in effect, each locale its own text.
    void ownTexts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("failReason");
        QTest::addColumn<QString>("addressNotMatch");
        QTest::newRow("zh_HK") << 3 << "失敗原因" << "錢包地址不匹配";
        QTest::newRow("ja_JP") << 4 << "失敗の理由" << "ウォレットアドレスが一致しません";
        QTest::newRow("ko_KR") << 5 << "실패 사유" << "지갑 주소가 일치하지 않습니다";
    }

    void ownTexts()
    {
        QFETCH(int, language);
        QFETCH(QString, failReason);
        QFETCH(QString, addressNotMatch);
        Translator::instance().applyLanguage(language);
        QCOMPARE(StringRes::fail_reason(), failReason);
        QCOMPARE(StringRes::wallet_address_not_match(), addressNotMatch);
    }

    void readAgainAfterLanguageChange()
    {
        Translator::instance().applyLanguage(1);
        const QString english = StringRes::str_day();
        Translator::instance().applyLanguage(2);
        // The earlier QString keeps its English text after the switch, so a caller has to call the
        // getter again to get the new language.
        const QString chinese = StringRes::str_day();
        QCOMPARE(english, QString(" day(s)"));
        QCOMPARE(chinese, QString("天"));
        QCOMPARE(QString::number(3) + english, QString("3 day(s)"));
    }

    void everyGetterHasEnglish()
    {
        Translator::instance().applyLanguage(1);
        QStringList bare;
        // translate() returns the key itself when it has no text, so equality marks a missing
        // translation. FAQ is left out because its English text equals its key. Collecting the
        // keys lets one failure report them together.
        for (const QString &key : StringRes::keys())
            if (Translator::instance().translate(key) == key && key != u"FAQ")
                bare << key;
        QCOMPARE(bare, QStringList());
    }
};

QTEST_GUILESS_MAIN(tst_StringRes)
#include "tst_string_res.moc"
