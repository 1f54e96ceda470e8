#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// What a restore starts from: the mnemonic words or a private key ("0x" form).
namespace WalletImportType {
Q_NAMESPACE

enum Value { word, privateKey };
Q_ENUM_NS(Value)

// The kind in an argument: the value, its number, or its name (also as
// "WalletImportType.privateKey"); anything else is word.
Value fromArgument(const QVariant &argument);
}
