/*
 * Passes toast texts on as a signal and draws nothing; the static entry forwards to one shared
 * object, which updates its background colour first, so a listener reading the colour finds the
 * current one.
 */
#include "ui/toast_util.h"

#include "ui/theme_color.h"

ToastUtil *ToastUtil::instance()
{
    static ToastUtil util;
    return &util;
}

ToastUtil::ToastUtil()
    : m_background(ThemeColor::instance()->configColor(ColorsKey::c_000000_222222))
{
}

void ToastUtil::showToast(const QString &text)
{
    instance()->show(text);
}

void ToastUtil::show(const QString &text)
{
    if (text.trimmed().isEmpty())
        return;
    // The background follows the theme in effect when the toast is shown.
    const QColor background = ThemeColor::instance()->configColor(ColorsKey::c_000000_222222);
    if (background != m_background) {
        m_background = background;
        emit styleChanged();
    }
    emit toastRequested(text);
}
