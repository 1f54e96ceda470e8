#pragma once

#include <QFuture>
#include <QString>
#include <QStringList>

// Makes or restores a wallet record off the UI thread: one background task
// per call, its inputs copied in and its one result copied back.
//
// Results: the wallet record JSON; "-1 " followed by the first restore word
// that is not in the list (as typed); "" when the derivation failed (the
// reason goes to the diagnostic log, never the input).
class CreateWalletUtil
{
public:
    // passphrase: "" for none. text: the words of a new wallet, or for a
    // restore the words separated by single spaces or a key beginning "0x".
    static QFuture<QString> createEvent(const QString &passphrase, const QString &text, bool isRestore,
                                        const QStringList &wordList);

    // The work of one task; throws CoreError when called on the UI thread.
    static QString createWallet(const QString &passphrase, const QString &text, bool isRestore,
                                const QStringList &wordList);
};
