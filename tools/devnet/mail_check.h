#pragma once

#include "ledger.h"

#include <optional>
#include <string>

// The transaction inside a broadcast mail, or why the mail is refused.
struct MailCheck
{
    std::optional<ChainTx> tx;
    std::string refusal;
    Json mail;   // the mail as sent, echoed in the node's answer

    // Checks the form fields of a broadcast with the chain's own reading of
    // mails (mail_codec.h): the mail's members and their kinds, its hash,
    // the transaction's members and context, its hash, the Ed25519 sender
    // signature and that the signing key is the sender's address. The
    // instance the form names is kept with the transaction: which one a
    // kind must name, its funds and its height are the ledger's to check.
    static MailCheck check(const std::string &mailText, const std::string &instanceText);
};
