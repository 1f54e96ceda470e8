// The listing application through its real route: the form's checks, the
// category cache, the submit against the local chain's DApp directory, and
// the logo's way to a real S3-compatible store (s3rver, HTTPS with a
// certificate made for the run).

#include "app/string_res.h"
#include "pages/ecology/apply_admission_controller.h"
#include "pages/routed_fixture.h"
#include "state/global_lists.h"
#include "support/answer_watch.h"
#include "support/s3rver_process.h"
#include "support/scripted_store.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

// Looks the key up at the moment of the call, so the expected toast is in whichever language the
// application then shows. Keys are plain ASCII, which is all fromLatin1 has to carry.
QString text(const char *key)
{
    return Translator::instance().translate(QString::fromLatin1(key));
}

// The PNG signature followed by filler, 8 + 307,200 = 307,208 bytes: under the 1 MiB limit and
// enough for the form to accept it as a PNG, although no picture could be decoded from it. The
// length 8 is passed along because the signature is binary data, not text.
const QByteArray kPng = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(300 * 1024, 'p');

// The defaults make up a form that passes every check except the logo, so a test states just what
// it changes. Tests name members in designated initializers, which C++ requires in declaration
// order: moving a member here can break those calls.
struct Form
{
    // Must match a categoryName that init() has the directory answer with. "Games" is the entry
    // with id 2, the id the submit tests expect to be sent and kept.
    QString category = u"Games"_s;
    QString url = u"https://dapp.example"_s;
    // The ampersand matters: the submit carries its values in the query string, where an unescaped
    // "&" would end the name at "Swap " and start another parameter.
    QString name = u"Swap & Go"_s;
    QString enName = u"Swap and Go"_s;
    QString desc = u"交换 tokens"_s;
    QString enDesc = u"Swap tokens"_s;
    QString email = u"owner@dapp.example"_s;
};

}

// One application and at most one real store serve all the tests, so state outlives a test: init()
// has to undo what a test changed in the directory's answers, the category cache, the toasts, the
// open pages and the store's settings. A test that changes anything else must put it back itself.
class tst_ApplyAdmission : public QObject
{
    Q_OBJECT

    RoutedFixture f;
    S3rverProcess m_store;
    // Lives as long as the test object, so a picked file is still on disk while its upload reads
    // it, even after the helper that wrote it has returned.
    QTemporaryDir m_files;
    // Set once the store's process has started; without Node it stays false, and init() then
    // leaves the storage settings alone.
    bool m_storeUp = false;

