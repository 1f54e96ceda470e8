#pragma once

#include "net/json_record.h"
#include "net/models/node_server_entity.h"

#include <QString>
#include <QStringList>

// A node server as its card shows it: both addresses ("-" for none) and
// the instances it maintains, each as "<symbol> (<role>)" in the server's
// order; the closed dropdown shows the first ("-" for none).
struct NodeServerRow
{
    QString walletText;
    QString minerText;
    bool walletCopyable = false;
    bool minerCopyable = false;
    QStringList instanceItems;
    QString instanceText;

    static constexpr auto roles()
    {
        using R = NodeServerRow;
        return std::make_tuple(field("walletText", &R::walletText), field("minerText", &R::minerText),
                               field("walletCopyable", &R::walletCopyable), field("minerCopyable", &R::minerCopyable),
                               field("instanceItems", &R::instanceItems), field("instanceText", &R::instanceText));
    }

    static NodeServerRow of(const NodeServerEntity::Content &server);
};
