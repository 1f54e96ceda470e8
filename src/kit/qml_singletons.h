#pragma once

#include "kit/cpp_owned.h"
#include "screens/controller_registry.h"
#include "screens/navigator.h"
#include "state/session.h"
#include "ui/i18n.h"
#include "ui/toast_util.h"

#include <QtQml/qqml.h>

class QQmlEngine;

// The process-wide navigator, controller registry and translations as QML
// singletons:
//   Navigator.open("/walletSend", {tokenId: 1}); Navigator.back()
//   Controllers.find("WelcomeController")
//   text: I18n.rev, I18n.t("wallet")
//   ToastUtil.show("copied")
// The navigator and the registry are made by the shell before the first QML engine.
struct NavigatorForeign
{
    Q_GADGET
    QML_FOREIGN(Navigator)
    QML_NAMED_ELEMENT(Navigator)
    QML_SINGLETON

public:
    static Navigator *create(QQmlEngine *, QJSEngine *)
    {
        return cppOwned(Navigator::instance());
    }
};

struct ControllerRegistryForeign
{
    Q_GADGET
    QML_FOREIGN(ControllerRegistry)
    QML_NAMED_ELEMENT(Controllers)
    QML_SINGLETON

public:
    static ControllerRegistry *create(QQmlEngine *, QJSEngine *)
    {
        return cppOwned(ControllerRegistry::instance());
    }
};

// The current wallet, instance and network: text: Session.walletName
struct SessionForeign
{
    Q_GADGET
    QML_FOREIGN(Session)
    QML_NAMED_ELEMENT(Session)
    QML_SINGLETON

public:
    static Session *create(QQmlEngine *, QJSEngine *)
    {
        return cppOwned(Session::instance());
    }
};

struct I18nForeign
{
    Q_GADGET
    QML_FOREIGN(I18n)
    QML_NAMED_ELEMENT(I18n)
    QML_SINGLETON

public:
    static I18n *create(QQmlEngine *, QJSEngine *)
    {
        static I18n i18n;
        return cppOwned(&i18n);
    }
};

struct ToastUtilForeign
{
    Q_GADGET
    QML_FOREIGN(ToastUtil)
    QML_NAMED_ELEMENT(ToastUtil)
    QML_SINGLETON

public:
    static ToastUtil *create(QQmlEngine *, QJSEngine *) { return cppOwned(ToastUtil::instance()); }
};