    // Opens the page by its route and waits up to five seconds for categories, because a category
    // picked by name needs the loaded list to find its id. Gives null when the page did not open,
    // so callers check the pointer first. An empty list is just a warning here, and the form is
    // still returned.
    ApplyAdmissionController *openForm()
    {
        if (!f.openForResult(u"/applyAdmission"_s))
            return nullptr;
        auto *form = f.top<ApplyAdmissionController>();
        // The categories come from the directory, or from the cache at once.
        if (form && !QTest::qWaitFor([form] { return !form->categoryList().isEmpty(); }, 5'000))
            qWarning("the form has no categories");
        return form;
    }

    // Enters the values through the form's own setters, as the page would. Call it after
    // openForm(), when the categories are there to be matched.
    static void fill(ApplyAdmissionController *form, const Form &values)
    {
        // An empty category means "leave it unchosen"; passing the empty text on would count as a
        // selection by name and not as an untouched field.
        if (!values.category.isEmpty())
            form->updateCategoryTypeSelected(values.category);
        form->setUrl(values.url);
        form->setName(values.name);
        form->setEnName(values.enName);
        form->setDesc(values.desc);
        form->setEnDesc(values.enDesc);
        form->setEmail(values.email);
    }

    // Writes the bytes under the run's folder and gives the full path, or an empty string when
    // opening or writing failed. A file of the same name is replaced, and the file is closed on
    // return, before the form gets to read it.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(m_files.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return file.fileName();
    }

    // Picks the logo and waits until the store has it; its public address.
    QString uploadLogo(ApplyAdmissionController *form)
    {
        form->handleAssets(writeFile(u"logo.png"_s, kPng));
        // Waits for either outcome: an address, or the upload being over without one. Without the
        // second condition a refused upload would hold the test for the full 30 seconds.
        if (!QTest::qWaitFor([form] { return !form->logoUrl().isEmpty() || !form->uploadInFlight(); }, 30'000))
            return {};
        // Empty after a failure or a timeout, which callers test for; uploadRefusedByTheStore()
        // expects exactly that.
        return form->logoUrl();
    }

    // Replaces the objectStorage section and keeps the rest of the deployment's settings. The
    // shared client is reset after the new settings are in, so that the next client is made from
    // them; call this before opening the form.
    static void useStore(const QString &endpoint)
    {
        QJsonObject config = DeployConfig::json();
        config.insert(u"objectStorage"_s, QJsonObject{{u"endpoint"_s, endpoint},
                                                      {u"accessKey"_s, u"AKIA0000000000000000"_s},
                                                      {u"secretKey"_s, u"secret"_s}});
        DeployConfig::setJson(config);
        ObjectStorageClient::resetShared();
    }

    void needStore()
    {
        if (!m_storeUp)
            QSKIP(S3rverProcess::noNodeMessage());
        m_store.install();
    }

private slots:
    // A failure here keeps the tests from running at all. A missing Node is not such a failure:
    // the store is then not started, while a store that has Node and does not start does fail the
    // run.
    void initTestCase()
    {
        QString error;
        QVERIFY2(f.start(&error), qPrintable(error));
        if (S3rverProcess::hasNode()) {
            QVERIFY2(m_store.start(&error), qPrintable(error));
            m_storeUp = true;
        }
    }

    // Runs before each data row too, not just before each test function, so rows do not inherit
    // one another's faults, toasts or open forms.
    void init()
    {
        f.chain.clearFaults();
        // Given again each time because categoryFetchFailures() replaces this answer. The ids 1 to
        // 3 and their order are what the category tests compare with.
        f.chain.admin(u"/admin/answers"_s, {{"endpoint", "/api/v1/dappCategory/list"},
                                            {"answer", Json::array({{{"id", 1}, {"categoryName", "DeFi"}},
                                                                    {{"id", 2}, {"categoryName", "Games"}},
                                                                    {{"id", 3}, {"categoryName", "Tools"}}})}});
        // With the cache emptied, the next form has to ask the directory; otherwise it would show
        // the categories an earlier test had fetched.
        GlobalLists::setCategoryList({});
        f.notifier.toasts.clear();
        // Closes whatever pages the last test left open, down to the empty route. That is why the
        // tests that leave the form expect "" as the route afterwards.
        f.navigator().backUntil([](const QString &route) { return route.isEmpty(); });
        RoutedFixture::settle();
        // Undoes a test that pointed the deployment at the silent store, used a wrong secret or
        // removed the storage section.
        if (m_storeUp)
            m_store.install();
    }

    // Each row breaks one field of a valid form; the first failed check
    // names itself in a toast and nothing is sent.
    void commitChecks_data()
    {
        // The name of one Form member. "category" clears the category whatever the value column
        // holds, and an empty name leaves the valid form as it is.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("toast");   // the key

        QTest::newRow("no category") << "category" << "" << "select_category_application";
        QTest::newRow("no address") << "url" << "" << "input_application_url";
        QTest::newRow("blank address") << "url" << "   " << "input_application_url";
        QTest::newRow("address of another scheme") << "url" << "ftp://dapp.example" << "application_url_valid";
        // The scheme is matched by case: the same address in small letters would pass.
        QTest::newRow("capital HTTP") << "url" << "HTTPS://DAPP.EXAMPLE" << "application_url_valid";
        QTest::newRow("http and no address after it") << "url" << "httpfoo" << "application_url_valid";
        QTest::newRow("scheme without host") << "url" << "https://" << "application_url_valid";
        QTest::newRow("tov and nothing after") << "url" << "tov" << "application_url_valid";
        // A row that expects select_logo is a row whose value passed: the logo is the last check
        // and is missing in all rows, so reaching its toast proves that the earlier checks let the
        // form through.
        QTest::newRow("blanks around the address pass") << "url" << "  https://dapp.example  " << "select_logo";
        QTest::newRow("app link passes") << "url" << "tov://app/swap" << "select_logo";
        QTest::newRow("no name") << "name" << " \t " << "input_application_name";
        QTest::newRow("no English name") << "enName" << "" << "input_application_name_en";
        QTest::newRow("no introduction") << "desc" << "  " << "input_application_introduction";
        QTest::newRow("no English introduction") << "enDesc" << "\n" << "input_application_introduction_en";
        QTest::newRow("no e-mail") << "email" << " " << "str_email_input";
        QTest::newRow("e-mail without at sign") << "email" << "owner.dapp.example" << "str_email_invalid";
        QTest::newRow("e-mail without domain") << "email" << "owner@dapp" << "str_email_invalid";
        QTest::newRow("e-mail with a blank inside") << "email" << "own er@dapp.example" << "str_email_invalid";
        QTest::newRow("blanks around the e-mail pass") << "email" << " owner@dapp.example " << "select_logo";
        QTest::newRow("everything but the logo") << "" << "" << "select_logo";
    }

    void commitChecks()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, toast);

        auto *form = openForm();
        QVERIFY(form);
        Form values;
        if (field == u"category")
            values.category.clear();
        else if (!field.isEmpty())
            *QHash<QString, QString *>{{u"url"_s, &values.url},       {u"name"_s, &values.name},
                                       {u"enName"_s, &values.enName}, {u"desc"_s, &values.desc},
                                       {u"enDesc"_s, &values.enDesc}, {u"email"_s, &values.email}}
                 .value(field) = value;
        fill(form, values);
        // Cleared after the form has opened and before commit(), so the search below sees what the
        // commit sends and not the requests of opening or of earlier rows.
        f.chain.clearRequests();
        form->commit();
        // Compared with no waiting, so the checks must answer within commit() itself. The list of
        // exactly one toast also proves that the checks stop at the first failure.
        QCOMPARE(f.notifier.toasts, QStringList{text(qPrintable(toast))});
        QCOMPARE(f.navigator().current(), u"/applyAdmission"_s);
        QCOMPARE(form->name(), values.name);   // nothing was cleared
        QVERIFY(AnswerWatch::waitForQuiet());   // whatever went out has reached the chain
        for (const Json &request : f.chain.requests())
            QVERIFY(request.dump().find("/api/v1/dapp/submit") == std::string::npos);
    }

    // The setters cut what is too long instead of refusing it: 150 and 101 characters both end at
    // 100, and 1200 ends at 1000. The last value, exactly 1000 long, shows that the limit itself
    // is allowed.
    void textLimits()
    {
        auto *form = openForm();
        QVERIFY(form);
        form->setName(QString(150, u'n'));
        form->setEnName(QString(101, u'e'));
        form->setDesc(QString(1200, u'd'));
        form->setEnDesc(QString(1000, u'x'));
        QCOMPARE(form->name().size(), qsizetype(100));
        QCOMPARE(form->enName().size(), qsizetype(100));
        QCOMPARE(form->desc().size(), qsizetype(1000));
        QCOMPARE(form->enDesc().size(), qsizetype(1000));
    }

    // The categories are fetched once a run, unless the answer was empty or
    // the fetch failed; two of one name give the first one's id.
    void categoryCache()
    {
        auto *form = openForm();
        QVERIFY(form);
        QCOMPARE(form->categoryNames(), (QStringList{u"DeFi"_s, u"Games"_s, u"Tools"_s}));
        QVERIFY(!form->categoryChosen());
        // With nothing chosen the name is the prompt text, so categoryChosen() and not an empty
        // name tells whether there is a choice.
        QCOMPARE(form->selectedCategoryName(), StringRes::select_category_application());
        QCOMPARE(GlobalLists::categoryList().size(), qsizetype(3));

        f.navigator().back();
        RoutedFixture::settle();
        // Has to come after the first form is closed and before the second opens: the empty
        // request list below then proves that the second form took its three categories from the
        // cache.
        f.chain.clearRequests();
        form = openForm();
        QVERIFY(form);
        QCOMPARE(form->categoryNames().size(), qsizetype(3));
        QVERIFY(AnswerWatch::waitForQuiet());   // whatever went out has reached the chain
        QVERIFY(f.chain.requests().empty());

        // "Games" stays chosen when a name no entry has comes along.
        form->updateCategoryTypeSelected(u"Games"_s);
        QCOMPARE(form->selectedCategoryId(), qint64(2));
        form->updateCategoryTypeSelected(u"Unknown"_s);
        QCOMPARE(form->selectedCategoryName(), u"Unknown"_s);
        // The name shown and the id kept can part: an unknown name replaces the text but leaves
        // the id 2 of the last match.
        QCOMPARE(form->selectedCategoryId(), qint64(2));
    }

    void categoryFetchFailures_data()
    {
        QTest::addColumn<QString>("fault");   // empty: an empty list
        QTest::newRow("empty answer") << "";
        QTest::newRow("service down") << "http500";
    }

    void categoryFetchFailures()
    {
        QFETCH(QString, fault);
        if (fault.isEmpty())
            f.chain.admin(u"/admin/answers"_s, {{"endpoint", "/api/v1/dappCategory/list"}, {"answer", Json::array()}});
        else
            f.chain.fault(u"/api/v1/dappCategory/list"_s, fault, {{"times", 1}});
        // Opened directly and not through openForm(), which would wait its five seconds for
        // categories that do not come here.
        QVERIFY(f.openForResult(u"/applyAdmission"_s));
        auto *form = f.top<ApplyAdmissionController>();
        QVERIFY(form);
        QTRY_VERIFY(!f.loadingView.isBusy());
        QVERIFY(form->categoryNames().isEmpty());
        // An empty result must not be kept as if it were the answer; this is what makes the next
        // opening fetch again.
        QVERIFY(GlobalLists::categoryList().isEmpty());
        QVERIFY(f.notifier.toasts.isEmpty());   // the service client's toast is the only word

        // The next opening asks again.
        f.chain.admin(u"/admin/answers"_s, {{"endpoint", "/api/v1/dappCategory/list"},
                                            {"answer", Json::array({{{"id", 5}, {"categoryName", "Same"}},
                                                                    {{"id", 6}, {"categoryName", "Same"}}})}});
        f.navigator().back();
        RoutedFixture::settle();
        form = openForm();
        QVERIFY(form);
        // Entries of one name are both listed, not merged, so the name alone cannot tell them
        // apart when one is picked.
        QCOMPARE(form->categoryNames(), (QStringList{u"Same"_s, u"Same"_s}));
        form->updateCategoryTypeSelected(u"Same"_s);
        QCOMPARE(form->selectedCategoryId(), qint64(5));
    }

    // The accepted application carries the trimmed texts and the logo's
    // public address; the form empties and the confirmation page opens.
    void submitReachesTheDirectory()
    {
        needStore();
        auto *form = openForm();
        QVERIFY(form);
        // Blanks surround the address and the name and trail the e-mail, to be trimmed on the way
        // out. The address has its own "?" and "=", which must arrive as part of dappUrl and not
        // as further parameters. The other members keep their defaults.
        fill(form, {.url = u" https://dapp.example/app?x=1 "_s, .name = u" Swap & Go "_s, .email = u"owner@dapp.example "_s});
        const QString logoUrl = uploadLogo(form);
        QVERIFY(!logoUrl.isEmpty());
        f.notifier.toasts.clear();
        form->commit();
        QTRY_COMPARE(f.navigator().current(), u"/applyReview"_s);
        QTRY_VERIFY(!f.busy.isBusy());

        const Json submissions = f.chain.adminGet(u"/admin/submissions"_s);
        QVERIFY(!submissions.empty());
        // The newest entry is this test's own; the directory may still hold submissions from
        // earlier tests.
        const Json query = submissions.back()["query"];
        const QList<std::pair<const char *, std::string>> expected{
            {"categoryId", "2"},        {"name", "Swap & Go"},
            {"descText", "交换 tokens"}, {"enDescText", "Swap tokens"},
            {"dappUrl", "https://dapp.example/app?x=1"}, {"iconUrl", logoUrl.toStdString()},
            {"enName", "Swap and Go"},  {"email", "owner@dapp.example"}};
        // Equal sizes, together with the loop below, mean that the eight parameters are there and
        // no others.
        QCOMPARE(query.size(), std::size_t(expected.size()));
        for (const auto &[name, value] : expected)
            QCOMPARE(query.value(name, std::string("(absent)")), value);
        const std::string target = submissions.back()["target"].get<std::string>();
        // The lookups by name above say nothing of order, so the raw target is checked for
        // categoryId first and name second.
        QVERIFY2(target.rfind("/api/v1/dapp/submit?categoryId=2&name=", 0) == 0, target.c_str());
        // Everything travels in the query; the body is an empty JSON object.
        QCOMPARE(submissions.back()["body"].get<std::string>(), std::string("{}"));

        // Back on the form: empty, the placeholder category, no logo.
        f.navigator().back();
        // The form stayed open beneath the confirmation page, so the pointer is still the same
        // form and its emptied fields can be read.
        QCOMPARE(f.navigator().current(), u"/applyAdmission"_s);
        QCOMPARE(form->selectedCategoryName(), StringRes::select_category_application());
        // Zero stands for no category, in step with the prompt text shown as the name.
        QCOMPARE(form->selectedCategoryId(), qint64(0));
        QVERIFY(form->name().isEmpty() && form->url().isEmpty() && form->email().isEmpty());
        QVERIFY(form->desc().isEmpty() && form->enDesc().isEmpty() && form->enName().isEmpty());
        QVERIFY(form->logoUrl().isEmpty());
        QVERIFY(!form->showLogo());
    }

    // The service client says why (its own tests show its toasts); the
    // form stays as it was.
    void refusedSubmitKeepsTheForm_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("refused") << "refuse";
        QTest::newRow("service down") << "http500";
    }

