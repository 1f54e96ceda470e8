#pragma once

// The cross-instance page's world: the shared page fixture with its
// navigator (the real route table, pages as plain objects), a current
// wallet made from public test words (its password is CoreFixture's), the
// two instances of the local chain stored, and helpers that read the chain.

#include "core/aes_util.h"
#include "core/wallet.h"
#include "net/apis.h"
#include "net/current_wallet.h"
#include "pages/page_fixture.h"
#include "pages/wallet_transaction/wallet_cross_case_controller.h"
#include "ui/navigation/navigator.h"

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
        if (!f.start(error))
            return false;
        if (withNavigator)
            navigator = &f.navigator();

        wallet.name = QStringLiteral("Cross");
        wallet.walletType = 1;
        wallet.mnemonic = AESUtil::aesCbcEncrypt(CoreFixture::kMnemonic, CoreFixture::kPassword);
        wallet.walletAddress = addressOfTestWords();
        Session::instance()->setWallet(wallet);
        CurrentWallet::setAddressSource([address = wallet.walletAddress] { return address; });

        QList<InstanceListEntity> instances{instance(1, QStringLiteral("TOVC"), 1, true),
                                            instance(2, QStringLiteral("MUVO"), 2, false)};
        if (!DBUtil::instance().replaceInstanceList(instances)) {
            *error = QStringLiteral("instances not stored");
            return false;
        }
        Session::instance()->setInstance(instances.first());
        return true;
    }

    // Fresh balances: TOVC on both instances and MUVO on its own.
    void fund(qint64 tovcOn1, qint64 tovcOn2, qint64 muvoOn2)
    {
        const std::string address = wallet.walletAddress.toStdString();
        f.chain.admin(QStringLiteral("/admin/fixture"),
                      {{"balances", Json::array({{{"instance", 1}, {"address", address}, {"token", 1}, {"units", tovcOn1}},
                                                 {{"instance", 2}, {"address", address}, {"token", 1}, {"units", tovcOn2}},
                                                 {{"instance", 2}, {"address", address}, {"token", 2}, {"units", muvoOn2}}})}});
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

private:
    static InstanceListEntity instance(qint64 id, const QString &symbol, qint64 token, bool current)
    {
        InstanceListEntity entity;
        entity.instanceId = id;
        entity.symbol = symbol;
        entity.name = symbol;
        entity.appName = symbol;
        entity.tokenId = token;
        entity.isCurrent = current;
        return entity;
    }

    static QString addressOfTestWords()
    {
        const Json record = Json::parse(Wallet::generateWithWords(CoreFixture::kMnemonic, {}).toStdString());
        return QString::fromStdString(record["walletAddress"].get<std::string>());
    }
};
