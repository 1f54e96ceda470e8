/*
 * Backs a page of three pictures chosen by locale and the link shared with them. On init the link
 * is read from the session once, then the picture list is filled and the translator's locale
 * signal is tied to the same refresh, so a later language change swaps the pictures but leaves the
 * position alone. Both arrows go through setCurrent, which keeps the index in range.
 */
#include "pages/wallet_transaction/share_download_controller.h"

#include "ui/common_utils.h"
#include "app/translator.h"
#include "net/urls.h"
#include "state/session.h"

using namespace Qt::StringLiterals;

void ShareDownloadController::onInit()
{
    const Session *session = services().session;
    m_inviteLink = CommonUtils::inviteShareUrl(session->walletAddress(), session->instanceId());
    updateLanguageShow();
    initLanguageListener();
}

QStringList ShareDownloadController::picturesFor(const QString &locale)
{
    const QString country = locale.section(u'_', 1, 1);
    // A locale without a country counts as Chinese, so "en" gets the unsuffixed pictures, while
    // "en_US" gets "images/share_download_first_en.png" and its like.
    const bool chinese = country.isEmpty() || country == u"CN" || country == u"HK" || country == u"TW";
    const QString suffix = chinese ? QString() : u"_en"_s;
    QStringList pictures;
    for (const char *name : {"first", "second", "third"})
        pictures << u"images/share_download_%1%2.png"_s.arg(QLatin1String(name), suffix);
    return pictures;
}

// The pictures carry no words: the product's three promises are written
// over them, so every language reads them.
QStringList ShareDownloadController::titleKeys()
{
    return {u"welcome_title1"_s, u"welcome_title2"_s, u"welcome_title3"_s};
}

QStringList ShareDownloadController::subtitleKeys()
{
    return {u"welcome_subtitle1"_s, u"welcome_subtitle2"_s, u"welcome_subtitle3"_s};
}

void ShareDownloadController::updateLanguageShow()
{
    m_imageList = picturesFor(services().translator->locale());
    emit imageListChanged();
}

void ShareDownloadController::initLanguageListener()
{
    connect(services().translator, &Translator::localeChanged, this, &ShareDownloadController::updateLanguageShow);
}

void ShareDownloadController::setCurrent(int index)
{
    // C++ keeps the sign in %, hence the added count: -1 gives (-1 + 3) % 3 = 2, and 3 gives 0.
    const int wrapped = (index % PictureCount + PictureCount) % PictureCount;
    if (wrapped == m_current)
        return;
    m_current = wrapped;
    emit currentChanged();
}

void ShareDownloadController::leftAction()
{
    setCurrent(m_current - 1);
}

void ShareDownloadController::rightAction()
{
    setCurrent(m_current + 1);
}

void ShareDownloadController::copyLink()
{
    CommonUtils::copy(Urls::web_app());
}
