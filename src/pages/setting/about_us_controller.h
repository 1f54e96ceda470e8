#pragma once

#include "screens/page_controller.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// The about page ("/AboutApplication"): the version, the change log, the
// manual version check, the official web site of the active network and
// the operator's community pages, opened in the system's browser.
class AboutUsController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QString versionText READ versionText NOTIFY versionTextChanged)
    Q_PROPERTY(QString officialWebsiteText READ officialWebsiteText CONSTANT)
    Q_PROPERTY(QString twitterText READ twitterText CONSTANT)
    Q_PROPERTY(QString telegramText READ telegramText CONSTANT)
    Q_PROPERTY(QString linktreeText READ linktreeText CONSTANT)

public:
    explicit AboutUsController(QObject *parent = nullptr);

    // The installed version's name; empty until read.
    QString versionText() const { return m_versionText; }
    // For the network chosen when the page opened.
    QString officialWebsiteText() const;
    QString twitterText() const;
    QString telegramText() const;
    QString linktreeText() const;

    QString officialWebsiteUrl() const;
    static QString twitterUrl();

    Q_INVOKABLE void openVersionLog();
    // A fresh check: the upgrade dialog when the web site announces a newer
    // version, else "latest_version"; a failed read shows only the service
    // client's own toast.
    Q_INVOKABLE void checkUpdate();
    Q_INVOKABLE void openOfficialWebsite() const;
    Q_INVOKABLE void openTwitter() const;
    Q_INVOKABLE void openTelegram() const;
    Q_INVOKABLE void openLinktree() const;
    // Opens the text as an address when the system can; nothing otherwise.
    Q_INVOKABLE void launchUrl(const QString &text) const;

signals:
    void versionTextChanged();

protected:
    void onInit() override;

private:
    void getVersionInfo();

    QString m_versionText;
    QString m_network;
};
