#include "pages/page_fixture.h"

#include "app/string_res.h"
#include "pages/scanner/qr_decoder.h"
#include "pages/wallet_transaction/add_address_controller.h"
#include "pages/wallet_transaction/edit_address_controller.h"
#include "state/session.h"
#include "support/gallery.h"
#include "ui/common_utils.h"
#include "ui/toast_util.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QQuickItemGrabResult>
#include <array>

using namespace Qt::StringLiterals;

namespace {
const QString kAddress = u"N1234567890abcdefghijABCDEFGHIJxyz"_s;

// What a QR item shows, read back from its pixels.
std::optional<QString> readQr(QQuickItem *item)
{
    if (!item)
        return std::nullopt;
    QSharedPointer<QQuickItemGrabResult> grab = item->grabToImage(QSize(400, 400));
    if (!grab || !QTest::qWaitFor([&] { return !grab->image().isNull(); }, 3000))
        return std::nullopt;
    // A quiet zone around it, as a camera would see it.
    QImage framed(480, 480, QImage::Format_RGB32);
    framed.fill(Qt::white);
    QPainter(&framed).drawImage(40, 40, grab->image());
    return QrDecoder::decode(framed);
}
}

// The pages of the address book, receive, invitation and the scanner at the
// window's opening size, each over the main page, photographed and checked:
// no text or picture leaves the window, overlaps another or is cut. The QR
// codes on screen are read back, and the poster is saved.
class tst_TransactionPagesGallery : public QObject
{
    Q_OBJECT

    PageFixture m_app;
    Gallery m_gallery;   // its window goes before the fixture's engine
    QTemporaryDir m_profile;

    QQuickItem *topItem() { return qobject_cast<QQuickItem *>(m_app.navigator().topPage()); }

    void shoot(const QString &name, const QString &route, const QVariantMap &arguments = {},
               const std::function<void()> &arrange = {})
    {
        m_gallery.shoot(m_app.navigator(), {.name = name, .route = route, .arguments = arguments,
                                            .over = u"/mainHome"_s, .arrange = arrange});
    }

    // The window as it is now.
    void check(const QString &name) { m_gallery.photograph(name, topItem()); }

