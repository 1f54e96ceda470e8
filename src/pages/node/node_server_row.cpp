/*
 * Turns one node server into its card's texts. A missing address and an empty one are treated
 * alike: both show "-" and cannot be copied.
 */
#include "pages/node/node_server_row.h"

using namespace Qt::StringLiterals;

namespace {

QString shown(const std::optional<QString> &address)
{
    // The dereference is reached only with a non-empty value, so it never touches an absent one.
    return address.value_or(QString()).isEmpty() ? u"-"_s : *address;
}

}

NodeServerRow NodeServerRow::of(const NodeServerEntity::Content &server)
{
    NodeServerRow row;
    row.walletText = shown(server.walletAddress);
    row.minerText = shown(server.minerAddress);
    row.walletCopyable = !server.walletAddress.value_or(QString()).isEmpty();
    row.minerCopyable = !server.minerAddress.value_or(QString()).isEmpty();
    // Symbol "A" with role "B" gives "A (B)"; a missing role gives "A ()".
    for (const auto &instance : server.maintainVoList.value_or(QList<NodeServerEntity::MaintainVoList>()))
        row.instanceItems << instance.instanceSymbol.value_or(QString()) + u" ("_s + instance.nodeRole.value_or(QString())
                                 + u")"_s;
    row.instanceText = row.instanceItems.isEmpty() ? u"-"_s : row.instanceItems.first();
    return row;
}
