// Writes batches of wallets into a store until it is killed:
//   store_crash_writer <folder> <rows per batch> <first batch number>
// Prints "ready" once open, "begin N" before and "committed N" after each batch.

#include "store/db_util.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 64;
    DBUtil db;
    if (!db.init(args[1]))
        return 2;
    const int rows = args[2].toInt();
    QTextStream out(stdout);
    out << "ready" << Qt::endl;
    for (int batch = args[3].toInt();; ++batch) {
        QList<CreateWalletEntity> wallets;
        wallets.reserve(rows);
        for (int i = 0; i < rows; ++i) {
            CreateWalletEntity wallet;
            wallet.walletAddress = QStringLiteral("N%1-%2").arg(batch).arg(i);
            wallet.groupName = QStringLiteral("batch-%1").arg(batch);
            wallet.mnemonic = QString(200, QLatin1Char('m'));
            wallets << wallet;
        }
        out << "begin " << batch << Qt::endl;
        if (!db.batchPutAllWalletEntity(wallets))
            return 3;
        out << "committed " << batch << Qt::endl;
    }
}
