#pragma once

#include "app/currency_select_entity.h"

#include <QString>
#include <QStringList>

// Every setting of the application under its fixed key, with its default.
// One-time facts have setters without an argument that always write true.
class GlobalDataSp
{
public:
    static bool init(const QString &path = {});

    static int getLanguage();                 // "language": 0 follows the device
    static bool putLanguage(int index);      // whether it reached the store
    static int getTheme();                    // "theme": 0 light, else dark
    static bool putTheme(int theme);          // whether it reached the store

    static CurrencySelectEntity getCurrencySelect();   // "currencyUnit"
    static bool putCurrencySelect(const CurrencySelectEntity &entity);
    static QString currencySymbol();
    static QString currencyName();

    static QString getCurrentNodeNetwork();   // "currentNodeNetwork", "Mainnet" when empty
    static void putCurrentNodeNetwork(const QString &name);

    static bool getIsNetSelected();           // "isNetSelected"
    static void putIsNetSelected();
    static bool getIsAppInit();               // "appInit"
    static void putIsAppInit();
    static bool getIsAppInitDelNode();        // "isAppInitDelNode"
    static void putIsAppInitDelNode();

    static QStringList getEnableFullNodeAddress();   // "enableFullNodeAddress"
    static void putEnableFullNodeAddress(const QStringList &addresses);
    static QString getDappFavIdListStr();            // "dappFavIdListStr"
    static void putDappFavIdListStr(const QString &text);
    static QString getDappNoNoticeIdListStr();       // "dappNoNoticeIdListStr"
    static void putDappNoNoticeIdListStr(const QString &text);
    // Earlier versions kept the DApp directory's last answers here
    // ("dappIndexCache", "dappExploreCache"); the directory now keeps them
    // in a file of its own. Removes them when present (once: then they are
    // gone).
    static bool dropDappDirectoryCopies();
};
