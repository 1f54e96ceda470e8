/*
 * Withholds secret fields from views by exact, case-sensitive name and numbers the role names it
 * is given.
 */
#include "state/record_list_model.h"

bool RecordListModelBase::isSecretField(const QByteArray &name)
{
    static const QSet<QByteArray> secrets{"mnemonic", "privateKey", "walletPwd", "keySalt", "biometricEncrypt",
                                          "biometricIV", "password"};
    return secrets.contains(name);
}

void RecordListModelBase::setRoleNames(const QList<QByteArray> &names)
{
    m_roles.clear();
    // The template's data() subtracts Qt::UserRole again to find the field, so the order of names
    // matters.
    for (int i = 0; i < names.size(); ++i)
        m_roles.insert(Qt::UserRole + i, names.at(i));
}
