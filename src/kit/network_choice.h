#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// What the first-run network choice does with the user's pick: it marks that
// a network was chosen, stores the network's name, tells the user, and asks
// for the network's data to be loaded again. The reload itself belongs to
// start-up (the endpoint bases, the instance list, the selected wallet and
// the trace base): it listens to networkChosen.
class NetworkChoice : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Row { MainNetwork = 0, KelNetwork = 1 };
    Q_ENUM(Row)

    static NetworkChoice *instance();
    static NetworkChoice *create(QQmlEngine *, QJSEngine *);

    // "Kelnet" for row 1, "Mainnet" for any other row.
    Q_INVOKABLE static QString networkName(int row);
    // The translation key of the row's title: "main_network" or "kel_network".
    Q_INVOKABLE static QString titleKey(int row);
    Q_INVOKABLE static QString descriptionKey(int row);

    // Stores the choice, toasts "switched_node_network" + the row's title,
    // then sends networkChosen.
    Q_INVOKABLE void confirmSelect(int row);

signals:
    // The stored network changed: reload its data (not awaited).
    void networkChosen(const QString &name);

private:
    using QObject::QObject;
};
