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
    // signature, that the signing key is the sender's address; and that the
    // form's instance is the transaction's (0 for a cross-instance transfer
    // out). Funds and height are the ledger's to check.
    static MailCheck check(const std::string &mailText, const std::string &instanceText);
};
