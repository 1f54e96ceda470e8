#pragma once

// The application's root view on its own engine, as start-up makes it,
// with helpers that find, read and tap the items of its pages.

#include "shell/app_shell.h"
#include "support/stage_still.h"
#include "ui/navigation/navigator.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

// The root view on its own engine, as start-up makes it.
struct RootView
{
    QQmlApplicationEngine engine;
    std::unique_ptr<AppShell> shell;

    RootView()
        : shell(std::make_unique<AppShell>(&engine))
    {
        if (!shell->start(&engine))
            qFatal("the root view did not load");
        if (!QTest::qWaitForWindowExposed(window()))
            qWarning("the root view was not exposed");
    }
    ~RootView() { shell.reset(); }

    Navigator *navigator() const { return shell->navigator(); }
    QQuickWindow *window() const { return shell->window(); }
    QObject *top() const { return navigator()->topPage(); }

    // The named item in the page's visual tree (repeated items included).
    static QQuickItem *find(QQuickItem *in, const QString &name)
    {
        if (!in || in->objectName() == name)
            return in;
        const QList<QQuickItem *> children = in->childItems();
        for (QQuickItem *child : children) {
            if (QQuickItem *found = find(child, name))
                return found;
        }
        return nullptr;
    }

    // Waits for it a moment: a page under load builds late.
    QQuickItem *item(const QString &name, QObject *page = nullptr) const
    {
        QQuickItem *found = nullptr;
        if (!QTest::qWaitFor([&] { return (found = find(qobject_cast<QQuickItem *>(page ? page : top()), name)); },
                             5000))
            qWarning().noquote() << "no item" << name << "on" << (page ? page : top());
        return found;
    }

    // A property of the named item; invalid (so a comparison fails rather
    // than the test crashing) when there is no such item.
    QVariant read(const QString &name, const char *property, QObject *page = nullptr) const
    {
        QQuickItem *found = item(name, page);
        return found ? found->property(property) : QVariant();
    }

    // A tap on the item's centre once it has slid into the window and no
    // page moves; Tapped answers 100 ms after it.
    void tap(QQuickItem *item) const
    {
        QVERIFY(item);
        const auto centre = [item] { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)); };
        const QRectF inside(QPointF(0, 0), window()->size());
        QTRY_VERIFY2(item->isVisible() && item->width() > 0 && inside.contains(centre()),
                     qPrintable(QStringLiteral("%1 at %2,%3 visible %4 width %5").arg(item->objectName())
                                        .arg(centre().x()).arg(centre().y()).arg(item->isVisible()).arg(item->width())));
        QVERIFY(StageStill::wait());
        QTest::mouseClick(window(), Qt::LeftButton, {}, centre().toPoint());
        QTest::qWait(150);
    }

    // Opens the route as the first route, as the splash page hands over.
    void startAt(const QString &route) const { QVERIFY(navigator()->replaceAll(route)); }
};
