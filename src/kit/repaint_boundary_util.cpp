#include "kit/repaint_boundary_util.h"

#include "app/string_res.h"
#include "app/toast_util.h"
#include "kit/cpp_owned.h"
#include "platform/desktop_folder.h"

#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSaveFile>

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
    connect(grab.data(), &QQuickItemGrabResult::ready, context, [grab, done] {
        done(saveToDesktop(grab->image()));
    });
}

void RepaintBoundaryUtil::fail(const QObject *context, const Done &done)
{
    ToastUtil::showToast(StringRes::image_saving_failed());
    QMetaObject::invokeMethod(const_cast<QObject *>(context), [done] { done(QString()); },
                              Qt::QueuedConnection);
}

QString RepaintBoundaryUtil::saveToDesktop(const QImage &image)
{
    const QString failed = StringRes::image_saving_failed();
    if (image.isNull()) {
        ToastUtil::showToast(failed);
        return {};
    }
    const QString fileName = QStringLiteral("screenshot_%1.png").arg(QDateTime::currentMSecsSinceEpoch());
    const QString path = QDir(DesktopFolder::path()).filePath(fileName);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        qWarning().noquote() << "RepaintBoundaryUtil: cannot write" << path << file.errorString();
        ToastUtil::showToast(failed);
        return {};
    }
    ToastUtil::showToast(StringRes::picture_saved_successfully()
                                + QStringLiteral(":\n") + StringRes::desktop()
                                + QStringLiteral(":") + fileName);
    return path;
}
