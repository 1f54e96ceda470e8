#pragma once

#include <QByteArray>
#include <QString>

// Records of a hierarchical (SLIP-0010 ed25519) derivation.

// Version texts written into the derived records; they take part in no
// computation.
struct KeyVersion
{
    QString privateVersion = QStringLiteral("0x0488ADE4");
    QString publicVersion = QStringLiteral("0x0488B21E");
};

struct CoinType
{
    QString curveSeed = QStringLiteral("ed25519 seed");
    int coin = 902;
    bool hardened = true; // ed25519 derives hardened steps only
};

// One side of a derived node.
struct Hdkey
{
    Hdkey() = default;
    Hdkey(QString version, QByteArray chainCode, QByteArray key, int depth);
    Hdkey(const Hdkey &) = default;
    Hdkey(Hdkey &&) = default;
    Hdkey &operator=(const Hdkey &) = default;
    Hdkey &operator=(Hdkey &&) = default;
    ~Hdkey(); // wipes the key and the chain code

    QString version;
    QByteArray chainCode; // 32 bytes
    QByteArray key;       // private: the 32-byte key; public: 0x00 + 32-byte key
    int depth = 0;
};

// A derived node: both sides, the coin type and the path text ("m/44'/...").
struct HdKeyPairx
{
    Hdkey publicKey;
    Hdkey privateKey;
    CoinType coinType;
    QByteArray path;
};
