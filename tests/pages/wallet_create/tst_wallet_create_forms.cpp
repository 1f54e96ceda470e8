/*
 * Runs the name-and-salt form and the password form on their own, with no page or navigator, and
 * checks what they report after each input. Each table slot feeds the test of the same name, which
 * runs once per row on a freshly made controller. Some rows spell their setter calls as text for
 * FormSteps to carry out; the others give field values that the test sets itself before it reads
 * the properties back. The classification of worker replies is checked through static functions
 * and needs no form.
 */
#include "pages/form_controllers.h"
#include "pages/wallet_create/password_create_controller.h"
#include "pages/wallet_create/wallet_create_controller.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// The checks the creation forms run as the user types.
class tst_WalletCreateForms : public QObject
{
    Q_OBJECT

    FormControllers m_forms;

    // The controller comes from m_forms and is used here as a bare pointer that no test deletes.
    // The calls in this class leave the arguments empty.
    template<typename T>
    T *make(const QVariantMap &arguments = {})
    {
        return m_forms.make<T>(arguments);
    }

    // A form of the kind a table row names.
    QObject *makeForm(const QString &kind)
    {
        // Only "create" is compared; every other kind, "password" in the rows, gets the password
        // form.
        if (kind == u"create")
            return make<WalletCreateController>();
        return make<PasswordCreateController>();
    }

private slots:
    // A setter announces the properties whose values it changed and no
    // others, so a binding wakes for its own property alone.
    void settersNotifyWhatChanged_data()
    {
        // A step is a method name, then a blank and its argument if it takes one. The names in
        // notified must stand in the order FormSteps::notifiedBy returns them, because the two
        // lists are compared item by item.
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("notified");
        QTest::newRow("create: a name enables") << u"create"_s << QStringList{} << u"setName a"_s
                                                << QStringList{u"nextEnabled"_s};
        // The form was already enabled by "a", so "b" leaves nextEnabled true and nothing is
        // announced.
        QTest::newRow("create: another name, nothing") << u"create"_s << QStringList{u"setName a"_s}
                                                       << u"setName b"_s << QStringList{};
        // Ticking the box asks for a salt that is still empty, so nextEnabled falls from true to
        // false along with the change of the box itself.
        QTest::newRow("create: the box") << u"create"_s << QStringList{u"setName a"_s} << u"changeSaltBoxSelected"_s
                                         << QStringList{u"nextEnabled"_s, u"saltSelected"_s};
        // nextEnabled was false for want of a repeat and stays false with a wrong one, so only the
        // mismatch is announced.
        QTest::newRow("create: a differing repeat")
                << u"create"_s << QStringList{u"setName a"_s, u"changeSaltBoxSelected"_s, u"setSalt Salt1"_s}
                << u"setSaltRepeat Salt2"_s << QStringList{u"saltMismatch"_s};
        QTest::newRow("password: too weak") << u"password"_s << QStringList{} << u"setPassword corv"_s
                                            << QStringList{u"ruleError"_s};
        // An empty repeat did not count as a mismatch, so mismatch stays false and only the button
        // changes.
        QTest::newRow("password: a matching repeat")
                << u"password"_s << QStringList{u"setPassword Corvid2024"_s} << u"setPasswordRepeat Corvid2024"_s
                << QStringList{u"buttonEnabled"_s};
        QTest::newRow("password: a differing repeat")
                << u"password"_s << QStringList{u"setPassword Corvid2024"_s, u"setPasswordRepeat Corvid2024"_s}
                << u"setPasswordRepeat Corvid2025"_s << QStringList{u"buttonEnabled"_s, u"mismatch"_s};
    }

