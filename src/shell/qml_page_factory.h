#pragma once

#include "screens/route_entry.h"

#include <QHash>
#include <QPointer>
#include <QUrl>

class QQmlComponent;
class QQmlEngine;

// Makes route pages from QML: "<Area>/<Page>" is the file
// qrc:/qt/qml/Corvid/<Area>/<Page>.qml; the page of a route marked not built is the
// shell's placeholder, which names its route.
class QmlPageFactory : public PageFactory
{
public:
    explicit QmlPageFactory(QQmlEngine *engine);
    ~QmlPageFactory() override;

    QObject *createPage(const RouteEntry &entry, const QVariantMap &properties) override;

    // The page's file, or the placeholder's when it is not there.
    static QUrl pageUrl(const QString &page);
    static QUrl placeholderUrl();

private:
    QQmlComponent *component(const QUrl &url);

    QPointer<QQmlEngine> m_engine;
    QHash<QUrl, QQmlComponent *> m_components;
};
