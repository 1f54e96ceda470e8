#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The one toast channel of the window: anything may ask for a toast, the root
// view's toast layer shows it in the middle of the window.
class ToastHost : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr int DefaultDurationMs = 2000;

    static ToastHost *instance();
    static ToastHost *create(QQmlEngine *, QJSEngine *);

    // Blank texts are dropped.
    Q_INVOKABLE void show(const QString &text, int durationMs = DefaultDurationMs);

signals:
    void toastRequested(const QString &text, int durationMs);

private:
    using QObject::QObject;
};
