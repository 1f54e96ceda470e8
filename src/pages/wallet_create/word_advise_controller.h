#pragma once

#include "screens/page_controller.h"
#include "wallets/wallet_backup.h"

#include <QtQml/qqmlregistration.h>

// "/wordAdvise": three pages of advice on keeping the words, then the words.
class WordAdviseController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    // The translation key of the bottom button.
    Q_PROPERTY(QString buttonLabel READ buttonLabel NOTIFY buttonLabelChanged)
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)

public:
    bool isFromBackup() const { return m_isFromBackup; }
    QString buttonLabel() const { return m_buttonLabel; }
    int pageCount() const { return 3; }

    // The pager moved (position in pages, fractional while it slides).
    Q_INVOKABLE void pageControllerHandle(qreal position);
    // The bottom button: opens the words on the third page at rest and
    // answers -1; otherwise answers the page to slide to.
    Q_INVOKABLE int nextAction(qreal position);

signals:
    void buttonLabelChanged();

protected:
    void onInit() override;
    void onClose() override;

private:
    bool m_isFromBackup = false;
    WalletBackupRef m_backup;
    QString m_buttonLabel = QStringLiteral("next");
};
