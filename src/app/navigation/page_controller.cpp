/*
 * Stores the arguments before onInit() and sets the closed flag before onClose(), so a nested
 * close() does nothing.
 */
#include "app/navigation/page_controller.h"

PageController::PageController(QObject *parent)
    : QObject(parent)
{
}

void PageController::init(const QVariantMap &arguments)
{
    m_arguments = arguments;
    onInit();
}

void PageController::close()
{
    if (m_closed)
        return;
    m_closed = true;
    emit closedChanged();
    onClose();
}
