// The settings pages at the window's opening size, in the light and the
// dark theme and in every language, photographed and checked: no text or
// picture leaves the window, overlaps another or is cut.

#include "pages/page_fixture.h"
#include "pages/setting/batch_create_controller.h"
#include "wallets/batch_wallets.h"
#include "pages/page_gallery.h"

using namespace Qt::StringLiterals;

namespace {

// One row of the table before theme and language are added; pages_data() turns it into a
// GalleryShot. Most rows rely on the defaults, so only a name and a route are given. The first row
// clears over, because its own route is the page that over names by default.
struct SettingShot
{
    QString name;
    QString route;
    QVariantMap arguments = {};
    QString over = u"/mainHome"_s;
    // What is typed into the page: its controller's properties or actions
    // with their texts; the fields' texts follow.
    QList<std::pair<const char *, QString>> typed = {};
};

// The name and password are used twice: makeBatch() creates the wallets with them, and
// argumentsOf() finds the group by the name and hands the password to the words page. Both uses
// must keep the same values.
const QString kBatchName = u"Crew"_s;
const QString kBatchPassword = u"Batch-pass1"_s;

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. Names must differ even where the route repeats: /addNetwork, /addWalletGroup and
// /batchCreate appear twice, once plain and once with typed text.
const QList<SettingShot> &settingShots()
{
    static const QList<SettingShot> shots{
        {.name = u"setting_tab"_s, .route = u"/mainHome"_s, .over = {}},
        {.name = u"setting_home"_s, .route = u"/settingHome"_s},
        {.name = u"general_setting"_s, .route = u"/generalSetting"_s},
        {.name = u"language"_s, .route = u"/language"_s},
        {.name = u"theme"_s, .route = u"/theme"_s},
        {.name = u"notification_center"_s, .route = u"/notificationCenter"_s},
        {.name = u"currency"_s, .route = u"/currency"_s},
        {.name = u"about"_s, .route = u"/AboutApplication"_s},
        {.name = u"support"_s, .route = u"/support"_s},
        {.name = u"terms"_s, .route = u"/terms"_s},
        {.name = u"wallet_setting"_s, .route = u"/walletSetting"_s},
        {.name = u"network"_s, .route = u"/network"_s, .over = u"/generalSetting"_s},
        {.name = u"add_network"_s, .route = u"/addNetwork"_s, .arguments = {{u"pageType"_s, u"add"_s}},
         .over = u"/network"_s},
        {.name = u"wallet_group"_s, .route = u"/walletGroup"_s},
        {.name = u"add_wallet_group"_s, .route = u"/addWalletGroup"_s, .over = u"/walletGroup"_s},
        {.name = u"wallet_report"_s, .route = u"/walletReport"_s},
        {.name = u"batch_create"_s, .route = u"/batchCreate"_s},
        {.name = u"edit_wallet_group"_s, .route = u"/editWalletGroup"_s, .over = u"/walletGroup"_s},
        {.name = u"batch_create_confirm"_s, .route = u"/batchCreateConfirm"_s, .over = u"/batchCreate"_s},
        // The lines under the fields that say which rule is broken.
        {.name = u"add_network_refused_links"_s, .route = u"/addNetwork"_s, .arguments = {{u"pageType"_s, u"add"_s}},
         .over = u"/network"_s,
         .typed = {{"changeName", u"Lab"_s},
                   {"changeDomain", u"site.example"_s},
                   {"changeScan", u"http://example.com"_s},
                   {"changeNode", u"https://user:pw@node.example/api?x=1#f"_s},
                   {"changeService", u"https://price.example?x=1"_s}}},
        {.name = u"add_wallet_group_default_name"_s, .route = u"/addWalletGroup"_s, .over = u"/walletGroup"_s,
         .typed = {{"nameText", u"Default"_s}}},
        {.name = u"batch_create_quantity_range"_s, .route = u"/batchCreate"_s, .typed = {{"numText", u"101"_s}}},
    };
    return shots;
}

}

class tst_SettingPagesGallery : public QObject
{
    Q_OBJECT

    PageFixture m_app;
    Gallery m_gallery;   // its window goes before the fixture's engine

private slots:
    // The order matters: the window is shown on the engine after the QML pages are in use, and the
    // batch is made through a page. A failed check inside makeBatch() returns only from
    // makeBatch(), so it stands last, where no further step would run on a half-made store.
    void initTestCase()
    {
        QVERIFY(m_app.startWithoutChain());
        GlobalDataSp::putIsNetSelected();   // no network prompt over the pages
        m_app.useQmlPages();
        m_gallery.show(m_app.engine());
        m_app.addWallet({.name = u"Savings account"_s, .words = CoreFixture::kMnemonic});
        makeBatch();
    }

    // The theme and the translator are shared by the whole process, so the last row's choice would
    // otherwise stay in force after the test.
    void cleanupTestCase()
    {
        Themes::instance()->install(Themes::light());
        Translator::instance().applyLanguage(1);
    }

