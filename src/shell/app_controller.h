#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>

struct ServerNotice;

// The root view's controller: the theme and locale the window starts with,
// and the application's life cycle. The version check runs when the root
// view starts and each time the application comes back to the foreground.
class AppController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(bool darkTheme READ darkTheme CONSTANT)
    Q_PROPERTY(QString locale READ locale CONSTANT)
    Q_PROPERTY(bool foreground READ isForeground NOTIFY foregroundChanged)

public:
    explicit AppController(QObject *parent = nullptr);
    ~AppController() override;

    // "theme": 0 (also unset) light, anything else dark.
    bool darkTheme() const { return m_darkTheme; }
    // The stored language's locale; the device's for 0 and unknown values.
    QString locale() const { return m_locale; }

    bool isForeground() const { return m_foreground; }
    // Runs `check` at onInit() and on every return to the foreground.
    void setVersionCheck(std::function<void()> check) { m_versionCheck = std::move(check); }
    // Tells whether a transaction the user authorised has no outcome yet;
    // the window asks before it closes then.
    void setTransactionInFlight(std::function<bool()> inFlight) { m_transactionInFlight = std::move(inFlight); }
    Q_INVOKABLE bool transactionInFlight() const { return m_transactionInFlight && m_transactionInFlight(); }

    void onInit();
    void onClose();

    // Hands the server's start-up notice to the root view, which shows it
    // once the first route is reached.
    void presentServerNotice(const ServerNotice &notice);
    // The notice's action: opens its address in the external browser when
    // it is a web or mail address.
    Q_INVOKABLE bool openNoticeLink(const QString &url) const;

public slots:
    void onApplicationStateChanged(Qt::ApplicationState state);

signals:
    void foregroundChanged();
    void resumed();
    // {title, message, buttonText, url}
    void serverNoticeRequested(const QVariantMap &notice);

private:
    void runVersionCheck();

    bool m_darkTheme = false;
    QString m_locale;
    bool m_foreground = true;
    bool m_watching = false;
    std::function<void()> m_versionCheck;
    std::function<bool()> m_transactionInFlight;
    QMetaObject::Connection m_stateConnection;
};
