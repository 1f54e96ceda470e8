/*
 * Maps each kind to a function that makes its name; addKey() captures the key and not its text, so
 * nameOf() translates at each call.
 */
#include "app/record_kinds.h"

#include "app/string_res.h"
#include "app/translator.h"

#include <QHash>

namespace {

QHash<qint64, RecordKinds::Name> &names()
{
    static QHash<qint64, RecordKinds::Name> table;
    return table;
}

}

void RecordKinds::add(qint64 kind, Name name)
{
    names().insert(kind, std::move(name));
}

void RecordKinds::addKey(qint64 kind, const QString &key)
{
    add(kind, [key] { return Translator::instance().translate(key); });
}

bool RecordKinds::has(qint64 kind)
{
    return names().contains(kind);
}

QString RecordKinds::nameOf(qint64 kind)
{
    const auto found = names().constFind(kind);
    // An empty function also takes the fallback, since calling it would throw.
    return found != names().cend() && *found ? (*found)() : StringRes::transfer();
}
