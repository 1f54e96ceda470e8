#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// The display names of the local send records' kinds (`tansType`). Each
// area that signs registers the kinds it writes as it registers its routes;
// the records page asks here, so no list of every signing screen is kept in
// one place. A name is made when shown, in the language then in effect.
class RecordKinds
{
public:
    using Name = std::function<QString()>;

    // Registering a kind again replaces its name (the route table may be
    // gathered more than once).
    static void add(qint64 kind, Name name);
    // The name of a translation key.
    static void addKey(qint64 kind, const QString &key);
    static bool has(qint64 kind);
    // Kinds nobody registered read as a plain transfer.
    static QString nameOf(qint64 kind);
};