    // With both themes run, 22 shots in 5 languages and 2 themes give 220 rows; with one theme
    // left out, 110. Qt Test calls this after initTestCase(), so the batch already exists when
    // argumentsOf() looks for its group.
    void pages_data()
    {
        PageGallery::addColumns();
        for (const bool dark : {false, true}) {
            if (!Gallery::runsTheme(dark))
                continue;
            for (int language = 1; language <= 5; ++language) {
                const QString tag = (dark ? u"dark_"_s : u"light_"_s) + Translator::localeForLanguage(language);
                for (const SettingShot &shot : settingShots()) {
                    // The shot called theme in the dark theme becomes "theme_dark_" followed by
                    // the locale's name, which serves both as the row's tag and as the gallery's
                    // name.
                    const QString name = shot.name + u'_' + tag;
                    GalleryShot gallery{.name = name, .route = shot.route, .arguments = argumentsOf(shot), .over = shot.over};
                    if (shot.route == u"/mainHome")
                        gallery.arrange = [this] { showSettingTab(); };
                    // The lambda is only stored here and runs later, so it keeps its own copy of
                    // the typed texts. It would replace the one set for /mainHome, which is
                    // harmless as long as no /mainHome shot has typed texts.
                    if (!shot.typed.isEmpty())
                        gallery.arrange = [this, typed = shot.typed] { type(typed); };
                    QTest::newRow(qPrintable(name)) << gallery << dark << language;
                }
            }
        }
    }

    void pages() { PageGallery::shoot(m_gallery, m_app.navigator()); }

private:
    // A batch of three wallets to show on the words page and a group to edit.
    void makeBatch()
    {
        auto *form = m_app.openRoute<BatchCreateController>(u"/batchCreate"_s);
        QVERIFY(form);
        form->setNameText(kBatchName);
        form->setPwdText(kBatchPassword);
        form->setPwdRepeatText(kBatchPassword);
        form->setNumText(u"3"_s);
        form->nextAction();
        // Creation goes on after nextAction() returns, hence the wait of up to 20 seconds. The end
        // of creation does not by itself tell success; arriving on the confirm page does.
        QVERIFY(QTest::qWaitFor([form] { return !form->isCreating(); }, 20000));
        QCOMPARE(m_app.navigator().current(), u"/batchCreateConfirm"_s);
    }

    // Two routes need values that exist only at run time and so cannot stand in the static table.
    // The others get the table's arguments unchanged, as does /editWalletGroup when no group has
    // the batch's name.
    static QVariantMap argumentsOf(const SettingShot &shot)
    {
        if (shot.route == u"/editWalletGroup") {
            for (const WalletGroupEntity &group : PageFixture::groups()) {
                if (group.groupName == kBatchName)
                    return {{u"model"_s, QVariant::fromValue(group)}};
            }
        }
        if (shot.route == u"/batchCreateConfirm") {
            // QVariant keeps the exact type it is given, so the pointer is converted to
            // SharedSecret before it is wrapped. Copies of the map then share this one secret,
            // while another call makes a new one.
            const auto secret = std::make_shared<BatchWallets::SecretText>(BatchWallets::SecretText{kBatchPassword});
            return {{u"groupName"_s, kBatchName},
                    {u"walletPwd"_s, QVariant::fromValue(BatchWallets::SharedSecret(secret))}};
        }
        return shot.arguments;
    }

    void type(const QList<std::pair<const char *, QString>> &typed)
    {
        QObject *page = m_app.navigator().topPage();
        QObject *controller = page->property("controller").value<QObject *>();
        QVERIFY(controller);
        for (const auto &[name, text] : typed) {
            // The name is looked up first because setProperty() on an undeclared name would add a
            // dynamic property and return false. A name that is no property is invoked as a method
            // taking one QString. The name is also the failure message, so a misspelt entry shows
            // itself.
            if (controller->metaObject()->indexOfProperty(name) >= 0)
                QVERIFY2(controller->setProperty(name, text), name);
            else
                QVERIFY2(QMetaObject::invokeMethod(controller, name, Q_ARG(QString, text)), name);
        }
        // The quantity field is written by the page, not bound to the form.
        if (auto *quantity = page->findChild<QObject *>(u"numField"_s))
            quantity->setProperty("text", controller->property("numText"));
        Gallery::settle();
    }

    void showSettingTab()
    {
        // The settings tab has no route of its own: it is a selection inside /mainHome, made
        // through that page's controller. invokeMethod() returns false if no selectIndex taking an
        // int exists, which fails the row.
        QObject *main = m_app.navigator().topPage()->property("controller").value<QObject *>();
        QVERIFY(QMetaObject::invokeMethod(main, "selectIndex", Q_ARG(int, 3)));
        Gallery::settle();
    }
};

QTEST_MAIN(tst_SettingPagesGallery)
#include "tst_setting_pages_gallery.moc"
