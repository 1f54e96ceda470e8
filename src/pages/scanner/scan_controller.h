#pragma once

#include "screens/page_controller.h"

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

class QCamera;
class QMediaCaptureSession;
class QVideoFrame;
class QVideoSink;

// "/scanner": reads one QR code, live from the camera when this machine has
// one, or from a picture file the user picks (the only way without a
// camera), and closes the page with the code's text. Only the first result
// counts; later frames and decodes still running are ignored. Decoding runs
// off the UI thread, one camera frame at a time. The text is handed back
// as it is: nothing here opens it.
class ScanController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(bool cameraAvailable READ cameraAvailable CONSTANT)
    Q_PROPERTY(bool cameraActive READ cameraActive NOTIFY cameraChanged)
    Q_PROPERTY(bool cameraFailed READ cameraFailed NOTIFY cameraChanged)
    Q_PROPERTY(bool torchSupported READ torchSupported NOTIFY cameraChanged)
    Q_PROPERTY(bool torchOn READ torchOn NOTIFY cameraChanged)
    Q_PROPERTY(bool resultTaken READ resultTaken NOTIFY resultTakenChanged)

public:
    static inline const QString RouteName = QStringLiteral("/scanner");

    ScanController();
    ~ScanController() override;

    bool cameraAvailable() const;
    bool cameraActive() const;
    bool cameraFailed() const { return m_cameraFailed; }
    bool torchSupported() const;
    bool torchOn() const;
    bool resultTaken() const { return m_resultTaken; }

    // Starts the camera into the page's video output (a VideoOutput item);
    // does nothing on a machine without a camera.
    Q_INVOKABLE void startCamera(QObject *videoOutput);
    Q_INVOKABLE void toggleTorch();
    // A picture the user picked: its code closes the page with the text; a
    // picture without one is told and closes the page without a result.
    Q_INVOKABLE void decodeFile(const QUrl &file);

    // Reads the frames of this sink (the capture session's, or a test's).
    void watchSink(QVideoSink *sink);

signals:
    void cameraChanged();
    void resultTakenChanged();

protected:
    void onClose() override;

private:
    void takeFrame(const QVideoFrame &frame);
    void finish(const std::optional<QString> &text);
    bool accepting() const;

    std::unique_ptr<QMediaCaptureSession> m_session;
    std::unique_ptr<QCamera> m_camera;
    QPointer<QVideoSink> m_sink;
    bool m_cameraFailed = false;
    bool m_frameInFlight = false;
    bool m_resultTaken = false;
};
