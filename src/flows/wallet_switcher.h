#pragma once

#include <QObject>
#include <QString>

class Navigator;

// The wallet switcher, which the wallet area owns, as other areas ask for
// it: its page in settings mode, or its sheet in switch mode over the screen
// on top. The wallet area listens; nobody reaches its controllers.
class WalletSwitcher : public QObject
{
    Q_OBJECT

public:
    static inline const QString ListRoute = QStringLiteral("/walletSelect");

    explicit WalletSwitcher(QObject *parent = nullptr);

    // "/walletSelect" in settings mode. A switcher already made is told
    // first, so it starts from its first group.
    void openList(Navigator &navigator);
    // The switch-mode sheet.
    void showSheet();

signals:
    void listOpening();
    void sheetRequested();
};
