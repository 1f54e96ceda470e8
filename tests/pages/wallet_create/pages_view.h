#pragma once

#include "support/page_shot.h"
#include "ui/navigation/navigator.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>

// The route stage (PagesStage.qml) in a window at the opening size
// (406 x 884), where the top route is photographed into a folder and checked:
// no text or picture leaves the window, overlaps another or is cut.
class PagesView
{
public:
    static constexpr int WindowWidth = 406;
    static constexpr int WindowHeight = 884;

    ~PagesView() { delete m_view; }

    void show(QQmlEngine *engine, const QString &artifacts)
    {
        m_artifacts = QDir(artifacts);
        QVERIFY(m_artifacts.mkpath(QStringLiteral(".")));
        m_view = new QQuickView(engine, nullptr);
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->setSource(QUrl::fromLocalFile(QStringLiteral(CORVID_SOURCE_DIR "/tests/pages/wallet_create/PagesStage.qml")));
        QCOMPARE(m_view->status(), QQuickView::Ready);
        m_view->resize(WindowWidth, WindowHeight);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view));
    }

    // Photographs what the navigator shows on top and checks it.
    void photograph(Navigator *navigator, const QString &name)
    {
        QTest::qWait(300);
        PageShot::take(m_view, navigator->topPage(), m_artifacts, name, QSize(WindowWidth, WindowHeight));
    }

private:
    QQuickView *m_view = nullptr;
    QDir m_artifacts;
};
