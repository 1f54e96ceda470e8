#include "pages/guide/welcome_controller.h"

#include "app/global_data_sp.h"
#include "screens/navigator.h"

#include <cmath>

using namespace Qt::StringLiterals;

WelcomeController::WelcomeController(QObject *parent)
    : PageController(parent)
{
}

QString WelcomeController::buttonText() const
{
    return m_currentPage == PageCount - 1 ? u"GET START"_s : u"NEXT"_s;
}

void WelcomeController::pageControllerHandle(qreal position)
{
    const qreal settled = std::round(position);
    if (std::abs(position - settled) > 1e-6 || settled < 0 || settled >= PageCount)
        return;
    if (int(settled) == m_currentPage)
        return;
    m_currentPage = int(settled);
    emit currentPageChanged();
}

void WelcomeController::startBtnAction()
{
    if (m_currentPage < PageCount - 1) {
        emit animateToPage(m_currentPage + 1);
        return;
    }
    // Also after backing out of the language page: the first run offers the
    // language there and nowhere else, and the page leads on to the choice.
    GlobalDataSp::putIsAppInit();
    services().navigator->open(u"/language"_s, {{u"fromWelcome"_s, true}});
}
