#pragma once

#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>

// Storage permission. The desktop has no such permission: files the user can
// reach are accessible, so the action always runs.
class PermissionUtil : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    static void storage(const std::function<void()> &action);
    Q_INVOKABLE void storage(QJSValue action);
};
