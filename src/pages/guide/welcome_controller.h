#pragma once

#include "screens/page_controller.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// The three welcome pages ("/WelcomePage"): the page the pager settled on,
// and the one button that moves on and, on the last page, leads to the
// language choice.
class WelcomeController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY currentPageChanged)

public:
    static constexpr int PageCount = 3;

    explicit WelcomeController(QObject *parent = nullptr);

    int currentPage() const { return m_currentPage; }
    // Not translated: "NEXT", and "GET START" on the last page.
    QString buttonText() const;

    // The pager's position: only a settled page (0, 1 or 2) counts; the
    // positions between pages while swiping or animating change nothing.
    Q_INVOKABLE void pageControllerHandle(qreal position);
    // Next page; on the last one the language choice the first time, the
    // first-run choice after coming back from it.
    Q_INVOKABLE void startBtnAction();

signals:
    void currentPageChanged();
    // The view animates the pager to this page (300 ms, ease in and out).
    void animateToPage(int page);

private:
    int m_currentPage = 0;
};
