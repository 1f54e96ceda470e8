#pragma once

// The cross-instance page's world: the shared page fixture with its
// navigator (the real route table, pages as plain objects), a stored,
// current wallet made from public test words (its password is
// CoreFixture's), the two instances of the local chain stored, and helpers
// that read the chain.

#include "net/apis.h"
#include "pages/page_fixture.h"
#include "pages/wallet_transaction/wallet_cross_case_controller.h"
#include "screens/navigator.h"

#include <QTest>

class CrossNodeFixture
{
public:
    static constexpr qint64 kCoin = 1000000000;

    PageFixture f;
    Navigator *navigator = nullptr; // the fixture's: the real route table, pages as plain objects
    CreateWalletEntity wallet;

    // withNavigator false: the caller brings the application's shell, whose
    // navigator and password dialogs the pages then use.
    bool start(QString *error, bool withNavigator = true)
    {
        if (!f.startWithInstances(error))
            return false;
        if (withNavigator)
            navigator = &f.navigator();
        wallet = f.addWallet({.name = QStringLiteral("Cross"), .words = CoreFixture::kMnemonic});
        return true;
    }

    // Fresh balances: TOVC on both instances and MUVO on its own (a row of
    // 0 stays a row of the explorer's list).
    void fund(qint64 tovcOn1, qint64 tovcOn2, qint64 muvoOn2)
    {
        const std::string address = wallet.walletAddress.toStdString();
        f.chain.admin(QStringLiteral("/admin/fixture"),
                      {{"balances", Json::array({{{"instance", 1}, {"address", address}, {"token", 1}, {"units", 0}},
                                                 {{"instance", 2}, {"address", address}, {"token", 1}, {"units", 0}},
                                                 {{"instance", 2}, {"address", address}, {"token", 2}, {"units", 0}}})}});
        f.fund(wallet.walletAddress, tovcOn1, 1, 1);
        f.fund(wallet.walletAddress, tovcOn2, 2, 1);
        f.fund(wallet.walletAddress, muvoOn2, 2, 2);
    }

    // Opens the page and waits until the from side is loaded.
    WalletCrossCaseController *openPage()
    {
        if (!navigator->replaceAll(QStringLiteral("/crossNode")))
            return nullptr;
        auto *page = navigator->topPage();
        auto *cross = qobject_cast<WalletCrossCaseController *>(page->property("controller").value<QObject *>());
        if (!cross || !QTest::qWaitFor([&] { return cross->gasLoaded() && !cross->comeTokenName().isEmpty(); }, 10000))
            return nullptr;
        return cross;
    }

    // The balance text of a token on an instance, as the explorer gives it.
    QString balance(qint64 instance, const QString &token)
    {
        auto future = Apis::getUsedTokenBalanceDetail(instance, wallet.walletAddress);
        if (!QTest::qWaitFor([&] { return future.isFinished(); }, 10000) || !future.result().ok())
            return {};
        for (const auto &row : future.result().value().data.value_or(QList<GetUsedTokenBalanceDetailEntity::Datum>()))
            if (row.tokenName == token)
                return row.tokenBalance.value_or(QString());
        return QStringLiteral("0");
    }

    // The broadcasts the chain received since the last clear.
    QList<Json> broadcasts()
    {
        QList<Json> list;
        for (const Json &request : f.chain.requests())
            if (request.value("path", std::string()) == "/broadcast/mail/tx/v2")
                list << request;
        return list;
    }

    qsizetype records(qint64 token)
    {
        return DBUtil::instance().findTransRecordByWalletAndToken(wallet.walletAddress, token).value().size();
    }

    static QString text(const char *key) { return Translator::instance().translate(QString::fromLatin1(key)); }
};
