#pragma once

#include "screens/page_controller.h"
#include "state/record_list_model.h"
#include "ui/secret_clipboard.h"
#include "wallets/batch_wallets.h"

#include <QByteArray>
#include <QtQml/qqmlregistration.h>

// The words of a new batch ("/batchCreateConfirm"): every wallet of the
// group as stored, with its words, and one copy of them all once the user
// says the place is safe. The copy is marked secret for clipboard managers
// and taken off the clipboard after a minute if it is still there; the
// words are wiped when the page closes.
class BatchCreateConfirmController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QObject *walletList READ walletListModel CONSTANT)
    Q_PROPERTY(int walletCount READ walletCount NOTIFY walletCountChanged)
    Q_PROPERTY(bool isBoxChecked READ isBoxChecked NOTIFY isBoxCheckedChanged)

public:
    static constexpr int ClipboardClearMs = SecretClipboard::ClearMs;

    // A wallet as the list shows it.
    struct WalletRow
    {
        QString nameText;
        QString addressText;
        QString wordsText;

        static constexpr auto roles()
        {
            return std::make_tuple(field("nameText", &WalletRow::nameText), field("addressText", &WalletRow::addressText),
                                   field("wordsText", &WalletRow::wordsText));
        }
    };

    explicit BatchCreateConfirmController(QObject *parent = nullptr);
    ~BatchCreateConfirmController() override;

    QObject *walletListModel() { return &m_walletList; }
    int walletCount() const { return int(m_walletList.count()); }
    bool isBoxChecked() const { return m_isBoxChecked; }
    bool hasCopied() const { return m_hasCopied; }

    // The copy's text: one block per wallet, an empty line between blocks.
    QString copyText() const;

    Q_INVOKABLE void changeBoxState();
    Q_INVOKABLE void copyAction();
    Q_INVOKABLE void toWalletManageAction();
    Q_INVOKABLE void backAction();

signals:
    void walletCountChanged();
    void isBoxCheckedChanged();

protected:
    void onInit() override;
    void onClose() override;

private:
    void initData();
    void wipeRows();
    void clearClipboardIfStillOurs();

    QString m_groupName;
    BatchWallets::SharedSecret m_password;
    RecordListModel<WalletRow> m_walletList;
    bool m_isBoxChecked = false;
    bool m_hasCopied = false;
};
