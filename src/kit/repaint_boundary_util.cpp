/*
 * Grabs the marked item as an image, writes it as a PNG on a worker thread, and reports the path
 * by toast and callback. captureImage() checks the item and starts an asynchronous grab; once that
 * is ready, save() tries the folders in order and announce() shows the outcome before done gets
 * the path. An empty path stands for failure throughout. Captures that cannot start go through
 * fail(), which also toasts and then calls done with an empty path.
 */
#include "kit/repaint_boundary_util.h"

#include "app/string_res.h"
#include "core/async.h"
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
    // The QPointer reads as null once the item is destroyed, so a view that has gone takes the
    // failure path.
    QQuickItem *item = m_boundary;
    if (!item || !item->window() || item->width() <= 0 || item->height() <= 0) {
        fail(context, done);
        return;
    }
    const qreal ratio = item->window()->effectiveDevicePixelRatio();
    // Item sizes are in device-independent pixels: 300 by 200 at a ratio of 1.5 gives a picture of
    // 450 by 300.
    const QSize size = (item->size() * ratio).toSize();
    QSharedPointer<QQuickItemGrabResult> grab = item->grabToImage(size);
    if (!grab) {
        fail(context, done);
        return;
    }
    // The captured shared pointer keeps the grab result alive after this function returns. With
    // context as the receiver, its destruction cuts the connection.
    connect(grab.data(), &QQuickItemGrabResult::ready, context, [grab, context, done] {
        // Encoding and writing the picture stay off the UI thread.
        const QString name = QStringLiteral("screenshot_%1.png").arg(QDateTime::currentMSecsSinceEpoch());
        Async::on(const_cast<QObject *>(context), QtConcurrent::run(&save, grab->image(), name))
                .then([done](const QString &written) { done(announce(written)); });
    });
}

void RepaintBoundaryUtil::fail(const QObject *context, const Done &done)
{
    ToastUtil::showToast(StringRes::image_saving_failed());
    // Queued, so that done runs after the caller has returned, as it does when the grab succeeds,
    // and is dropped if context is destroyed first.
    QMetaObject::invokeMethod(const_cast<QObject *>(context), [done] { done(QString()); },
                              Qt::QueuedConnection);
}

QString RepaintBoundaryUtil::save(const QImage &image, const QString &name)
{
    if (image.isNull())
        return {};
    // A missing Desktop folder is made; one that cannot be (a file in its
    // place, no right to write) leaves the picture to the pictures folder.
    for (const QString &folder : {DesktopFolder::path(), DesktopFolder::picturesPath()}) {
        if (folder.isEmpty() || !QDir().mkpath(folder))
            continue;
        // A failed write moves on to the next folder too, not only a folder that cannot be made.
        if (const QString written = writePng(image, QDir(folder).filePath(name)); !written.isEmpty())
            return written;
    }
    return {};
}

QString RepaintBoundaryUtil::writePng(const QImage &image, const QString &path)
{
    QSaveFile file(path);
    // QSaveFile puts the picture at path only on commit(), so a failed encode or write leaves no
    // partial file there.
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
    // Where it went: the Desktop, or the pictures folder it fell back to.
    const bool onDesktop = QFileInfo(path).absolutePath() == QDir(DesktopFolder::path()).absolutePath();
    ToastUtil::showToast(StringRes::picture_saved_successfully() + QStringLiteral(":\n")
                         + (onDesktop ? StringRes::desktop() : StringRes::pictures_folder()) + QStringLiteral(":")
                         + QFileInfo(path).fileName());
    return path;
}
