#pragma once

// What a page in the browser writes to its console, every frame, read off
// the web view itself: the browser's controller takes no console line as a
// request, so the tests listen where the engine reports them. The lines may
// carry wallet data: tests read them, never log them.

#include <QJSValue>
#include <QObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>

#include <memory>

class PageConsole
{
public:
    // Listens to the web view of the browser page `page` from now on.
    bool attach(QQmlEngine &engine, QObject *page)
    {
        QObject *view = page ? page->findChild<QObject *>(QStringLiteral("webEngineView")) : nullptr;
        if (!view)
            return false;
        QQmlComponent component(&engine);
        component.setData("import QtQml\n"
                          "Connections {\n"
                          "    property var lines: []\n"
                          "    function onJavaScriptConsoleMessage(level, message) { lines.push(message) }\n"
                          "}\n",
                          QUrl());
        m_tap.reset(component.createWithInitialProperties({{QStringLiteral("target"), QVariant::fromValue(view)}}));
        return bool(m_tap);
    }

    QStringList lines() const
    {
        return m_tap ? m_tap->property("lines").value<QJSValue>().toVariant().toStringList() : QStringList();
    }
    bool contains(const QString &line) const { return lines().contains(line); }
    // The first line that starts with `head`, or none: the page's own lines
    // may come after what the engine logged for a push the page does not
    // take (a page that is no DApp has no language callback).
    QString first(const QString &head) const
    {
        for (const QString &line : lines()) {
            if (line.startsWith(head))
                return line;
        }
        return {};
    }

private:
    std::unique_ptr<QObject> m_tap;
};
