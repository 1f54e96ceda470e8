#pragma once

#include "core/async.h"
#include "store/backup_document.h"

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class DBUtil;

// The import screens' common road: the text is read and decoded on a worker
// into the wallets and groups to merge, then merged on the UI thread in one
// transaction (a failure leaves the store as it was).
namespace WalletMerge {

struct Decoded
{
    std::optional<BackupDocument::Merge> merge; // nothing: failed (error says why)
    QString error;
    bool empty = false;                         // a JSON export without groups: nothing to do
    bool damaged = false;                       // opened, but not a readable document
    bool backup = false;                        // a data back-up: its merge announces nothing
    bool invalid = false;                       // read, but not a JSON export (not JSON, or not its format)
    QStringList notAddresses = {};              // the names of wallet entries without a wallet address
};

// A JSON wallet export: default group names become the current language's
// default name; an empty list decodes to an empty merge. A file with a
// wallet entry whose address is not a wallet address is refused whole, the
// entries named: the address is what the wallet would show and hand out.
Decoded decodeJsonExport(const QByteArray &text, const QStringList &defaultNames, const QString &defaultName,
                         const QString &now);

// Every import road's one proof, whatever the file: a wallet's address is
// only the file's claim. A wallet with a secret keeps none of the file's
// public key, DApp or miner address (its first unlock derives them and must
// give the address claimed); one without a secret is a watched wallet. An
// entry whose address is no wallet address refuses the file, the entries
// named: the address is what the wallet would show and hand out.
Decoded claimsOnly(Decoded decoded);

enum class Outcome { Nothing, Imported, Failed, Damaged, Invalid, NotAddresses };

struct Result
{
    Outcome outcome = Outcome::Nothing;
    QStringList notAddresses = {};   // NotAddresses: the entries' names, in the file's order
};

// Runs decode and the proof (claimsOnly) on a worker, then merges on the UI thread while the context
// lives (a closed screen merges nothing). Nothing when there was nothing to
// merge; Damaged, Invalid or NotAddresses when the decoding says so, else
// Failed (logged) when reading or the store failed.
Async::Chain<Result> run(QObject *context, DBUtil *store, std::function<Decoded()> decode);

// A JSON export text from the user (a field or a file's bytes): the
// decoding with the current default group names and time.
std::function<Decoded()> jsonDecoder(std::function<std::optional<QByteArray>(QString *error)> read);

}