    static void tap(QQuickItem *item)
    {
        QVERIFY(item);
        QVERIFY(QMetaObject::invokeMethod(item, "tap"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_app.startWithoutChain());
        // A network was chosen: no prompt covers the pages under test.
        GlobalDataSp::putIsNetSelected();
        m_app.useQmlPages();
        CreateWalletEntity wallet;
        wallet.id = 1;
        wallet.name = u"Savings"_s;
        wallet.walletAddress = kAddress;
        Session::instance()->setWallet(wallet);
        InstanceListEntity instance;
        instance.instanceId = 1;
        instance.symbol = u"TOVC"_s;
        Session::instance()->setInstance(instance);
        m_gallery.show(m_app.engine());
    }

    void addressBook()
    {
        shoot(u"address_book_empty"_s, u"/addressBook"_s, {{u"fromMine"_s, true}});
        DBUtil &db = DBUtil::instance();
        const QList<std::array<QString, 3>> rows = {
                {u"Exchange deposit"_s, u"N0000000000bbbbbbbbbbCCCCCCCCCCddd"_s, u""_s},
                {u"Alice"_s, kAddress, u"Rent and the shared bills, paid on the first day of each month"_s},
                {u"A very long contact name that does not fit on one line of the card at all"_s, kAddress, u"x"_s}};
        for (const auto &row : rows) {
            WalletAddressEntity entry{.name = row[0], .address = row[1], .des = row[2]};
            QVERIFY(db.putOneWalletAddressEntity(entry));
        }
        shoot(u"address_book"_s, u"/addressBook"_s);
        shoot(u"add_address"_s, u"/addAddress"_s, {}, [this] {
            auto *form = m_app.controller<AddAddressController>();
            QVERIFY(form);
            form->addressTfChanged(u"N123"_s);
        });
        const WalletAddressEntity entry = db.findAllWalletAddressEntity()->first();
        shoot(u"edit_address"_s, u"/editAddress"_s,
              {{u"isEdit"_s, true}, {u"walletAddressEntity"_s, QVariant::fromValue(entry)}});
        // The delete question.
        QVERIFY(m_app.controller<EditAddressController>());
        m_app.controller<EditAddressController>()->deleteBtnAction();
        Gallery::settle();
        check(u"edit_address_delete"_s);
        const auto all = db.findAllWalletAddressEntity();
        QVERIFY(all);
        for (const WalletAddressEntity &stored : *all)
            QVERIFY(db.deleteWalletAddressById(stored.id));
    }

    void receive()
    {
        shoot(u"receive"_s, u"/walletReceive"_s, {{u"symbol"_s, u"DRAV"_s}});
        // The page's code holds the receive link of this wallet and instance.
        const std::optional<QString> link = readQr(Gallery::child(topItem(), u"receiveQr"_s));
        QVERIFY(link);
        QCOMPARE(*link, CommonUtils::walletReceiveUrl(kAddress, 1));
        QVERIFY(link->contains(u"from=receive&walletAddress="_s + kAddress + u"&instanceId=1"_s));

        tap(Gallery::child(topItem(), u"shareButton"_s));
        Gallery::settle();
        check(u"receive_poster"_s);
        // The poster's codes hold the bare address.
        QCOMPARE(readQr(Gallery::child(topItem(), u"posterQr"_s)), std::optional<QString>(kAddress));
    }

    // An imported wallet whose address no unlock has proven yet: no code,
    // address, copy or share; the unlock in their place.
    void receiveOfAnImportedWallet()
    {
        CreateWalletEntity wallet = Session::instance()->wallet();
        const CreateWalletEntity shown = wallet;
        wallet.mnemonic = u"the secret as exported"_s;
        Session::instance()->setWallet(wallet);
        shoot(u"receive_unproven"_s, u"/walletReceive"_s);
        const auto shows = [this](const char *name) {
            const QQuickItem *item = Gallery::child(topItem(), QString::fromLatin1(name));
            return item && item->isVisible();
        };
        for (const char *name : {"receiveQr", "address", "copyButton", "shareButton"})
            QVERIFY2(!shows(name), name);
        for (const char *name : {"addressUnproven", "unlockButton"})
            QVERIFY2(shows(name), name);
        Session::instance()->setWallet(shown);
    }

    void posterLandsOnTheDesktop()
    {
        QVERIFY(m_profile.isValid());
        const QDir desktop(m_profile.filePath(u"Desktop"_s));
        QVERIFY(desktop.mkpath(u"."_s));
        qputenv("USERPROFILE", QFile::encodeName(m_profile.path()));
        QSignalSpy toasts(ToastUtil::instance(), &ToastUtil::toastRequested);

        shoot(u"receive_poster_saving"_s, u"/walletReceive"_s, {}, [this] {
            tap(Gallery::child(topItem(), u"shareButton"_s));
            Gallery::settle();
        });
        tap(Gallery::child(topItem(), u"saveButton"_s));
        QTRY_COMPARE(desktop.entryList({u"screenshot_*.png"_s}).size(), 1);
        const QString file = desktop.entryList({u"screenshot_*.png"_s}).first();
        QVERIFY(QRegularExpression(u"^screenshot_\\d{13}\\.png$"_s).match(file).hasMatch());
        const QImage saved(desktop.filePath(file));
        QVERIFY(!saved.isNull());
        // The poster alone: its codes read back as the address.
        QCOMPARE(QrDecoder::decode(saved), std::optional<QString>(kAddress));
        QTRY_VERIFY(!toasts.isEmpty());
        QCOMPARE(toasts.last().first().toString(), StringRes::picture_saved_successfully() + u":\n"_s
                                                           + StringRes::desktop() + u":"_s + file);
        // No temporary file is left beside it.
        QCOMPARE(desktop.entryList(QDir::Files).size(), 1);

        // A missing Desktop folder is made, and the picture lands there.
        const QDir fresh(m_profile.filePath(u"fresh"_s));
        qputenv("USERPROFILE", QFile::encodeName(fresh.path()));
        toasts.clear();
        tap(Gallery::child(topItem(), u"saveButton"_s));
        QTRY_VERIFY(!toasts.isEmpty());
        QVERIFY(toasts.last().first().toString().startsWith(StringRes::picture_saved_successfully() + u":\n"_s
                                                            + StringRes::desktop() + u":screenshot_"_s));
        QTRY_COMPARE(QDir(fresh.filePath(u"Desktop"_s)).entryList({u"screenshot_*.png"_s}).size(), 1);

        // No folder can be made (files stand in their places): told, nothing written.
        const QDir blocked(m_profile.filePath(u"blocked"_s));
        QVERIFY(blocked.mkpath(u"."_s));
        for (const QString &name : {u"Desktop"_s, u"Pictures"_s}) {
            QFile file(blocked.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("x") == 1);
        }
        qputenv("USERPROFILE", QFile::encodeName(blocked.path()));
        toasts.clear();
        tap(Gallery::child(topItem(), u"saveButton"_s));
        QTRY_VERIFY(!toasts.isEmpty());
        QCOMPARE(toasts.last().first().toString(), StringRes::image_saving_failed());
        QCOMPARE(blocked.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2);
        qunsetenv("USERPROFILE");
    }

    void shareDownload()
    {
        shoot(u"share_download"_s, u"/shareDownload"_s);
        // The picture shown carries its words, in the language in effect.
        auto *carousel = Gallery::child(topItem(), u"carouselBackground"_s);
        QVERIFY(carousel);
        auto *slide = carousel->property("currentItem").value<QQuickItem *>();
        QVERIFY(slide);
        QCOMPARE(Gallery::child(slide, u"slideTitle"_s)->property("text").toString(), StringRes::welcome_title1());
        QCOMPARE(Gallery::child(slide, u"slideSubtitle"_s)->property("text").toString(),
                 StringRes::welcome_subtitle1());
        const std::optional<QString> link = readQr(Gallery::child(topItem(), u"inviteQr"_s));
        QVERIFY(link);
        QCOMPARE(*link, CommonUtils::inviteShareUrl(kAddress, 1));
    }

    void scanner()
    {
        shoot(u"scanner"_s, u"/scanner"_s);
    }
};

QTEST_MAIN(tst_TransactionPagesGallery)

#include "tst_transaction_pages_gallery.moc"
