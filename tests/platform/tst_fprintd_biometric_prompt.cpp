/*
 * Checks FprintdBiometricPrompt against a fingerprint service played by two objects of this
 * process on the session bus. The manager hands out the path of the one device, and the device
 * answers the calls and emits the verification results. Both are exported once in initTestCase and
 * shared by the cases: init puts their state back before each data row, the row then bends it, and
 * only after that is a prompt made and awaited. The device's counters show afterwards whether the
 * reader was stopped and released.
 */
#include "platform/fprintd_biometric_prompt.h"

#include "support/core_fixture.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QTest>
#include <QTimer>

using namespace CoreFixture;

namespace {

const QString kService = QStringLiteral("net.reactivated.Fprint");
const QString kDevicePath = QStringLiteral("/net/reactivated/Fprint/Device/0");

}

// A stand-in fprintd on the private session bus of this test.
class FakeManager : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "net.reactivated.Fprint.Manager")

public:
    // Cleared by a test to make GetDefaultDevice answer with an error, as when no reader is
    // plugged in.
    bool hasDevice = true;

public slots:
    QDBusObjectPath GetDefaultDevice()
    {
        // Once an error reply is sent, Qt D-Bus ignores the slot's return value, so the return
        // below does no harm and the caller sees only the error.
        if (!hasDevice)
            sendErrorReply(QStringLiteral("net.reactivated.Fprint.Error.NoSuchDevice"), QStringLiteral("No devices available"));
        return QDBusObjectPath(kDevicePath);
    }
};

class FakeDevice : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "net.reactivated.Fprint.Device")

public:
    // An empty list makes ListEnrolledFingers answer with the NoEnrolledPrints error instead of an
    // empty reply.
    QStringList fingers{QStringLiteral("right-index-finger")};
    QString verifyResult = QStringLiteral("verify-match");
    bool busy = false;
    bool claimed = false;
    // Counted rather than flagged, so that a second release or stop would show as well.
    int releases = 0;
    int stops = 0;

public slots:
    QStringList ListEnrolledFingers(const QString &)
    {
        if (fingers.isEmpty())
            sendErrorReply(QStringLiteral("net.reactivated.Fprint.Error.NoEnrolledPrints"), QStringLiteral("none"));
        return fingers;
    }
    void Claim(const QString &)
    {
        // A refused claim leaves claimed false, so nothing is held that would need a release.
        if (busy)
            sendErrorReply(QStringLiteral("net.reactivated.Fprint.Error.AlreadyInUse"), QStringLiteral("busy"));
        else
            claimed = true;
    }
    void Release()
    {
        claimed = false;
        ++releases;
    }
    // The call returns at once and the results follow as signals. The first has done set to false,
    // so a prompt that took it for the answer would fail the "match" row.
    void VerifyStart(const QString &)
    {
        // A retry-able status first, then the answer.
        QTimer::singleShot(20, this, [this] { emit VerifyStatus(QStringLiteral("verify-swipe-too-short"), false); });
        // verifyResult is read when the timer fires, not when verification starts.
        QTimer::singleShot(40, this, [this] { emit VerifyStatus(verifyResult, true); });
    }
    void VerifyStop() { ++stops; }

signals:
    void VerifyStatus(const QString &result, bool done);
};

class tst_FprintdBiometricPrompt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY2(bus.isConnected(), "run inside dbus-run-session");
        QVERIFY(bus.registerObject(QStringLiteral("/net/reactivated/Fprint/Manager"), &m_manager,
                                   QDBusConnection::ExportAllSlots));
        // The device exports its signals too; without that flag VerifyStatus would never reach the
        // bus.
        QVERIFY(bus.registerObject(kDevicePath, &m_device,
                                   QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    }

    void init()
    {
        // The name is taken again before each row because the "no fprintd" row gives it up. The
        // objects stay registered on the connection meanwhile.
        QDBusConnection::sessionBus().registerService(kService);
        m_manager.hasDevice = true;
        m_device.fingers = {QStringLiteral("right-index-finger")};
        m_device.verifyResult = QStringLiteral("verify-match");
        m_device.busy = false;
        m_device.releases = 0;
        m_device.stops = 0;
    }

    void availability_data()
    {
        QTest::addColumn<bool>("service");
        QTest::addColumn<bool>("device");
        QTest::addColumn<bool>("enrolled");
        QTest::addColumn<bool>("available");
        QTest::newRow("enrolled finger") << true << true << true << true;
        QTest::newRow("nothing enrolled") << true << true << false << false;
        // Fingers stay enrolled here, so only the missing reader can be the reason for the
        // refusal.
        QTest::newRow("no reader") << true << false << true << false;
        QTest::newRow("no fprintd") << false << true << true << false;
    }

    void availability()
    {
        QFETCH(bool, service);
        QFETCH(bool, device);
        QFETCH(bool, enrolled);
        QFETCH(bool, available);
        if (!service)
            QDBusConnection::sessionBus().unregisterService(kService);
        m_manager.hasDevice = device;
        if (!enrolled)
            m_device.fingers.clear();
        FprintdBiometricPrompt prompt(QDBusConnection::sessionBus());
        QCOMPARE(await(prompt.isAvailable()), available);
        if (!available)
            QVERIFY(!await(prompt.authenticate({}))); // no prompt without a reader
    }

    void verification_data()
    {
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("verified");
        QTest::newRow("match") << QString("verify-match") << false << true;
        QTest::newRow("no match") << QString("verify-no-match") << false << false;
        QTest::newRow("reader error") << QString("verify-unknown-error") << false << false;
        // The result would be a match, so a false outcome can only come from the refused claim.
        QTest::newRow("reader in use") << QString("verify-match") << true << false;
    }

    void verification()
    {
        QFETCH(QString, result);
        QFETCH(bool, busy);
        QFETCH(bool, verified);
        m_device.verifyResult = result;
        m_device.busy = busy;
        FprintdBiometricPrompt prompt(QDBusConnection::sessionBus());
        QCOMPARE(await(prompt.authenticate({"reason", "hint", "title"})), verified);
        QVERIFY(!m_device.claimed); // the reader is always given back
        // A claimed reader is stopped and released exactly once, whether the finger matched, did
        // not match or the reader reported an error. When the claim was refused both counts stay
        // at 0, since another user holds the device.
        QCOMPARE(m_device.releases, busy ? 0 : 1);
        QCOMPARE(m_device.stops, busy ? 0 : 1);
    }

private:
    FakeManager m_manager;
    FakeDevice m_device;
};

QTEST_GUILESS_MAIN(tst_FprintdBiometricPrompt)
#include "tst_fprintd_biometric_prompt.moc"
