#pragma once

#include "screens/page_controller.h"

#include <QtQml/qqmlregistration.h>

// The end of a full-node application ("/applyFullNodeSuccess"): the node is
// active; "ok" closes every page of the application at once.
class ApplyFullNodeSuccessController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")

public:
    explicit ApplyFullNodeSuccessController(QObject *parent = nullptr);

    Q_INVOKABLE void okAction();
};
