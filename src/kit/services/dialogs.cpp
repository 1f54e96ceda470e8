/*
 * Builds QML dialogs and hands them to the navigator as routes. open() takes a component and
 * show() a type name; both go through create(), which makes the object, and present(), which shows
 * it together with a handler for its result. close() passes its value to the navigator and acts
 * only on the top route. When a dialog cannot be made or shown the caller gets null, and an object
 * already made is deleted.
 */
#include "kit/services/dialogs.h"

#include "kit/cpp_owned.h"
#include "screens/navigator.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QUrl>

Dialogs::Dialogs(QObject *parent)
    : QObject(parent)
{
}

QString Dialogs::kitTypeUrl(const QString &kitType)
{
    return QStringLiteral("qrc:/qt/qml/Corvid/Kit/%1.qml").arg(kitType);
}

QObject *Dialogs::open(QQmlComponent *component, const QVariantMap &properties, const QJSValue &onResult)
{
    // The creation context lets the dialog see the ids and properties around the place where its
    // component was declared.
    QQmlContext *context = component ? component->creationContext() : nullptr;
    return create(component, properties, context ? context : qmlContext(this), onResult);
}

QObject *Dialogs::show(const QString &kitType, const QVariantMap &properties, const QJSValue &onResult)
{
    // The name becomes part of a resource URL, so only a plain type name passes: "CustomDialog"
    // matches, "customDialog" and "../Other" do not.
    static const QRegularExpression typeName(QStringLiteral("^[A-Z][A-Za-z0-9]*$"));
    QQmlEngine *engine = qmlEngine(this);
    if (!engine || !typeName.match(kitType).hasMatch()) {
        qWarning().noquote() << "Dialogs: no kit dialog named" << kitType;
        return nullptr;
    }
    QQmlComponent component(engine, QUrl(kitTypeUrl(kitType)));
    return create(&component, properties, engine->rootContext(), onResult);
}

QObject *Dialogs::create(QQmlComponent *component, const QVariantMap &properties, QQmlContext *context,
                         const QJSValue &onResult)
{
    if (!component || !component->isReady()) {
        qWarning().noquote() << "Dialogs: the dialog's component is not ready"
                             << (component ? component->errorString() : QString());
        return nullptr;
    }
    QObject *dialog = component->createWithInitialProperties(properties, context);
    if (!dialog) {
        qWarning().noquote() << "Dialogs: cannot make the dialog" << component->errorString();
        return nullptr;
    }
    return present(dialog, onResult);
}

QObject *Dialogs::present(QObject *dialog, const QJSValue &onResult)
{
    Navigator *navigator = Navigator::instance();
    if (!navigator) {
        delete dialog;
        return nullptr;
    }
    QJSEngine *engine = qjsEngine(this);
    Navigator::ResultHandler handler;
    if (onResult.isCallable()) {
        handler = [callback = onResult, engine](const QVariant &result) {
            QJSValue function = callback;
            // An invalid QVariant, the default result of close(), becomes undefined, which a
            // script can tell apart from false.
            function.call({result.isValid() ? engine->toScriptValue(result) : QJSValue()});
        };
    }
    // A parentless object returned from an invokable method falls to the JavaScript engine unless
    // its ownership is set, and could then be collected while still on screen.
    cppOwned(dialog);
    if (!navigator->showDialog(dialog, this, std::move(handler))) {
        delete dialog;
        return nullptr;
    }
    return dialog;
}

bool Dialogs::close(QObject *dialog, const QVariant &result)
{
    if (!isOpen(dialog))
        return false;
    // isOpen() has established that a navigator exists and that this dialog is on top, so back()
    // is not called for another route.
    Navigator::instance()->back(result);
    return true;
}

bool Dialogs::isCovered(QObject *dialog) const
{
    Navigator *navigator = Navigator::instance();
    // A dialog the navigator does not hold gives false as well, so false alone does not mean it is
    // open.
    return navigator && navigator->holds(dialog) && navigator->topPage() != dialog;
}

bool Dialogs::isOpen(QObject *dialog) const
{
    Navigator *navigator = Navigator::instance();
    return dialog && navigator && navigator->topPage() == dialog;
}

bool Dialogs::pressHeld() const
{
    return QGuiApplication::mouseButtons() != Qt::NoButton;
}
