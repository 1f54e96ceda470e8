#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QJSEngine>
#include <QPointer>

// Whether QML leaves alone the object that `expression` returns when QML
// calls it on `target` (as "controller"): QML takes over a parentless object
// returned from an invokable and deletes it when it collects garbage, so a
// list that a controller keeps and hands out that way is deleted twice.
inline bool qmlLeavesReturnedObject(QObject *target, const QString &expression)
{
    QJSEngine engine;
    QJSEngine::setObjectOwnership(target, QJSEngine::CppOwnership);
    engine.globalObject().setProperty(QStringLiteral("controller"), engine.newQObject(target));
    QPointer<QObject> returned = engine.evaluate(expression).toQObject();
    if (!returned)
        return false;
    // Collecting would delete an object QML took over; only collect when it did not.
    if (QJSEngine::objectOwnership(returned) == QJSEngine::JavaScriptOwnership && !returned->parent())
        return false;
    engine.collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return !returned.isNull();
}
