#include "pages/page_fixture.h"

#include "app/string_res.h"
#include "pages/scanner/qr_decoder.h"
#include "pages/wallet_transaction/add_address_controller.h"
#include "pages/wallet_transaction/edit_address_controller.h"
#include "state/session.h"
#include "support/page_shot.h"
#include "ui/common_utils.h"
#include "ui/toast_util.h"

#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickView>
#include <array>
#include <functional>

using namespace Qt::StringLiterals;

namespace {
const QString kAddress = u"N1234567890abcdefghijABCDEFGHIJxyz"_s;

QQuickItem *child(QObject *root, const QString &name)
{
    return root ? root->findChild<QQuickItem *>(name) : nullptr;
}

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
// window's opening size (406 x 884), photographed and checked: no text or
// picture leaves the window, overlaps another or is cut.
class tst_TransactionPagesGallery : public QObject
{
    Q_OBJECT

    static constexpr int WindowWidth = 406;
    static constexpr int WindowHeight = 884;

    PageFixture m_app;
    QQuickView *m_view = nullptr;
    QDir m_artifacts{QStringLiteral(CORVID_PAGES_ARTIFACTS)};
    QTemporaryDir m_profile;

    QQuickItem *topItem() { return qobject_cast<QQuickItem *>(m_app.navigator().topPage()); }

    // Photographs the window and checks the item on top.
    void check(const QString &name)
    {
        QTest::qWait(300);
        QCOMPARE(m_view->size(), QSize(WindowWidth, WindowHeight));
        PageShot::take(m_view, topItem(), m_artifacts, name, QSize(WindowWidth, WindowHeight));
    }

    void shoot(const QString &name, const QString &route, const QVariantMap &arguments = {},
               const std::function<void()> &arrange = {})
    {
        QVERIFY(m_app.navigator().replaceAll(u"/mainHome"_s));
        QVERIFY(m_app.navigator().push(route, arguments));
        QTest::qWait(Navigator::TransitionMs * 2);
        if (arrange)
            arrange();
        check(name);
    }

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
        QVERIFY(m_artifacts.mkpath(u"."_s));
        CreateWalletEntity wallet;
        wallet.id = 1;
        wallet.name = u"Savings"_s;
        wallet.walletAddress = kAddress;
        Session::instance()->setWallet(wallet);
        InstanceListEntity instance;
        instance.instanceId = 1;
        instance.symbol = u"TOVC"_s;
        Session::instance()->setInstance(instance);

        m_view = new QQuickView(m_app.engine(), nullptr);
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->setSource(QUrl::fromLocalFile(QStringLiteral(CORVID_SOURCE_DIR "/tests/pages/wallet_create/PagesStage.qml")));
        QCOMPARE(m_view->status(), QQuickView::Ready);
        m_view->resize(WindowWidth, WindowHeight);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view));
    }

    void cleanupTestCase()
    {
        delete m_view;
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
        QTest::qWait(Navigator::TransitionMs * 2);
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
        const std::optional<QString> link = readQr(child(topItem(), u"receiveQr"_s));
        QVERIFY(link);
        QCOMPARE(*link, CommonUtils::walletReceiveUrl(kAddress, 1));
        QVERIFY(link->contains(u"from=receive&walletAddress="_s + kAddress + u"&instanceId=1"_s));

        tap(child(topItem(), u"shareButton"_s));
        QTest::qWait(Navigator::TransitionMs * 2);
        check(u"receive_poster"_s);
        // The poster's codes hold the bare address.
        QCOMPARE(readQr(child(topItem(), u"posterQr"_s)), std::optional<QString>(kAddress));
    }

    void posterLandsOnTheDesktop()
    {
        QVERIFY(m_profile.isValid());
        const QDir desktop(m_profile.filePath(u"Desktop"_s));
        QVERIFY(desktop.mkpath(u"."_s));
        qputenv("USERPROFILE", QFile::encodeName(m_profile.path()));
        QSignalSpy toasts(ToastUtil::instance(), &ToastUtil::toastRequested);

        shoot(u"receive_poster_saving"_s, u"/walletReceive"_s, {}, [this] {
            tap(child(topItem(), u"shareButton"_s));
            QTest::qWait(Navigator::TransitionMs * 2);
        });
        tap(child(topItem(), u"saveButton"_s));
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

        // A Desktop that cannot be written: told, nothing written.
        qputenv("USERPROFILE", QFile::encodeName(m_profile.filePath(u"nowhere"_s)));
        toasts.clear();
        tap(child(topItem(), u"saveButton"_s));
        QTRY_VERIFY(!toasts.isEmpty());
        QCOMPARE(toasts.last().first().toString(), StringRes::image_saving_failed());
        QVERIFY(!QDir(m_profile.filePath(u"nowhere"_s)).exists());
        qunsetenv("USERPROFILE");
    }

    void shareDownload()
    {
        shoot(u"share_download"_s, u"/shareDownload"_s);
        const std::optional<QString> link = readQr(child(topItem(), u"inviteQr"_s));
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
