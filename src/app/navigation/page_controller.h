#pragma once

#include <QObject>
#include <QVariantMap>

// Base of every screen controller. The controller registry makes it at the
// first lookup, hands it the arguments of the route on top and runs onInit();
// when that route is gone it sets the closed flag and runs onClose() once.
// Constructors take no arguments and never touch QML types.
class PageController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool closed READ isClosed NOTIFY closedChanged)

public:
    explicit PageController(QObject *parent = nullptr);

    // The arguments of the route this controller was made for.
    QVariantMap arguments() const { return m_arguments; }
    bool isClosed() const { return m_closed; }

signals:
    void closedChanged();

protected:
    virtual void onInit() {}
    virtual void onClose() {}

private:
    friend class ControllerRegistry;
    void init(const QVariantMap &arguments);
    void close();

    QVariantMap m_arguments;
    bool m_closed = false;
};
