/*
 * Turns a route entry into a live QML page: the page name gives a resource URL, the URL a cached
 * component, and the component an object. Creation is split in two so that the object's properties
 * can be looked up before the initial values are set. Each failure is logged with the route's name
 * and returns null, except a missing engine, which returns null silently.
 */
#include "shell/qml_page_factory.h"

#include <QDebug>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>

using namespace Qt::StringLiterals;

QmlPageFactory::QmlPageFactory(QQmlEngine *engine)
    : m_engine(engine)
{
}

QmlPageFactory::~QmlPageFactory()
{
    // The components are made without a parent, so the factory deletes them itself; pages already
    // made from them live on.
    qDeleteAll(m_components);
}

QUrl QmlPageFactory::pageUrl(const QString &page)
{
    // The path is in QFile's resource form, and putting "qrc" before it makes the URL:
    // "Market/Example" becomes qrc:/qt/qml/Corvid/Market/Example.qml.
    const QString path = u":/qt/qml/Corvid/"_s + page + u".qml"_s;
    if (!page.isEmpty() && QFile::exists(path))
        return QUrl(u"qrc"_s + path);
    return placeholderUrl();
}

QUrl QmlPageFactory::placeholderUrl()
{
    return QUrl(u"qrc:/qt/qml/Corvid/Shell/PlaceholderPage.qml"_s);
}

QQmlComponent *QmlPageFactory::component(const QUrl &url)
{
    auto it = m_components.constFind(url);
    if (it != m_components.cend())
        return *it;
    auto *component = new QQmlComponent(m_engine, url, QQmlComponent::PreferSynchronous);
    // A component that failed to load is cached as well, so opening its page again reports the
    // same error without another load.
    m_components.insert(url, component);
    return component;
}

QObject *QmlPageFactory::createPage(const RouteEntry &entry, const QVariantMap &properties)
{
    if (!m_engine)
        return nullptr;
    const QUrl url = pageUrl(entry.page);
    if (url == placeholderUrl() && entry.built) {
        // Only routes marked as not built yet open as placeholders; a built
        // route without its page is a mistake, not a screen to come.
        qWarning().noquote() << "Page" << entry.page << "of" << entry.name << "is not there";
        return nullptr;
    }
    QQmlComponent *pageComponent = component(url);
    if (pageComponent->isError()) {
        qWarning().noquote() << "Page" << entry.page << "of" << entry.name << "does not load:"
                             << pageComponent->errorString();
        return nullptr;
    }

    QVariantMap initial = properties;
    if (url == placeholderUrl()) {
        // Takes the part after the last slash, so "Market/Example" gives "Example". These inserts
        // replace values the caller passed under the same keys.
        initial.insert(u"pageType"_s, entry.page.section(u'/', -1));
        initial.insert(u"controllerType"_s, entry.controller);
        initial.insert(u"looksUpController"_s, entry.pageLooksUp);
    }
    QObject *page = pageComponent->beginCreate(m_engine->rootContext());
    if (!page) {
        qWarning().noquote() << "Page of" << entry.name << "was not made:"
                             << pageComponent->errorString();
        return nullptr;
    }
    // The page has no parent here, so without this the JavaScript garbage collector could delete
    // it.
    QQmlEngine::setObjectOwnership(page, QQmlEngine::CppOwnership);
    // Only what the page declares, so pages without these properties load
    // quietly; set as initial properties, so required ones count as given.
    QVariantMap declared;
    for (auto it = initial.cbegin(); it != initial.cend(); ++it) {
        if (QQmlProperty(page, it.key()).isValid())
            declared.insert(it.key(), it.value());
    }
    pageComponent->setInitialProperties(page, declared);
    // Component.onCompleted handlers run in this step, so they already see the values set above.
    pageComponent->completeCreate();
    // A required property left unset is reported only now, when the object already exists, so it
    // is deleted before returning.
    if (pageComponent->isError()) {
        qWarning().noquote() << "Page of" << entry.name << "was not made:" << pageComponent->errorString();
        delete page;
        return nullptr;
    }
    return page;
}
