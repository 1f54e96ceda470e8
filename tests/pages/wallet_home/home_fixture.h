#pragma once

// The wallet home's world: the page fixture (store, settings, the local
// chain) with the TOVC and MUVO instances stored and wallets in groups.

#include "app/notice_util.h"
#include "net/test_wallets.h"
#include "pages/page_fixture.h"
#include "state/global_lists.h"
#include "store/db_util.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Distinct well-formed wallet addresses (version byte and checksum right),
// made by the wallet core from a stand-in public key.
inline QString addressNo(int n)
{
    return Wallet::generateWalletAddress(QByteArray(32, char(n)));
}

struct HomeWorld
{
    PageFixture f;

    bool start(QString *error)
    {
        if (!f.start(error))
            return false;
        GlobalDataSp::putIsNetSelected();
        return true;
    }

    // Before each test: an empty store with the two instances, TOVC current.
    void reset()
    {
        QVERIFY(PageFixture::clearWallets());
        QVERIFY(PageFixture::storeInstances());
        Session::instance()->setWallet(CreateWalletEntity{});
        Session::instance()->setBalancesHidden(false);
        GlobalLists::setAllInstancePriceList({});
        f.chain.clearFaults();
        f.chain.clearRequests();
        f.notifier.toasts.clear();
    }

    // A keyless wallet at addressNo(n) in the group, selected when asked.
    CreateWalletEntity addWallet(int n, const QString &group = u"Default"_s, bool select = false,
                                 qint64 walletType = 1)
    {
        return f.addWallet({.name = u"Wallet "_s + QString::number(n), .address = addressNo(n),
                            .walletType = walletType, .group = group, .select = select});
    }

    void fund(const QString &address, qint64 units, int instance = 1, int token = 1)
    {
        f.fund(address, units, instance, token);
    }

    // Whether the chain has received a request of the path since the last clear.
    bool asked(const QString &path) const
    {
        for (const Json &request : f.chain.requests())
            if (QString::fromStdString(request.value("path", std::string())) == path)
                return true;
        return false;
    }
};

// The names (and the address of walletSelectWebView) of the notices sent, in order.
class NoticeLog
{
public:
    NoticeLog()
    {
        for (EnumNoticeEventType event : {EnumNoticeEventType::walletSelectWebView, EnumNoticeEventType::walletPageShow,
                                          EnumNoticeEventType::queryWalletName}) {
            NoticeUtil::addListener(event, &m_context, [this, event](const QVariant &payload) {
                QString entry = NoticeUtil::toString(event);
                if (!payload.toString().isEmpty())
                    entry += u" "_s + payload.toString();
                entries << entry;
            });
        }
    }
    QStringList entries;

private:
    QObject m_context;
};
