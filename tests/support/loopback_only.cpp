// Every test program stays on this machine: a connection its Qt network
// clients (services, address checks, QML images) open to any host but
// loopback goes through a proxy on loopback where nothing listens, so it is
// refused at once. No request of a test waits on the machine's name server,
// or reaches whatever an outside name leads to. Linked into every test.

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkProxyFactory>
#include <QTcpSocket>

namespace {

bool isLoopback(const QString &host)
{
    if (host.isEmpty() || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

class LoopbackOnly : public QNetworkProxyFactory
{
public:
    explicit LoopbackOnly(quint16 refusingPort) : m_refusingPort(refusingPort) {}

    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
    {
        // Servers listen where the test says; only outgoing connections are held.
        const bool outgoing = query.queryType() == QNetworkProxyQuery::TcpSocket
            || query.queryType() == QNetworkProxyQuery::UrlRequest;
        if (!outgoing || isLoopback(query.peerHostName()))
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return {QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), m_refusingPort)};
    }

private:
    quint16 m_refusingPort;
};

void keepTestsOnLoopback()
{
    // A port bound and never listened on: connections to it are refused,
    // and no other program can take it meanwhile.
    auto *held = new QTcpSocket(QCoreApplication::instance());
    held->setProxy(QNetworkProxy::NoProxy);
    if (!held->bind(QHostAddress::LocalHost, 0))
        qFatal("no loopback port to refuse outside hosts on: %s", qPrintable(held->errorString()));
    QNetworkProxyFactory::setApplicationProxyFactory(new LoopbackOnly(held->localPort()));
}

}

Q_COREAPP_STARTUP_FUNCTION(keepTestsOnLoopback)
