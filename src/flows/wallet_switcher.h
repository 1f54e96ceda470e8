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

    // "/walletSelect" in settings mode. The page is opened first, so its
    // controller exists (made for it, or the one the main page keeps) when
    // it is told to load, whichever switcher screen opened before.
    void openList(Navigator &navigator);
    // The switch-mode sheet.
    void showSheet();

signals:
    // The list page is on top: the switcher shows settings mode from its
    // first group, loaded afresh.
    void listOpened();
    void sheetRequested();
};
