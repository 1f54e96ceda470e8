#include "core/secure_wipe.h"

#include <sodium.h>

namespace SecureWipe {

void wipe(void *data, size_t size)
{
    if (data && size)
        sodium_memzero(data, size);
}

void wipe(QByteArray &bytes)
{
    if (!bytes.isEmpty())
        wipe(bytes.data(), size_t(bytes.size())); // data() detaches: wipes our copy only
    bytes.clear();
}

void wipe(QString &text)
{
    if (!text.isEmpty())
        wipe(text.data(), size_t(text.size()) * sizeof(QChar));
    text.clear();
}

void wipeInPlace(QString &text)
{
    QString::DataPointer &buffer = text.data_ptr();
    // Text over static data (a literal) has no buffer of its own to wipe.
    if (buffer.isMutable() && buffer.size > 0)
        wipe(buffer.data(), size_t(buffer.size) * sizeof(QChar));
    text.clear();
}

void wipe(std::string &text)
{
    wipe(text.data(), text.size());
    text.clear();
}

void wipe(std::vector<unsigned char> &bytes)
{
    wipe(bytes.data(), bytes.size());
    bytes.clear();
}

}
