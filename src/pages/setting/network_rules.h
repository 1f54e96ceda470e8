#pragma once

#include "store/entities/node_entity.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// What a network row may hold. Addresses are the bases every service call
// is built on, so they are read strictly: "https://" with a host, or
// "http://" to a loopback host (the local chain); no user-info, query or
// fragment. Names are trimmed, unique, and the two built-in names belong to
// the built-in networks.
namespace NetworkRules {

inline constexpr int MaxNameLength = 50;

// Why a typed link is no acceptable base, each with a message of its own.
enum class LinkProblem {
    None,
    NoScheme,          // does not start with "https://" or "http://"
    NoHost,            // not an address, or no host in it
    UserInfo,          // a user name or password before the host
    QueryOrFragment,   // "?..." or "#..."
    PlainHttp,         // "http://" to a host that is not this machine
};

LinkProblem linkProblem(const QString &typed);
// The key of the line under a field whose link has this problem; empty for None.
QString problemKey(LinkProblem problem);

// The base as stored: blanks trimmed and every final "/" dropped, or
// nothing when the text is no acceptable base. Stored bases read back as
// themselves.
std::optional<QString> normalisedBase(const QString &typed);
// A typed link the form accepts (what the field's error line is about).
bool isValidLink(const QString &typed);

// "Mainnet" and "Kelnet", in any case.
bool isReservedName(const QString &name);
// The name, trimmed, is free: not reserved and no other row (all but
// `editedId`) has it, case ignored.
bool isFreeName(const QString &name, const QList<NodeEntity> &stored, qint64 editedId);

// The translation key of a network's shown name: "main_network" or
// "kel_network" for the built-in ones, empty for the others (which show
// their own name).
QString titleKey(const QString &networkName);
QString descriptionKey(const QString &networkName);

struct Form
{
    QString name;
    QString domain;
    QString scan;
    QString node;
    QString service;

    bool operator==(const Form &) const = default;
};

// A message: its key and the keys of the texts it is filled with.
struct Refusal
{
    QString key;
    QStringList argumentKeys;

    bool operator==(const Refusal &) const = default;
};

// The first check the form fails, in the order the user reads the
// messages; nothing when it may be stored. A link without a scheme is told
// by its field's own message, any other broken rule by the field's name and
// the rule.
std::optional<Refusal> refusal(const Form &form);

}
