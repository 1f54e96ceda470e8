#pragma once

#include "core/wallet.h"
#include "net/json_record.h"

#include <QString>

// Wallets of public BIP-39 vectors, so their keys are known to anyone: test use only.
struct TestWallet
{
    QString address;
    QString privateKeyHex;

    static TestWallet of(const char *words)
    {
        const Json record = Json::parse(Wallet::generateWithWords(QString::fromLatin1(words), {}).toStdString());
        return {QString::fromStdString(record["walletAddress"].get<std::string>()),
                QString::fromStdString(record["privateKey"].get<std::string>())};
    }
    static TestWallet alice()
    {
        return of("abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about");
    }
    static TestWallet bob()
    {
        return of("legal winner thank year wave sausage worth useful legal winner thank yellow");
    }
    static TestWallet carol()
    {
        return of("letter advice cage absurd amount doctor acoustic avoid letter advice cage above");
    }
};

constexpr qint64 kCoin = 1000000000;
constexpr qint64 kGas = 1000000;   // the devnet's fee of instance 1