    void settersNotifyWhatChanged()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, before);
        QFETCH(QString, step);
        QFETCH(QStringList, notified);
        QObject *controller = makeForm(form);
        // The earlier steps run outside notifiedBy, so that their own notifications do not count
        // towards the row.
        for (const QString &earlier : before)
            FormSteps::call(controller, earlier);
        QCOMPARE(FormSteps::notifiedBy(controller, step), notified);
    }

    void nameAndSalt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("box");
        QTest::addColumn<QString>("salt");
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("mismatch");
        QTest::newRow("name") << u" Savings "_s << false << QString() << QString() << true << false;
        // A name of blanks alone counts as no name.
        QTest::newRow("blank name") << u"   "_s << false << QString() << QString() << false << false;
        QTest::newRow("50 characters") << QString(50, u'n') << false << QString() << QString() << true << false;
        // A salt without its repeat holds the form back but is not yet called a mismatch.
        QTest::newRow("box, one salt") << u"a"_s << true << u"Salt1"_s << QString() << false << false;
        // The blank before the repeat is dropped before the two are compared; the next row shows
        // that case does count.
        QTest::newRow("box, equal") << u"a"_s << true << u"Salt1"_s << u" Salt1"_s << true << false;
        QTest::newRow("box, differ in case") << u"a"_s << true << u"Salt1"_s << u"salt1"_s << false << true;
        QTest::newRow("box, empty") << u"a"_s << true << QString() << QString() << false << false;
    }

    void nameAndSalt()
    {
        QFETCH(QString, name);
        QFETCH(bool, box);
        QFETCH(QString, salt);
        QFETCH(QString, repeat);
        QFETCH(bool, enabled);
        QFETCH(bool, mismatch);
        auto *form = make<WalletCreateController>();
        form->setName(name);
        // changeSaltBoxSelected flips the box, so it is called only for rows that want it ticked
        // on a form that starts unticked.
        if (box)
            form->changeSaltBoxSelected();
        form->setSalt(salt);
        form->setSaltRepeat(repeat);
        QCOMPARE(form->nextEnabled(), enabled);
        QCOMPARE(form->saltMismatch(), mismatch);
        QCOMPARE(form->nameText(), name.trimmed());
    }

    void clearingTheBoxDropsTheSalt()
    {
        auto *form = make<WalletCreateController>();
        form->setName(u"a"_s);
        form->changeSaltBoxSelected();
        form->setSalt(u"Salt1"_s);
        form->setSaltRepeat(u"Other"_s);
        // The mismatch has to be true first, or its absence after the second flip would prove
        // nothing.
        QVERIFY(form->saltMismatch());
        form->changeSaltBoxSelected();
        QVERIFY(form->saltText().isEmpty() && form->saltRepeatText().isEmpty());
        QVERIFY(!form->saltMismatch());
        QVERIFY(form->nextEnabled());
        // Ticked once more, the box finds both salts empty and the form waits for new ones.
        form->changeSaltBoxSelected();
        QVERIFY(!form->nextEnabled());
    }

    void password_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<bool>("ruleError");
        QTest::addColumn<bool>("mismatch");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("good") << u"Corvid2024"_s << u"Corvid2024"_s << false << false << true;
        QTest::newRow("blanks around") << u" Corvid2024 "_s << u"Corvid2024"_s << false << false << true;
        // This one has a capital, small letters and digits, so its length alone breaks the rule.
        QTest::newRow("7 characters") << u"Corv123"_s << u"Corv123"_s << true << false << false;
        QTest::newRow("no capital") << u"corvid2024"_s << u"corvid2024"_s << true << false << false;
        QTest::newRow("differs") << u"Corvid2024"_s << u"Corvid2025"_s << false << true << false;
        // With no password yet, a filled repeat raises neither error, but the button stays off.
        QTest::newRow("repeat first") << QString() << u"Corvid2024"_s << false << false << false;
        QTest::newRow("no repeat") << u"Corvid2024"_s << QString() << false << false << false;
    }

    void password()
    {
        QFETCH(QString, password);
        QFETCH(QString, repeat);
        QFETCH(bool, ruleError);
        QFETCH(bool, mismatch);
        QFETCH(bool, enabled);
        auto *form = make<PasswordCreateController>();
        // The repeat goes in first, so setPassword must itself compare with a repeat already
        // there. In the row "differs" the mismatch can only appear at that second call.
        form->setPasswordRepeat(repeat);
        form->setPassword(password);
        QCOMPARE(form->ruleError(), ruleError);
        QCOMPARE(form->mismatch(), mismatch);
        QCOMPARE(form->buttonEnabled(), enabled);
    }

    // Only the exact prefix marks an unknown word.
    void workerReplies_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("word");
        using R = PasswordCreateController::Reply;
        QTest::newRow("empty") << QString() << int(R::Failed) << QString();
        QTest::newRow("unknown word") << u"-1 abuot"_s << int(R::UnknownWord) << u"abuot"_s;
        // Here "-1 " stands inside the text, not at its start, so the reply is still taken as a
        // record.
        QTest::newRow("-1 inside a record") << u"{\"walletAddress\":\"N-1 x\"}"_s << int(R::Record) << QString();
        QTest::newRow("-1 without blank") << u"-1x"_s << int(R::Record) << QString();
    }

    void workerReplies()
    {
        QFETCH(QString, reply);
        QFETCH(int, kind);
        QFETCH(QString, word);
        QCOMPARE(int(PasswordCreateController::classify(reply)), kind);
        // unknownWord is asked only for rows that carry a word.
        if (!word.isEmpty())
            QCOMPARE(PasswordCreateController::unknownWord(reply), word);
    }
};

QTEST_MAIN(tst_WalletCreateForms)

#include "tst_wallet_create_forms.moc"