    void refusedSubmitKeepsTheForm()
    {
        QFETCH(QString, fault);
        needStore();
        auto *form = openForm();
        QVERIFY(form);
        fill(form, {});
        const QString logoUrl = uploadLogo(form);
        QVERIFY(!logoUrl.isEmpty());
        f.chain.fault(u"/api/v1/dapp/submit"_s, fault, {{"message", "name taken"}});
        // Cleared after the upload, so that the empty list below speaks of the commit alone.
        f.notifier.toasts.clear();
        form->commit();
        QTRY_VERIFY(!f.busy.isBusy());
        QVERIFY(f.notifier.toasts.isEmpty());
        QCOMPARE(f.navigator().current(), u"/applyAdmission"_s);
        QCOMPARE(form->name(), Form{}.name);
        QCOMPARE(form->email(), Form{}.email);
        QCOMPARE(form->selectedCategoryId(), qint64(2));
        // The uploaded logo survives the refusal, so the user can commit again without picking it
        // anew.
        QCOMPARE(form->logoUrl(), logoUrl);
    }

    // Progress rises to 1, the overlay holds the form until the store has
    // answered, and the address names the stored object.
    void logoUploads()
    {
        needStore();
        auto *form = openForm();
        QVERIFY(form);
        QVERIFY(form->uploadAvailable());
        QList<double> progress{form->uploadProgress()};
        connect(form, &ApplyAdmissionController::uploadProgressChanged, form, [form, &progress] {
            // The signal may come again with an unchanged value; dropping repeats makes the size
            // check below count real steps from 0 to 1.
            if (progress.isEmpty() || progress.last() != form->uploadProgress())
                progress << form->uploadProgress();
        });
        const QString logoUrl = uploadLogo(form);
        QVERIFY(!logoUrl.isEmpty());
        QVERIFY(progress.size() >= 2);
        QCOMPARE(progress.first(), 0.0);
        // Progress may stand still but must not fall back.
        QVERIFY(std::is_sorted(progress.cbegin(), progress.cend()));
        QCOMPARE(progress.last(), 1.0);
        QVERIFY(form->showLogo());
        QVERIFY(!form->isUploading());
        QVERIFY(!f.busy.isBusy());
        QVERIFY(f.notifier.toasts.isEmpty());
        const QString name = logoUrl.section(u'/', -1);
        QCOMPARE(logoUrl, m_store.endpoint() + u"/drav-app-pro/"_s + name);
        // The object gets a name of its own, 36 characters and ".png", 40 in all, and not the
        // picked file's "logo.png". Two uploads of one file therefore need not overwrite each
        // other.
        QVERIFY2(name.endsWith(u".png"_s) && name.size() == 36 + 4, qPrintable(name));
        QVERIFY(m_store.storedObjects().contains(name));

        // A second pick while a logo is set is ignored; removing it asks
        // nothing and leaves the object where it is.
        QSignalSpy asked(form, &ApplyAdmissionController::confirmCancelRequested);
        form->handleAssets(writeFile(u"other.png"_s, kPng));
        QVERIFY(!form->uploadInFlight());
        form->cancelUploadFile(u"remove"_s);
        // There is nothing left to interrupt once the upload is done, so the removal takes effect
        // at once, with no question.
        QCOMPARE(asked.count(), qsizetype(0));
        QVERIFY(form->logoUrl().isEmpty());
        QVERIFY(!form->showLogo());
        QVERIFY(m_store.storedObjects().contains(name));
    }

