#pragma once

#include "screens/page_controller.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

// "/shareDownload": three invitation pictures (Chinese ones for a Chinese
// locale) above a bar with the QR code of the invitation link; the arrows
// page through them, wrapping around.
class ShareDownloadController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(QStringList imageList READ imageList NOTIFY imageListChanged)
    Q_PROPERTY(int current READ current WRITE setCurrent NOTIFY currentChanged)
    Q_PROPERTY(QString inviteLink READ inviteLink CONSTANT)
    // The translation keys of the words over each picture, in its order.
    Q_PROPERTY(QStringList titleKeys READ titleKeys CONSTANT)
    Q_PROPERTY(QStringList subtitleKeys READ subtitleKeys CONSTANT)

public:
    static constexpr int PictureCount = 3;

    QStringList imageList() const { return m_imageList; }
    int current() const { return m_current; }
    // Any index: taken modulo the picture count.
    void setCurrent(int index);
    QString inviteLink() const { return m_inviteLink; }
    static QStringList titleKeys();
    static QStringList subtitleKeys();

    // The pictures for a locale name ("zh_HK"); no country counts as "CN".
    static QStringList picturesFor(const QString &locale);

    Q_INVOKABLE void updateLanguageShow();
    Q_INVOKABLE void leftAction();
    Q_INVOKABLE void rightAction();
    // Copies the web application's address of the active network.
    Q_INVOKABLE void copyLink();

signals:
    void imageListChanged();
    void currentChanged();

protected:
    void onInit() override;

private:
    void initLanguageListener();

    QStringList m_imageList;
    int m_current = 0;
    QString m_inviteLink;
};
