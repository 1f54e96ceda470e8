#pragma once

#include "support/layout_check.h"

#include <QDir>
#include <QQuickView>
#include <QTest>

// Photographs the view into `folder`/`name`.png and checks the page on top:
// the picture has the window's opening size and no text or picture of the
// page leaves the window, overlaps another or is cut.
//   PageShot::take(m_view, navigator->topPage(), m_artifacts, u"home"_s, QSize(406, 884));
namespace PageShot {

inline void take(QQuickView *view, QObject *topPage, const QDir &folder, const QString &name, QSize windowSize)
{
    QVERIFY(QTest::qWaitForWindowExposed(view));
    const QImage shot = view->grabWindow();
    QCOMPARE(shot.size() / shot.devicePixelRatio(), windowSize);
    QVERIFY(shot.save(folder.filePath(name + QStringLiteral(".png"))));
    auto *page = qobject_cast<QQuickItem *>(topPage);
    QVERIFY(page);
    const QStringList problems = LayoutCheck::problemsIn(page, windowSize.width());
    if (!problems.isEmpty())
        QFAIL(qPrintable(name + QStringLiteral(":\n") + problems.join(u'\n')));
}

}
