#pragma once

// Photographs a page in its window and checks it as the kit gallery is
// checked: no text or picture leaves the window, overlaps another or is cut.
// The picture is written to artifacts/<name>.png to be looked at.

#include "support/layout_check.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace PageShots {

inline void check(QQuickWindow *window, QQuickItem *page, const QDir &artifacts, const QString &name)
{
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QImage shot = window->grabWindow();
    QCOMPARE(shot.size() / shot.devicePixelRatio(), window->size());
    QVERIFY(shot.save(artifacts.filePath(name + QStringLiteral(".png"))));
    QVERIFY(page);
    const QStringList problems = LayoutCheck::problemsIn(page, window->width());
    if (!problems.isEmpty())
        QFAIL(qPrintable(name + QStringLiteral(":\n") + problems.join(u'\n')));
}

}
