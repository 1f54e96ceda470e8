#pragma once

#include "screens/page_controller.h"

#include <QtQml/qqmlregistration.h>

// "/walletImportJson": a JSON wallet export pasted into a field; its groups
// and the wallets whose addresses are new are stored.
class ImportJsonController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(bool nextEnabled READ nextEnabled NOTIFY nextEnabledChanged)

public:
    bool nextEnabled() const { return m_nextEnabled; }
    QString wordsText() const { return m_text.trimmed(); }

    // Every change of the field.
    Q_INVOKABLE void tfHandle(const QString &text);
    Q_INVOKABLE void nextAction();

signals:
    void nextEnabledChanged();

private:
    QString m_text;
    bool m_nextEnabled = false;
    bool m_importing = false;
};
