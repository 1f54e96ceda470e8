/*
 * Tracks whether the application is in the foreground and runs the injected version check at
 * onInit() and on each return. Theme and locale are read from the stored settings once, at
 * construction, so later changes do not reach these two properties. onInit() begins the watch and
 * onClose() ends it, from the destructor too.
 */
#include "shell/app_controller.h"

#include "app/global_data_sp.h"
#include "app/translator.h"
#include "state/server_notice.h"
#include "ui/common_utils.h"
#include "ui/themes.h"

#include <QGuiApplication>

AppController::AppController(QObject *parent)
    : QObject(parent)
    , m_darkTheme(Themes::forSetting(GlobalDataSp::getTheme()).dark)
    , m_locale(Translator::localeForLanguage(GlobalDataSp::getLanguage()))
{
}

AppController::~AppController()
{
    onClose();
}

void AppController::onInit()
{
    runVersionCheck();
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        m_stateConnection = connect(app, &QGuiApplication::applicationStateChanged, this,
                                    &AppController::onApplicationStateChanged);
    }
    m_watching = true;
}

void AppController::onClose()
{
    // Harmless when repeated or when onInit() never ran: disconnecting an empty or already broken
    // connection does nothing.
    disconnect(m_stateConnection);
    m_watching = false;
}

void AppController::onApplicationStateChanged(Qt::ApplicationState state)
{
    if (!m_watching)
        return;
    // Inactive, hidden and suspended all count as background, so inactive to hidden emits nothing.
    // As m_foreground starts true, a first active state does not repeat the check onInit() has
    // made.
    const bool foreground = state == Qt::ApplicationActive;
    if (foreground == m_foreground)
        return;
    m_foreground = foreground;
    emit foregroundChanged();
    if (foreground) {
        emit resumed();
        runVersionCheck();
    }
}

void AppController::runVersionCheck()
{
    if (m_versionCheck)
        m_versionCheck();
}

void AppController::presentServerNotice(const ServerNotice &notice)
{
    emit serverNoticeRequested({{QStringLiteral("title"), notice.title},
                                {QStringLiteral("message"), notice.message},
                                {QStringLiteral("buttonText"), notice.buttonText},
                                {QStringLiteral("url"), notice.url}});
}

bool AppController::openNoticeLink(const QString &url) const
{
    return CommonUtils::clickLinkText(url);
}
