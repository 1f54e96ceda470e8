#pragma once

#include "core/aes_util.h"
#include "core/mnemonic_generator.h"

#include <QFuture>
#include <QPromise>
#include <QTest>

// What the wallet-core tests share: their own cipher IV (a deployment reads
// its IV from configuration), a wallet password, the first BIP-39 mnemonic
// and a way to wait for background results.
namespace CoreFixture {

inline const QByteArray kTestIv("TestIv0123456789");
inline const QString kPassword = QStringLiteral("Corvid2024pass");
inline const QString kMnemonic = QStringLiteral(
        "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about");

// Sets the test IV and loads the shipped word list.
inline bool prepare()
{
    AESUtil::setIv(kTestIv);
    return MnemonicGenerator::loadLanguage(QStringLiteral(CORVID_SOURCE_DIR "/assets")) == 1;
}

// The result of future, with the event loop running meanwhile.
template<typename T>
T await(QFuture<T> future, int timeoutMs = 30000)
{
    if (!QTest::qWaitFor([&] { return future.isFinished(); }, timeoutMs))
        qFatal("a background result did not arrive");
    return future.result();
}

// A future that ends without an answer, as when whatever should answer it
// (a dialog, a reader) goes away: its promise is dropped unfinished.
template<typename T>
QFuture<T> abandonedFuture()
{
    QPromise<T> promise;
    promise.start();
    return promise.future();
}

}
