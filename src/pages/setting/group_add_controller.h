#pragma once

#include "screens/page_controller.h"

#include <QtQml/qqmlregistration.h>

// Adding an empty wallet group ("/addWalletGroup"): a trimmed name that no
// group has yet and that is no default group's name.
class GroupAddController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QString nameText READ nameText WRITE setNameText NOTIFY nameTextChanged)
    // The key of the line under the field, empty while the name may go.
    Q_PROPERTY(QString nameProblem READ nameProblem NOTIFY nameTextChanged)

public:
    explicit GroupAddController(QObject *parent = nullptr);

    QString nameText() const { return m_name; }
    void setNameText(const QString &text);
    QString nameProblem() const;

    Q_INVOKABLE void saveAction();

signals:
    void nameTextChanged();

private:
    QString m_name;
};
