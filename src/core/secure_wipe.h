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
// Overwrites the text's buffer itself, shared or not, so every copy that
// shares it reads zeros afterwards (wipe(QString &) detaches and wipes a
// copy of its own when the buffer is shared). For a secret whose holder is
// done with every copy of it.
void wipeInPlace(QString &text);
}
