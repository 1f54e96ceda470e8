#pragma once

#include "screens/page_controller.h"
#include "store/entities/wallet_group_entity.h"

#include <QtQml/qqmlregistration.h>

// Renaming or deleting one wallet group ("/editWalletGroup", the group under
// "model"). Only the default group may take a default group's name. The
// default group and a group that still holds wallets are never deleted; a
// deletion asks for the selected wallet's password first.
class GroupEditController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QString nameText READ nameText WRITE setNameText NOTIFY nameTextChanged)
    Q_PROPERTY(bool hasName READ hasName NOTIFY nameTextChanged)
    // The key of the line under the field, empty while the name may go.
    Q_PROPERTY(QString nameProblem READ nameProblem NOTIFY nameTextChanged)

public:
    explicit GroupEditController(QObject *parent = nullptr);

    QString nameText() const { return m_name; }
    void setNameText(const QString &text);
    bool hasName() const { return !m_name.trimmed().isEmpty(); }
    QString nameProblem() const;
    const WalletGroupEntity &groupModel() const { return m_group; }

    Q_INVOKABLE void saveAction();
    // After the page's question: refuses, or asks for the password and deletes.
    Q_INVOKABLE void deleteAction();

signals:
    void nameTextChanged();
    // The group may not go: the reason's translation key.
    void deleteRefused(const QString &reasonKey);
    // The deletion ran; the page shows its result, then leaves.
    void deleteFinished(bool deleted);

protected:
    void onInit() override;

private:
    void deleteGroup();

    WalletGroupEntity m_group;
    QString m_name;
};
