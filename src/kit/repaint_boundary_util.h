#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

class QImage;
class QJSEngine;
class QQmlEngine;

// Saves the marked view (the one RepaintBoundary on screen) as
// "screenshot_<ms since the epoch>.png" in the Desktop folder (made when
// missing; the pictures folder when the Desktop cannot take it), rendered at
// the window's device pixel ratio. Success, with the folder, and failure are
// told by toast; a failure gives the path "".
class RepaintBoundaryUtil : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QQuickItem *boundary READ boundary WRITE setBoundary NOTIFY boundaryChanged)

public:
    using Done = std::function<void(const QString &path)>;

    static RepaintBoundaryUtil *instance();
    static RepaintBoundaryUtil *create(QQmlEngine *, QJSEngine *);

    QQuickItem *boundary() const { return m_boundary; }
    void setBoundary(QQuickItem *item);

    // `done` runs once, later, and never after `context` is gone.
    void captureImage(const QObject *context, Done done);
    // From QML: the result comes as captured(path).
    Q_INVOKABLE void captureImage();


signals:
    void boundaryChanged();
    void captured(const QString &path);

private:
    using QObject::QObject;
    static void fail(const QObject *context, const Done &done);
    // Writes the PNG under that name (any thread): the path, or "" when no
    // folder took it.
    static QString save(const QImage &image, const QString &name);
    static QString writePng(const QImage &image, const QString &path);
    // Toasts the outcome (UI thread) and passes the path on.
    static QString announce(const QString &path);

    QPointer<QQuickItem> m_boundary;
};
