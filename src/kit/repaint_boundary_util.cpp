#include "kit/repaint_boundary_util.h"

#include "app/string_res.h"
#include "kit/cpp_owned.h"
#include "platform/desktop_folder.h"
#include "ui/toast_util.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>

RepaintBoundaryUtil *RepaintBoundaryUtil::instance()
{
    static RepaintBoundaryUtil util;
    return &util;
}

RepaintBoundaryUtil *RepaintBoundaryUtil::create(QQmlEngine *, QJSEngine *)
{
    return cppOwned(instance());
}

void RepaintBoundaryUtil::setBoundary(QQuickItem *item)
{
    if (m_boundary == item)
        return;
    m_boundary = item;
    emit boundaryChanged();
}

void RepaintBoundaryUtil::captureImage()
{
    captureImage(this, [this](const QString &path) { emit captured(path); });
}

void RepaintBoundaryUtil::captureImage(const QObject *context, Done done)
{
    QQuickItem *item = m_boundary;
    if (!item || !item->window() || item->width() <= 0 || item->height() <= 0) {
        fail(context, done);
        return;
    }
    const qreal ratio = item->window()->effectiveDevicePixelRatio();
    const QSize size = (item->size() * ratio).toSize();
    QSharedPointer<QQuickItemGrabResult> grab = item->grabToImage(size);
    if (!grab) {
        fail(context, done);
        return;
    }
    connect(grab.data(), &QQuickItemGrabResult::ready, context, [grab, context, done] {
        // Encoding and writing the picture stay off the UI thread.
        const QString path = QDir(DesktopFolder::path()).filePath(
                QStringLiteral("screenshot_%1.png").arg(QDateTime::currentMSecsSinceEpoch()));
        QtConcurrent::run(&writePng, grab->image(), path)
                .then(const_cast<QObject *>(context), [done](const QString &written) { done(announce(written)); });
    });
}

void RepaintBoundaryUtil::fail(const QObject *context, const Done &done)
{
    ToastUtil::showToast(StringRes::image_saving_failed());
    QMetaObject::invokeMethod(const_cast<QObject *>(context), [done] { done(QString()); },
                              Qt::QueuedConnection);
}

QString RepaintBoundaryUtil::writePng(const QImage &image, const QString &path)
{
    if (image.isNull())
        return {};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        qWarning().noquote() << "RepaintBoundaryUtil: cannot write" << path << file.errorString();
        return {};
    }
    return path;
}

QString RepaintBoundaryUtil::announce(const QString &path)
{
    if (path.isEmpty()) {
        ToastUtil::showToast(StringRes::image_saving_failed());
        return {};
    }
    ToastUtil::showToast(StringRes::picture_saved_successfully() + QStringLiteral(":\n") + StringRes::desktop()
                         + QStringLiteral(":") + QFileInfo(path).fileName());
    return path;
}
