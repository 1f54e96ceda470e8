#pragma once

#include "screens/page_controller.h"

#include <QString>

// Stands in for the controller of a screen that is not built yet, under the
// real controller's type name.
class PlaceholderController : public PageController
{
    Q_OBJECT
    Q_PROPERTY(QString typeName READ typeName CONSTANT)
    Q_PROPERTY(int initCount READ initCount NOTIFY lifeCycleChanged)
    Q_PROPERTY(int closeCount READ closeCount NOTIFY lifeCycleChanged)

public:
    explicit PlaceholderController(QString typeName, QObject *parent = nullptr);

    QString typeName() const { return m_typeName; }
    int initCount() const { return m_initCount; }
    int closeCount() const { return m_closeCount; }

signals:
    void lifeCycleChanged();

protected:
    void onInit() override;
    void onClose() override;

private:
    QString m_typeName;
    int m_initCount = 0;
    int m_closeCount = 0;
};
