#pragma once

#include "app/global_data_sp.h"
#include "kit/cpp_owned.h"
#include "ui/common_utils.h"
#include "ui/loading_overlay.h"
#include "ui/loading_view.h"
#include "ui/theme_color.h"
#include "ui/themes.h"

#include <QtQml/qqml.h>

class QQmlEngine;

// Shell services the kit's views use, as QML singletons:
//   LoadingOverlay.show(); LoadingOverlay.dismiss(); LoadingOverlay.showing; LoadingOverlay.textKey
//   LoadingView.showing
//   ThemeColor.configColor("c_000000_FFFFFF")   (bindings that read ThemeColor.dark follow the theme)
//   Themes.current.pageBackground
//   CommonUtils.copy(text); GlobalDataSp.currencySymbol()
// (Navigator, Controllers, I18n and ToastUtil come with Corvid.Kit.)

// The process-wide overlay's operations are static; QML reaches them here.
class LoadingOverlayHandle : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LoadingOverlay)
    QML_SINGLETON
    Q_PROPERTY(bool showing READ isShowing NOTIFY showingChanged)
    Q_PROPERTY(bool waiting READ isWaiting NOTIFY waitingChanged)
    Q_PROPERTY(QString textKey READ textKey NOTIFY textKeyChanged)

public:
    explicit LoadingOverlayHandle(QObject *parent = nullptr)
        : QObject(parent)
    {
        connect(LoadingOverlay::instance(), &LoadingOverlay::showingChanged, this,
                &LoadingOverlayHandle::showingChanged);
        connect(LoadingOverlay::instance(), &LoadingOverlay::waitingChanged, this,
                &LoadingOverlayHandle::waitingChanged);
        connect(LoadingOverlay::instance(), &LoadingOverlay::textKeyChanged, this,
                &LoadingOverlayHandle::textKeyChanged);
    }

    bool isShowing() const { return LoadingOverlay::instance()->isShowing(); }
    bool isWaiting() const { return LoadingOverlay::instance()->isWaiting(); }
    QString textKey() const { return LoadingOverlay::instance()->textKey(); }
    Q_INVOKABLE void show(const QString &textKey = {}) { LoadingOverlay::show(textKey); }
    Q_INVOKABLE void dismiss() { LoadingOverlay::dismiss(); }

signals:
    void showingChanged();
    void waitingChanged();
    void textKeyChanged();
};

struct LoadingViewForeign
{
    Q_GADGET
    QML_FOREIGN(LoadingView)
    QML_NAMED_ELEMENT(LoadingView)
    QML_SINGLETON

public:
    static LoadingView *create(QQmlEngine *, QJSEngine *) { return cppOwned(LoadingView::singleton()); }
};

struct ThemeColorForeign
{
    Q_GADGET
    QML_FOREIGN(ThemeColor)
    QML_NAMED_ELEMENT(ThemeColor)
    QML_SINGLETON

public:
    static ThemeColor *create(QQmlEngine *, QJSEngine *) { return cppOwned(ThemeColor::instance()); }
};

struct ThemesForeign
{
    Q_GADGET
    QML_FOREIGN(Themes)
    QML_NAMED_ELEMENT(Themes)
    QML_SINGLETON

public:
    static Themes *create(QQmlEngine *, QJSEngine *) { return cppOwned(Themes::instance()); }
};

// The theme description's fields (Themes.current.pageBackground, ...).
struct ThemeDataForeign
{
    Q_GADGET
    QML_FOREIGN(ThemeData)
    QML_VALUE_TYPE(themeData)
    QML_UNCREATABLE("Theme descriptions come from Themes.")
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
