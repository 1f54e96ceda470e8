/*
 * Passes each non-blank text on, untrimmed, as a signal of one shared object.
 */
#include "app/toast_util.h"

ToastUtil *ToastUtil::instance()
{
    static ToastUtil toast;
    return &toast;
}

void ToastUtil::showToast(const QString &text)
{
    if (text.trimmed().isEmpty())
        return;
    emit instance()->toastRequested(text);
}
