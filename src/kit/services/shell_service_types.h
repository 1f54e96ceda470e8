#pragma once

#include "app/common_utils.h"
#include "app/global_data_sp.h"
#include "app/i18n.h"
#include "app/loading_overlay.h"
#include "app/loading_view.h"
#include "app/theme_color.h"
#include "app/themes.h"
#include "app/toast_util.h"
#include "app/translator.h"

#include <QJSEngine>
#include <QtQml/qqml.h>

class QQmlEngine;

// Shell services the kit's views use, as QML singletons:
//   LoadingOverlay.show(); LoadingOverlay.dismiss(); LoadingOverlay.showing
//   LoadingView.showing
//   I18n.t("cancel")   (bindings that read I18n.rev follow a language switch)
//   ThemeColor.configColor("c_000000_FFFFFF")   (bindings that read ThemeColor.dark follow the theme)
//   Themes.current.pageBackground
//   ToastUtil.show(text); CommonUtils.copy(text)
// The process-wide overlay's operations are static; QML reaches them here.
class LoadingOverlayHandle : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LoadingOverlay)
    QML_SINGLETON
    Q_PROPERTY(bool showing READ isShowing NOTIFY showingChanged)

public:
    explicit LoadingOverlayHandle(QObject *parent = nullptr)
        : QObject(parent)
    {
        connect(LoadingOverlay::instance(), &LoadingOverlay::showingChanged, this,
                &LoadingOverlayHandle::showingChanged);
    }

    bool isShowing() const { return LoadingOverlay::instance()->isShowing(); }
    Q_INVOKABLE void show() { LoadingOverlay::show(); }
    Q_INVOKABLE void dismiss() { LoadingOverlay::dismiss(); }

signals:
    void showingChanged();
};

struct LoadingViewForeign
{
    Q_GADGET
    QML_FOREIGN(LoadingView)
    QML_NAMED_ELEMENT(LoadingView)
    QML_SINGLETON

public:
    static LoadingView *create(QQmlEngine *, QJSEngine *)
    {
        LoadingView *view = LoadingView::singleton();
        QJSEngine::setObjectOwnership(view, QJSEngine::CppOwnership);
        return view;
    }
};

struct I18nForeign
{
    Q_GADGET
    QML_FOREIGN(I18n)
    QML_NAMED_ELEMENT(I18n)
    QML_SINGLETON

public:
    // One facade per engine over the process-wide table; the engine owns it.
    static I18n *create(QQmlEngine *, QJSEngine *) { return new I18n(&Translator::instance()); }
};

struct ThemeColorForeign
{
    Q_GADGET
    QML_FOREIGN(ThemeColor)
    QML_NAMED_ELEMENT(ThemeColor)
    QML_SINGLETON

public:
    static ThemeColor *create(QQmlEngine *, QJSEngine *)
    {
        ThemeColor *colors = ThemeColor::instance();
        QJSEngine::setObjectOwnership(colors, QJSEngine::CppOwnership);
        return colors;
    }
};

struct ThemesForeign
{
    Q_GADGET
    QML_FOREIGN(Themes)
    QML_NAMED_ELEMENT(Themes)
    QML_SINGLETON

public:
    static Themes *create(QQmlEngine *, QJSEngine *)
    {
        Themes *themes = Themes::instance();
        QJSEngine::setObjectOwnership(themes, QJSEngine::CppOwnership);
        return themes;
    }
};

struct ToastUtilForeign
{
    Q_GADGET
    QML_FOREIGN(ToastUtil)
    QML_NAMED_ELEMENT(ToastUtil)
    QML_SINGLETON

public:
    static ToastUtil *create(QQmlEngine *, QJSEngine *)
    {
        ToastUtil *toasts = ToastUtil::instance();
        QJSEngine::setObjectOwnership(toasts, QJSEngine::CppOwnership);
        return toasts;
    }
};

// The clipboard of CommonUtils for QML: CommonUtils.copy(text[, toastMsg]).
class CommonUtilsHandle : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CommonUtils)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE void copy(const QString &text) { CommonUtils::copy(text); }
    Q_INVOKABLE void copy(const QString &text, const QString &toastMsg) { CommonUtils::copy(text, toastMsg); }
};

// The theme description's fields (Themes.current.pageBackground, ...).
struct ThemeDataForeign
{
    Q_GADGET
    QML_FOREIGN(ThemeData)
    QML_VALUE_TYPE(themeData)
    QML_UNCREATABLE("Theme descriptions come from Themes.")
};

// The settings the kit's views read: GlobalDataSp.currencySymbol().
class GlobalDataSpHandle : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GlobalDataSp)
    QML_SINGLETON

public:
    using QObject::QObject;

    // The chosen currency's symbol, "$" when it has none.
    Q_INVOKABLE QString currencySymbol() const
    {
        const QString symbol = GlobalDataSp::currencySymbol();
        return symbol.isEmpty() ? QStringLiteral("$") : symbol;
    }
};
