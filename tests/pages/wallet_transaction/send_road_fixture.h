#pragma once

// The send road's world: the page fixture's services, chain and navigator
// (the real route table, pages as plain objects), and a stored,
// selected wallet of a public test vector (PageFixture::addWallet).

#include "app/notice_util.h"
#include "app/translator.h"
#include "pages/page_fixture.h"
#include "pages/wallet_transaction/send_controller.h"
#include "pages/wallet_transaction/wallet_transaction_controller.h"
#include "screens/navigator.h"
#include "wallets/new_wallet.h"
#include "wallets/wallet_flow.h"

#include <QTest>

class SendRoadFixture
{
public:
    static constexpr qint64 kCoin = 1000000000;
    static inline const QString kAliceWords = QStringLiteral(
        "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about");
    static inline const QString kBobWords =
        QStringLiteral("legal winner thank year wave sausage worth useful legal winner thank yellow");

    PageFixture f;
    Navigator &navigator = f.navigator(); // the real route table, pages as plain objects
    CreateWalletEntity alice;
    QString bobAddress;

    bool start(QString *error)
    {
        if (!f.start(error))
            return false;
        alice = f.addWallet({.name = QStringLiteral("Alice"), .words = kAliceWords});
        bobAddress = PageFixture::addressOf(kBobWords);
        InstanceListEntity tovc;
        tovc.instanceId = 1;
        tovc.tokenId = 1;
        tovc.symbol = QStringLiteral("TOVC");
        f.services.session->setInstance(tovc);
        GlobalDefine::setNativeTokenId(1);
        return true;
    }

    // Opens a route over whatever is open and gives its controller.
    template<typename T>
    T *open(const QString &route, const QVariantMap &arguments = {})
    {
        if (!navigator.open(route, arguments))
            return nullptr;
        return top<T>();
    }
    template<typename T>
    T *top()
    {
        return f.top<T>();
    }
    // Starts from an empty stack with this route.
    template<typename T>
    T *openAlone(const QString &route, const QVariantMap &arguments = {})
    {
        if (!navigator.replaceAll(route, arguments))
            return nullptr;
        settle();
        return top<T>();
    }
    static void settle() { PageFixture::settle(); }

    // The send page over the TOVC list, with fee and balance loaded.
    SendController *openSend(WalletTransactionController **list = nullptr)
    {
        auto *transactions = openAlone<WalletTransactionController>(
            QStringLiteral("/walletTransaction"),
            {{QStringLiteral("model"), QVariantMap{{QStringLiteral("symbol"), QStringLiteral("TOVC")},
                                                   {QStringLiteral("tokenId"), QStringLiteral("1")},
                                                   {QStringLiteral("tokenBalance"), QStringLiteral("0.0")}}}});
        if (list)
            *list = transactions;
        if (!transactions)
            return nullptr;
        transactions->sendAction();
        auto *send = top<SendController>();
        if (send && !QTest::qWaitFor([&] { return send->feeLoaded() && send->balanceText() != QStringLiteral("--"); },
                                     10000))
            return nullptr;
        return send;
    }

    // The paths of the chain's requests since the last clear ("module.method"
    // for the node's merged API), in order.
    QStringList paths() const
    {
        QStringList list;
        for (const Json &request : f.chain.requests()) {
            std::string target = request.value("target", std::string());
            const auto module = target.find("module=");
            const auto method = target.find("method=");
            if (module != std::string::npos && method != std::string::npos) {
                auto value = [&](std::size_t at) {
                    const std::string rest = target.substr(at);
                    return rest.substr(rest.find('=') + 1, rest.find('&') - rest.find('=') - 1);
                };
                list << QString::fromStdString(value(module) + "." + value(method));
            } else {
                list << QString::fromStdString(target.substr(0, target.find('?')));
            }
        }
        return list;
    }

    qsizetype records() const
    {
        const auto found = DBUtil::instance().findTransRecordByWalletAndToken(alice.walletAddress, 1);
        return found ? found->size() : -1;
    }

    static QString text(const char *key) { return Translator::instance().translate(QString::fromLatin1(key)); }
};
