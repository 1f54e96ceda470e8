#pragma once

#include <QJSValue>
#include <QObject>
#include <QQmlComponent>
#include <QPointer>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Opens dialogs and sheets as dialog routes of the navigator, so a route
// change (and the loading views' dismissal with it) happens on open and on
// close, and hands the value a dialog closes with to the opener:
//
//   Dialogs.open(confirmDialog, {title: I18n.t("warning")}, result => { ... })
//   Dialogs.show("CustomDialog", {title: ...}, result => { ... })  // a kit dialog by name
//   Dialogs.close(dialog, true)                                     // from inside the dialog
//
// A dialog without a result closes with undefined.
class Dialogs : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int pageArmingMs READ pageArmingMs CONSTANT)

public:
    // How long a dialog a web page caused stands on top, still, with no
    // press or key, before it takes one (DialogFrame.askedByPage): time to
    // see it, and for a click or a key already on its way to land on it
    // harmlessly. Web browsers wait about as long on their own prompts.
    static constexpr int PageArmingMs = 500;

    explicit Dialogs(QObject *parent = nullptr);

    int pageArmingMs() const { return PageArmingMs; }

    // The new dialog, or null when it cannot be made or shown.
    Q_INVOKABLE QObject *open(QQmlComponent *component, const QVariantMap &properties = {},
                              const QJSValue &onResult = QJSValue());
    // A dialog of this module by its type name ("WalletCommonDialog").
    Q_INVOKABLE QObject *show(const QString &kitType, const QVariantMap &properties = {},
                              const QJSValue &onResult = QJSValue());
    // Closes the dialog when it is the top route; false otherwise.
    Q_INVOKABLE bool close(QObject *dialog, const QVariant &result = QVariant());
    // Whether the dialog is the top route.
    Q_INVOKABLE bool isOpen(QObject *dialog) const;
    // Whether a mouse button is held down anywhere in the application: a
    // press meant for a page may still be on its way to a dialog.
    Q_INVOKABLE bool pressHeld() const;
    // Whether the dialog is a route with another one over it: it cannot
    // close until it is on top again.
    Q_INVOKABLE bool isCovered(QObject *dialog) const;

    static QString kitTypeUrl(const QString &kitType);

private:
    QObject *create(QQmlComponent *component, const QVariantMap &properties, QQmlContext *context,
                    const QJSValue &onResult);
    QObject *present(QObject *dialog, const QJSValue &onResult);
};
