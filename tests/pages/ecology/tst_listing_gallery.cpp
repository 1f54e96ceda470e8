// The listing application at the window's opening size: the empty form
// and the confirmation page in both themes and every language, and the
// form with its logo on the way and stored. Photographed and checked: no
// text or picture leaves the window, overlaps another or is cut.

#include "pages/ecology/apply_admission_controller.h"
#include "pages/page_fixture.h"
#include "storage/object_storage_client.h"
#include "storage/object_upload.h"
#include "pages/page_gallery.h"
#include "support/s3rver_process.h"

#include <QImage>
#include <QPainter>
#include <QTcpServer>

using namespace Qt::StringLiterals;

// Runs a function when a signal named by its text arrives.
class LambdaSlot : public QObject
{
    Q_OBJECT

public:
    // The parent owns the object, so the function and what it captured go when the parent does.
    LambdaSlot(QObject *parent, std::function<void()> run)
        : QObject(parent)
        , m_run(std::move(run))
    {
    }

public slots:
    // Takes no arguments, so a signal with or without parameters can be connected to it by text.
    void run() { m_run(); }

private:
    std::function<void()> m_run;
};

// Each row names a shot, a theme, a language and a store. pages() sets up the last three, which
// are process-wide and outlast a row, and then hands the shot to the gallery. The upload shots
// carry closures that fill in the form through its controller, and the store decides how far the
// logo gets: the silent one holds the upload open, s3rver completes it. The two themes give 13
// rows each: two pages in five languages and three states of the logo.
class tst_ListingGallery : public QObject
{
    Q_OBJECT

    PageFixture m_app;
    // Members are destroyed in reverse order of declaration, so this one has to stay below m_app.
    Gallery m_gallery;   // its window goes before the fixture's engine
    S3rverProcess m_store;
    QTcpServer m_silentStore;   // takes connections and never answers
    QTemporaryDir m_files;
    QString m_logo;

    // Null when there is no top page or when its controller is of another type, so callers check
    // it before filling in the form.
    ApplyAdmissionController *form()
    {
        QObject *page = m_app.navigator().topPage();
        return page ? qobject_cast<ApplyAdmissionController *>(page->property("controller").value<QObject *>())
                    : nullptr;
    }

    // Leaves the form complete with the logo's upload just begun; the closures go on from that
    // state.
    void fillForm()
    {
        ApplyAdmissionController *controller = form();
        QVERIFY(controller);
        // The category can be chosen only once the list has arrived, which may be after the page
        // has opened.
        QTRY_VERIFY(!controller->categoryNames().isEmpty());
        controller->updateCategoryTypeSelected(u"Games"_s);
        controller->setUrl(u"https://swap.example"_s);
        controller->setName(u"Swap & Go"_s);
        controller->setEnName(u"Swap and Go"_s);
        controller->setDesc(u"Swap tokens of every instance in one place."_s);
        controller->setEnDesc(u"Swap tokens of every instance in one place."_s);
        controller->setEmail(u"owner@swap.example"_s);
        controller->handleAssets(m_logo);
        // Checked with no wait in between, so that even a quick store is still caught with the
        // upload on its way.
        QVERIFY(controller->uploadInFlight());
    }

    // The logo tile is the last thing on the form: the form stays scrolled to
    // its end at each size the gallery photographs.
    void scrollToLogo()
    {
        auto *page = qobject_cast<QQuickItem *>(m_app.navigator().topPage());
        QVERIFY(page);
        auto *flick = page->findChild<QQuickItem *>(u"form"_s);
        QVERIFY(flick);
        // The end is the content's height less the visible height: 900 in a view of 600 scrolls to
        // 300. Content shorter than the view would give a negative offset, so it is held at 0.
        const auto toEnd = [flick] {
            const qreal bottom = flick->property("contentHeight").toReal() - flick->height();
            flick->setProperty("contentY", qMax<qreal>(0, bottom));
        };
        // The item is also the context object, so the connection ends with it and the captured
        // pointer is not used afterwards.
        connect(flick, &QQuickItem::heightChanged, flick, toEnd);
        // QQuickItem has no contentHeight, so this signal can be named only by its text, and a
        // text connection needs a real slot, hence LambdaSlot.
        connect(flick, SIGNAL(contentHeightChanged()), new LambdaSlot(flick, toEnd), SLOT(run()));
        Gallery::settle();
        // Scrolls once by hand as well, since neither height need change after the connections are
        // made.
        toEnd();
    }

