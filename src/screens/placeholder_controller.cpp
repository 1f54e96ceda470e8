#include "screens/placeholder_controller.h"

PlaceholderController::PlaceholderController(QString typeName, QObject *parent)
    : PageController(parent)
    , m_typeName(std::move(typeName))
{
    setObjectName(m_typeName);
}

void PlaceholderController::onInit()
{
    ++m_initCount;
    emit lifeCycleChanged();
}

void PlaceholderController::onClose()
{
    ++m_closeCount;
    emit lifeCycleChanged();
}
