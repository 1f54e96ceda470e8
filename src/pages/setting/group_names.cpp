/*
 * Checks typed group names against the reserved default names, answering with a translation key
 * instead of shown text.
 */
#include "pages/setting/group_names.h"

#include "app/global_define.h"

using namespace Qt::StringLiterals;

namespace GroupNames {

bool isDefaultName(const QString &name)
{
    const QString trimmed = name.trimmed();
    for (const QString &reserved : GlobalDefine::defaultGroupNameList()) {
        if (trimmed.compare(reserved, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString problemKey(const QString &name, bool forDefaultGroup)
{
    // The default group skips the check, so a reserved name passes for it.
    return !forDefaultGroup && isDefaultName(name) ? u"group_name_reserved"_s : QString();
}

}