    // The preview reads the picked file whatever its name holds: "#", "%"
    // and blanks stay part of the path.
    void logoPreviewOfAnyName()
    {
        needStore();
        auto *form = openForm();
        QVERIFY(form);
        const QString path = writeFile(u"logo #1 100%.png"_s, kPng);
        form->handleAssets(path);
        QTRY_VERIFY_WITH_TIMEOUT(!form->logoUrl().isEmpty() || !form->uploadInFlight(), 30'000);
        QCOMPARE(form->logoPath(), path);
        QVERIFY(form->logoPreview().isLocalFile());
        // The round trip through the URL is the point: read as plain URL text, "#" would start a
        // fragment and cut the path short, and "%" would start an escape.
        QCOMPARE(form->logoPreview().toLocalFile(), path);
    }

    void uploadRefusedByTheStore()
    {
        needStore();
        // Must follow needStore(), which installs the right secret and would undo this one. The
        // store then refuses the upload, and init() restores the secret for the next test.
        m_store.install(u"NOT-THE-SECRET"_s);
        auto *form = openForm();
        QVERIFY(form);
        // The store keeps objects from earlier tests, so the listing is compared with its earlier
        // state and not with an empty one.
        const QStringList before = m_store.storedObjects();
        QVERIFY(uploadLogo(form).isEmpty());
        QCOMPARE(f.notifier.toasts, QStringList{StringRes::upload_fail()});
        QVERIFY(!form->showLogo());
        QVERIFY(!form->isUploading());
        QVERIFY(!f.busy.isBusy());
        QCOMPARE(m_store.storedObjects(), before);
    }

    // A cancel while bytes are going asks first. "Cancel" in the dialog lets
    // the upload finish; confirming closes the connection, and for a leave
    // closes the form too; nothing is stored then.
    void cancelAsksFirst_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("routeAfter");
        QTest::newRow("remove, kept going") << "remove" << false << "/applyAdmission";
        QTest::newRow("remove, confirmed") << "remove" << true << "/applyAdmission";
        QTest::newRow("leave, confirmed") << "leave" << true << "";
    }

