/*
 * Moves the given values into the record and wipes key and chain code at its destruction.
 */
#include "core/hdkey.h"

#include "core/secure_wipe.h"

Hdkey::Hdkey(QString version, QByteArray chainCode, QByteArray key, int depth)
    : version(std::move(version)), chainCode(std::move(chainCode)), key(std::move(key)), depth(depth)
{
}

Hdkey::~Hdkey()
{
    SecureWipe::wipe(key);
    SecureWipe::wipe(chainCode);
}
