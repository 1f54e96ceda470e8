#pragma once

#include "net/models/get_token_list_entity.h"

#include <QList>
#include <QString>

#include <optional>

// The token deployment form's rules, apart from the screen: what each field
// takes, what refuses the form (as the toast's key) and whether a name or
// symbol is taken already.
struct TokenDeployForm
{
    // The largest total supply, in whole coins; times 10^9 it still fits
    // the chain's signed 64-bit amounts.
    static constexpr qint64 kMaxSupply = 1000000000;

    QString owner;
    QString name;
    QString symbol;
    QString info;
    QString supply;

    // The first refusal of the form as typed (not trimmed), before anyone
    // is asked for a password. Without a token list a name or symbol is
    // not checked against it yet.
    std::optional<QString> refusal(const std::optional<QList<GetTokenListDatum>> &tokens) const;
    // A clash with the list: "token_name_already_exists" or
    // "token_symbol_already_exists"; nothing when both are free.
    std::optional<QString> clash(const QList<GetTokenListDatum> &tokens) const;

    // The supply in 10^-9 coin: nothing unless it is a whole number from 1 to kMaxSupply.
    static std::optional<qint64> supplyUnits(const QString &supply);
    // Whether an edit of the supply field may stand: digits only, at most
    // kMaxSupply (any length of pasted digits is read); empty is fine.
    static bool acceptsSupply(const QString &text);

    // Some token of the list has the name (symbol), compared in lower case;
    // a token without one never matches.
    static bool isNameInvalid(const QList<GetTokenListDatum> &tokens, const QString &name);
    static bool isSymbolInvalid(const QList<GetTokenListDatum> &tokens, const QString &symbol);
};
