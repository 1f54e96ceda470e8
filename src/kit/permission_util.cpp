/*
 * Runs the given action at once, skipping an empty or non-callable one.
 */
#include "kit/permission_util.h"

void PermissionUtil::storage(const std::function<void()> &action)
{
    if (action)
        action();
}

void PermissionUtil::storage(QJSValue action)
{
    if (action.isCallable())
        action.call();
}
