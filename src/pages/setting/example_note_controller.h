/*
 * Exposes a single read-only text to QML; being CONSTANT, it has no change signal for bindings to
 * follow.
 */
#pragma once

#include "ui/navigation/page_controller.h"

#include <QtQml/qqmlregistration.h>

// A short note page ("/exampleNote").
class ExampleNoteController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QString note READ note CONSTANT)

public:
    QString note() const;
};