    void cancelAsksFirst()
    {
        QFETCH(QString, kind);
        QFETCH(bool, confirm);
        QFETCH(QString, routeAfter);
        needStore();
        auto *form = openForm();
        QVERIFY(form);
        QSignalSpy asked(form, &ApplyAdmissionController::confirmCancelRequested);
        QSignalSpy ended(form, &ApplyAdmissionController::uploadEnded);
        const QStringList before = m_store.storedObjects();

        form->handleAssets(writeFile(u"logo.png"_s, kPng));
        QVERIFY(form->uploadInFlight());
        // No event loop runs between the pick and this call, so the upload counts as in flight
        // from the moment handleAssets() returns, and a cancel this early must ask as well.
        form->cancelUploadFile(kind);   // no byte has gone yet
        QCOMPARE(asked.count(), qsizetype(1));
        // The signal hands the kind back, for the page to pass on to confirmCancelUpload() when
        // the user agrees; the form does nothing until then.
        QCOMPARE(asked.first().first().toString(), kind);
        QVERIFY(form->uploadInFlight());
        QVERIFY(f.notifier.toasts.isEmpty());

        if (!confirm) {
            QTRY_VERIFY_WITH_TIMEOUT(!form->logoUrl().isEmpty(), 30'000);
            QCOMPARE(ended.count(), qsizetype(1));   // the page closes its dialog
            QCOMPARE(m_store.storedObjects().size(), before.size() + 1);
            return;
        }
        form->confirmCancelUpload(kind);
        QCOMPARE(f.notifier.toasts, QStringList{StringRes::upload_cancel()});
        QCOMPARE(f.navigator().current(), routeAfter);
        // After a confirmed "leave" the form has been closed, so its pointer must not be used; its
        // state is read for "remove" alone.
        if (kind == u"remove") {
            QVERIFY(!form->uploadInFlight());
            QVERIFY(!form->showLogo());
            QVERIFY(form->logoUrl().isEmpty());
        }
        QVERIFY(AnswerWatch::waitForQuiet());   // the upload's connection has ended
        QCOMPARE(f.notifier.toasts.size(), qsizetype(1));   // and added nothing
        QVERIFY(!f.busy.isBusy());
        QCOMPARE(m_store.storedObjects(), before);
    }

    // After the last byte the form stays usable: no window-wide overlay,
    // and removing or leaving still asks and then closes the connection.
    void waitForTheStoreCanBeCancelled_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("routeAfter");
        QTest::newRow("remove") << "remove" << "/applyAdmission";
        QTest::newRow("leave") << "leave" << "";
    }