    // Replaces just the object storage entry and leaves the rest of the deployment's configuration
    // as it was.
    void useStore(const QString &endpoint, const QString &caFile)
    {
        QJsonObject config = DeployConfig::json();
        config.insert(u"objectStorage"_s, QJsonObject{{u"endpoint"_s, endpoint},
                                                      {u"accessKey"_s, u"S3RVER"_s},
                                                      {u"secretKey"_s, u"S3RVER"_s},
                                                      {u"caFile"_s, caFile}});
        DeployConfig::setJson(config);
        // Comes after the new configuration is set, so that a client made from the old one does
        // not stay in use.
        ObjectStorageClient::resetShared();
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        GlobalDataSp::putIsNetSelected();   // no network prompt over the pages
        m_app.useQmlPages();
        m_gallery.show(m_app.engine());

        // A logo of the recommended size.
        QImage logo(128, 128, QImage::Format_ARGB32);
        // A new QImage has undefined pixels; the fill also leaves the corners outside the rounded
        // square transparent.
        logo.fill(Qt::transparent);
        QPainter painter(&logo);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(0x0C, 0x71, 0xF8));
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRectF(0, 0, 128, 128), 28, 28);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(64, 64), 30, 30);
        // Painting must be over before the image is saved; the painter itself lives until the end
        // of the function.
        painter.end();
        m_logo = m_files.filePath(u"logo.png"_s);
        QVERIFY(logo.save(m_logo));

        // Without a port given the system picks a free one, which pages() reads back for the
        // endpoint.
        QVERIFY(m_silentStore.listen(QHostAddress::LocalHost));
        // Without Node the store is not started, and only the rows that need it are skipped in
        // pages().
        if (S3rverProcess::hasNode())
            QVERIFY2(m_store.start(&error), qPrintable(error));
    }

    void cleanupTestCase()
    {
        Themes::instance()->install(Themes::light());
        Translator::instance().applyLanguage(1);
    }

    void pages_data()
    {
        // These columns come first, so each row streams shot, theme and language before the store.
        PageGallery::addColumns();
        QTest::addColumn<QString>("store");   // "", "silent" or "s3rver"
        for (const bool dark : {false, true}) {
            for (int language = 1; language <= 5; ++language) {
                const QString tag = (dark ? u"dark_"_s : u"light_"_s) + Translator::localeForLanguage(language);
                for (const char *page : {"apply_admission", "apply_review"}) {
                    const QString name = QLatin1String(page) + u'_' + tag;
                    // Compared as a string_view because == on two char pointers would compare
                    // addresses, not text.
                    const QString route = page == std::string_view("apply_admission") ? u"/applyAdmission"_s
                                                                                       : u"/applyReview"_s;
                    // The empty store name takes the silent store's branch in pages(), like any
                    // name but "s3rver".
                    QTest::newRow(qPrintable(name))
                        << GalleryShot{.name = name, .route = route, .over = u"/mainHome"_s} << dark << language
                        << QString();
                }
            }
            const QString tag = dark ? u"dark"_s : u"light"_s;
            GalleryShot uploading{.name = u"apply_admission_logo_uploading_"_s + tag, .route = u"/applyAdmission"_s,
                                  .over = u"/mainHome"_s};
            uploading.arrange = [this] {
                fillForm();
                // The network's report of 42 % sent: the silent store never
                // lets the real one come.
                auto *upload = ObjectStorageClient::shared()->findChild<ObjectUpload *>();
                // The upload is looked up as a child of the shared client, so fillForm() must have
                // started it by now.
                QVERIFY(upload);
                // Multiplied before dividing: a total of 1000 reports 420 sent, where 42 / 100 in
                // integers would be 0.
                emit upload->progress(upload->total() * 42 / 100, upload->total());
                QVERIFY(form()->isUploading());
                scrollToLogo();
            };
            QTest::newRow(qPrintable(uploading.name)) << uploading << dark << 1 << u"silent"_s;
            GalleryShot uploaded{.name = u"apply_admission_logo_uploaded_"_s + tag, .route = u"/applyAdmission"_s,
                                 .over = u"/mainHome"_s};
            uploaded.arrange = [this] {
                fillForm();
                QTRY_VERIFY_WITH_TIMEOUT(!form()->logoUrl().isEmpty(), 30'000);
                // A stored logo does not mean the busy view has gone, and it would be in the
                // photograph.
                QTRY_VERIFY(!m_app.busy.isBusy());
                scrollToLogo();
            };
            QTest::newRow(qPrintable(uploaded.name)) << uploaded << dark << 1 << u"s3rver"_s;
            // The logo picker open on a folder of pictures.
            GalleryShot picking{.name = u"apply_admission_logo_picker_"_s + tag, .route = u"/applyAdmission"_s,
                                .over = u"/mainHome"_s};
            picking.arrange = [this] {
                QDir folder(m_files.path());
                QVERIFY(folder.mkpath(u"Pictures"_s));
                // QFile::copy does not overwrite, so the second theme's row finds the first one's
                // copy; that counts as success too.
                QVERIFY(QFile::copy(m_logo, folder.filePath(u"swap-and-go-logo-for-the-listing-128px.png"_s))
                        || folder.exists(u"swap-and-go-logo-for-the-listing-128px.png"_s));
                auto *page = qobject_cast<QQuickItem *>(m_app.navigator().topPage());
                QVERIFY(page);
                QObject *picker = page->findChild<QObject *>(u"logoPicker"_s);
                QVERIFY(picker);
                picker->setProperty("folder", QUrl::fromLocalFile(m_files.path()));
                QVERIFY(QMetaObject::invokeMethod(picker, "open"));
                QTRY_VERIFY(picker->property("opened").toBool());
                // "opened" tells only that the picker is up, not that its folder has been listed.
                QTest::qWait(300);   // the folder read in
            };
            QTest::newRow(qPrintable(picking.name)) << picking << dark << 1 << QString();
        }
    }

    void pages()
    {
        QFETCH(GalleryShot, shot);
        QFETCH(bool, dark);
        QFETCH(int, language);
        QFETCH(QString, store);
        if (store == u"s3rver") {
            // Skips before the store, theme or language is touched.
            if (!S3rverProcess::hasNode())
                QSKIP(S3rverProcess::noNodeMessage());
            m_store.install();
        } else {
            // The endpoint is https, and a server that never answers cannot finish the TLS
            // handshake, so the upload neither completes nor is refused.
            useStore(u"https://127.0.0.1:%1"_s.arg(m_silentStore.serverPort()), QString());
        }
        Themes::instance()->install(dark ? Themes::dark() : Themes::light());
        Translator::instance().applyLanguage(language);
        m_gallery.shoot(m_app.navigator(), shot);
    }
};

QTEST_MAIN(tst_ListingGallery)
#include "tst_listing_gallery.moc"
