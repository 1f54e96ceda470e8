/*
 * Takes QR text from camera frames or a picked file and closes the page with it. Frames go from
 * the watched sink through takeFrame to a worker, files through decodeFile, and both end in
 * finish, which lets one result through. accepting() is asked before a decode starts and again
 * before its result is used, because the page may have closed or lost the top route in between.
 */
#include "pages/scanner/scan_controller.h"

#include "app/notifier.h"
#include "app/string_res.h"
#include "core/async.h"
#include "pages/scanner/qr_decoder.h"
#include "screens/navigator.h"

#include <QCamera>
#include <QLoggingCategory>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtConcurrent/QtConcurrentRun>

Q_LOGGING_CATEGORY(lcScan, "corvid.scanner")

ScanController::ScanController() = default;

// Defined here because the unique_ptr members need the complete camera and session types, which
// the header only forward-declares.
ScanController::~ScanController() = default;

bool ScanController::cameraAvailable() const
{
    return !QMediaDevices::videoInputs().isEmpty();
}

bool ScanController::cameraActive() const
{
    return m_camera && m_camera->isActive();
}

bool ScanController::torchSupported() const
{
    return m_camera && m_camera->isTorchModeSupported(QCamera::TorchOn);
}

bool ScanController::torchOn() const
{
    return m_camera && m_camera->torchMode() == QCamera::TorchOn;
}

void ScanController::startCamera(QObject *videoOutput)
{
    // m_camera is never reset, so a second call does nothing and the signals stay connected once.
    if (m_camera || !cameraAvailable() || isClosed())
        return;
    m_session = std::make_unique<QMediaCaptureSession>();
    m_camera = std::make_unique<QCamera>(QMediaDevices::defaultVideoInput());
    connect(m_camera.get(), &QCamera::activeChanged, this, &ScanController::cameraChanged);
    connect(m_camera.get(), &QCamera::torchModeChanged, this, &ScanController::cameraChanged);
    connect(m_camera.get(), &QCamera::errorOccurred, this, [this](QCamera::Error, const QString &message) {
        qCWarning(lcScan) << "camera failed:" << message;
        m_cameraFailed = true;
        emit cameraChanged();
    });
    m_session->setCamera(m_camera.get());
    if (videoOutput)
        m_session->setVideoOutput(videoOutput);
    // The sink comes with the video output, so it is asked for only after that is set.
    watchSink(m_session->videoSink());
    m_camera->start();
    emit cameraChanged();
}

void ScanController::toggleTorch()
{
    if (!torchSupported())
        return;
    m_camera->setTorchMode(torchOn() ? QCamera::TorchOff : QCamera::TorchOn);
}

void ScanController::watchSink(QVideoSink *sink)
{
    // Without this, watching the same sink twice would deliver each frame twice.
    if (m_sink)
        disconnect(m_sink, nullptr, this, nullptr);
    m_sink = sink;
    if (sink)
        connect(sink, &QVideoSink::videoFrameChanged, this, &ScanController::takeFrame);
}

void ScanController::takeFrame(const QVideoFrame &frame)
{
    // One frame at a time: frames that come while one is decoded are dropped.
    if (!accepting() || m_frameInFlight || !frame.isValid())
        return;
    m_frameInFlight = true;
    // The job holds its own copy of the frame, so the frame outlives this slot.
    Async::on(this, QtConcurrent::run([frame] { return QrDecoder::decode(frame.toImage()); }))
            .then([this](const std::optional<QString> &text) {
                // Cleared whether or not a code was found; otherwise no later frame would be
                // taken.
                m_frameInFlight = false;
                // Tests the optional, not the string: a code with empty text also closes the page.
                if (text)
                    finish(text);
            });
}

void ScanController::decodeFile(const QUrl &file)
{
    if (!accepting() || !file.isLocalFile())
        return;
    Async::on(this, QrDecoder::decodeFile(file.toLocalFile())).then([this](const std::optional<QString> &text) {
        // Asked before the toast too, so a decode that ends late tells the user nothing.
        if (!accepting())
            return;
        if (!text)
            services().notifier->toast(StringRes::scan_no_qr_code());
        finish(text);
    });
}

bool ScanController::accepting() const
{
    // The page may be sliding out already (back was pressed): its route is
    // gone, and closing "the top page" would close the opener instead.
    return !m_resultTaken && !isClosed() && services().navigator->current() == RouteName;
}

void ScanController::finish(const std::optional<QString> &text)
{
    if (!accepting())
        return;
    // Set before the camera stops and the page goes back, so anything arriving during those steps
    // is refused.
    m_resultTaken = true;
    emit resultTakenChanged();
    if (m_camera)
        m_camera->stop();
    // An empty text goes back as a valid QVariant holding "", no code as an invalid one, so the
    // opener can tell them apart.
    services().navigator->back(text ? QVariant(*text) : QVariant());
}

void ScanController::onClose()
{
    if (m_camera)
        m_camera->stop();
    watchSink(nullptr);
}