    void waitForTheStoreCanBeCancelled()
    {
        QFETCH(QString, kind);
        QFETCH(QString, routeAfter);
        // Takes connections and gives no answer, so the upload stays in the wait after its last
        // byte for as long as the test needs. It needs no Node, so this test does not depend on
        // the real store.
        ScriptedStore store(ScriptedStore::Answer::Silent);
        useStore(store.endpoint());
        auto *form = openForm();
        QVERIFY(form);
        QSignalSpy asked(form, &ApplyAdmissionController::confirmCancelRequested);
        form->handleAssets(writeFile(u"logo.png"_s, kPng));
        QTRY_COMPARE_WITH_TIMEOUT(form->uploadProgress(), 1.0, 30'000);
        QVERIFY(form->uploadInFlight());
        // Two states to keep apart: isUploading() ends with the last byte, while uploadInFlight()
        // lasts until the store has answered or the upload is given up.
        QVERIFY(!form->isUploading());
        QVERIFY(!f.busy.isBusy());

        form->cancelUploadFile(kind);
        QCOMPARE(asked.count(), qsizetype(1));
        QVERIFY(form->uploadInFlight());
        form->confirmCancelUpload(kind);
        QCOMPARE(f.notifier.toasts, QStringList{StringRes::upload_cancel()});
        QCOMPARE(f.navigator().current(), routeAfter);
        // Waited for, because the store learns of the closed connection through the event loop,
        // after confirmCancelUpload() has returned.
        QTRY_VERIFY(store.clientClosed());
        if (kind == u"remove") {
            QVERIFY(!form->uploadInFlight());
            QVERIFY(!form->showLogo());
        }
    }

    // A store that never answers ends the upload a minute after the last
    // byte, as a failure.
    void waitForTheStoreHasADeadline()
    {
        ScriptedStore store(ScriptedStore::Answer::Silent);
        useStore(store.endpoint());
        auto *form = openForm();
        QVERIFY(form);
        form->handleAssets(writeFile(u"logo.png"_s, kPng));
        QTRY_COMPARE_WITH_TIMEOUT(form->uploadProgress(), 1.0, 30'000);
        // The fixture's clock is moved by hand, so the minute passes at once: at 59,000 ms the
        // upload must still be waiting, and the further 1,000 ms reach the limit of 60,000.
        f.clock.advance(59'000);
        QVERIFY(form->uploadInFlight());
        f.clock.advance(1'000);
        QTRY_VERIFY(!form->uploadInFlight());
        QCOMPARE(f.notifier.toasts, QStringList{StringRes::upload_fail()});
        QVERIFY(!form->showLogo());
        QVERIFY(form->logoUrl().isEmpty());
        QTRY_VERIFY(store.clientClosed());
    }

    void badLogoFiles_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("toast");
        // The type is judged by the file's content, so a .png name does not help plain text.
        QTest::newRow("text named .png") << "fake.png" << QByteArray("just text") << "logo_type_unsupported";
        // 307,208 + 1,048,576 = 1,355,784 bytes, over the limit of 1,048,576. The signature is
        // right, so the size alone is what gets it refused.
        QTest::newRow("over 1 MiB") << "big.png" << kPng + QByteArray(1024 * 1024, 'x') << "logo_too_large";
        QTest::newRow("missing file") << "" << QByteArray() << "logo_unreadable";
    }

    void badLogoFiles()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, toast);
        needStore();
        auto *form = openForm();
        QVERIFY(form);
        // An empty name in the row stands for a path at which no file was written.
        const QString path = fileName.isEmpty() ? m_files.filePath(u"missing.png"_s) : writeFile(fileName, bytes);
        form->handleAssets(path);
        // The file is judged within handleAssets(), before any upload starts, hence no waiting
        // here.
        QCOMPARE(f.notifier.toasts, QStringList{text(qPrintable(toast))});
        QVERIFY(!form->uploadInFlight());
        QVERIFY(!form->showLogo());
        // A refused file leaves no path behind, so the form is as if nothing had been picked.
        QVERIFY(form->logoPath().isEmpty());
    }

    // Without an object store in the deployment the form still opens; the
    // logo tile says uploading is unavailable.
    void withoutObjectStorage()
    {
        QJsonObject config = DeployConfig::json();
        config.remove(u"objectStorage"_s);
        DeployConfig::setJson(config);
        // Drops the client made from the earlier settings; the form would otherwise still find a
        // store to upload to.
        ObjectStorageClient::resetShared();
        auto *form = openForm();
        QVERIFY(form);
        QVERIFY(!form->uploadAvailable());
        QSignalSpy picker(form, &ApplyAdmissionController::pickLogoRequested);
        form->onTapPhotoAlbum();
        // The tap is answered with a toast instead of the file picker, so the user does not choose
        // a file that could not be sent.
        QCOMPARE(picker.count(), qsizetype(0));
        QCOMPARE(f.notifier.toasts, QStringList{text("logo_upload_unavailable")});
        QVERIFY(!ObjectStorageClient::shared());
    }
};

QTEST_MAIN(tst_ApplyAdmission)
#include "tst_apply_admission.moc"
