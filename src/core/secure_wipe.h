#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

// Overwrites secret material in place (sodium_memzero, which the optimiser
// may not drop) before the memory is released. Call on every copy of a
// mnemonic, seed, passphrase, password or private key once it is used.
namespace SecureWipe {
void wipe(QByteArray &bytes);
void wipe(QString &text);
void wipe(std::string &text);
void wipe(std::vector<unsigned char> &bytes);
void wipe(void *data, size_t size);
}
