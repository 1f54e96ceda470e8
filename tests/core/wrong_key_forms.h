#pragma once

#include "core/key.h"

#include <QTest>

// Rows of private-key bytes that are not the 48-byte PKCS#8 Ed25519 form,
// in the column "key".
inline void addWrongKeyFormRows()
{
    Key raw;
    raw.fromRawPrivateKey(QByteArray(32, '\x42'));
    const QByteArray good = raw.genPrivateKey();
    QTest::addColumn<QByteArray>("key");

    auto changed = [&good](int index, int value) {
        QByteArray bytes = good;
        bytes[index] = char(value);
        return bytes;
    };
    QTest::newRow("second byte changed") << changed(1, 0x2F);
    QTest::newRow("inner length changed") << changed(15, 0x21);
    QTest::newRow("47 bytes") << good.left(47);
    QTest::newRow("15 bytes") << good.left(15);
    QTest::newRow("33 bytes") << good.left(33);
    QTest::newRow("raw 32 bytes") << QByteArray(32, '\x42');
    QTest::newRow("empty") << QByteArray();
    // Length bytes that agree with a 49-byte key: still not the 48-byte form.
    QByteArray longer = changed(1, 0x2F) + 'x';
    longer[15] = char(0x21);
    QTest::newRow("49 bytes, lengths agree") << longer;
}
