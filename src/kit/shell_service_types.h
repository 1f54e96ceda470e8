#pragma once

#include "app/i18n.h"
#include "app/loading_overlay.h"
#include "app/loading_view.h"
#include "app/translator.h"

#include <QJSEngine>
#include <QtQml/qqml.h>

class QQmlEngine;

// Shell services the kit's views use, as QML singletons:
//   LoadingOverlay.show(); LoadingOverlay.dismiss(); LoadingOverlay.showing
//   LoadingView.showing
//   I18n.t("cancel")   (bindings that read I18n.rev follow a language switch)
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
