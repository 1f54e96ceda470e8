#pragma once

// The application's root view on its own engine, as start-up makes it,
// with helpers that find, read and tap the items of its pages.

#include "screens/navigator.h"
#include "shell/app_shell.h"
#include "support/event_turns.h"
#include "support/stage_still.h"

#include <QJSValue>
#include <QPointer>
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

    // The Tapped the item is or lies in: it answers a tap 100 ms late and
    // keeps the taps still due in pendingTaps.
    static QQuickItem *tappedOf(QQuickItem *item)
    {
        for (; item; item = item->parentItem()) {
            if (item->property("pendingTaps").isValid())
                return item;
        }
        return nullptr;
    }

    static int pendingTaps(QQuickItem *tapped)
    {
        const QVariant taps = tapped->property("pendingTaps");
        if (taps.metaType() == QMetaType::fromType<QJSValue>())
            return taps.value<QJSValue>().property(QStringLiteral("length")).toInt();
        return int(taps.toList().size());
    }

    // A tap on the item's centre once it has slid into the window and no
    // page moves; returns once the tap has been answered (a Tapped answers
    // 100 ms after it) and what it set off on the UI thread has run.
    void tap(QQuickItem *item) const
    {
        QVERIFY(item);
        const auto centre = [item] { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)); };
        const QRectF inside(QPointF(0, 0), window()->size());
        QTRY_VERIFY2(item->isVisible() && item->width() > 0 && inside.contains(centre()),
                     qPrintable(QStringLiteral("%1 at %2,%3 visible %4 width %5").arg(item->objectName())
                                        .arg(centre().x()).arg(centre().y()).arg(item->isVisible()).arg(item->width())));
        QVERIFY(StageStill::wait());
        const QPointer<QQuickItem> tapped = tappedOf(item);
        QTest::mouseClick(window(), Qt::LeftButton, {}, centre().toPoint());
        QTRY_VERIFY(!tapped || pendingTaps(tapped) == 0);
        EventTurns::deliver();
    }

    // Opens the route as the first route, as the splash page hands over.
    void startAt(const QString &route) const { QVERIFY(navigator()->replaceAll(route)); }
};
