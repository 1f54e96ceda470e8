#pragma once

#include <QString>

// The names a user's wallet group may take. The default group is found by
// its name in the language in effect (its list card, a language switch
// renaming it), so no other group may carry any language's default name,
// in any case.
namespace GroupNames {

// A default group name of any language, blanks around it and case ignored.
bool isDefaultName(const QString &name);

// The key of the line under the name field, empty when the name may be
// stored; `forDefaultGroup`: the default group itself is being renamed.
QString problemKey(const QString &name, bool forDefaultGroup);

}
