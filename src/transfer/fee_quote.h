#pragma once

#include "core/decimal.h"

#include <QFuture>
#include <QObject>
#include <QString>

// The fee of one transaction on an instance, as every form that signs
// reads and shows it. reload() asks the node; an answer to an older reload
// is dropped, and so is every answer once the owner (the screen's
// controller) closes or goes. The fee is kept in base units and turned into
// coins exactly; a failed reload keeps the fee known before, not loaded.
class FeeQuote : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 units READ units NOTIFY unitsChanged)
    // The fee in coins, every decimal and at least one ("0.001", "1.0").
    Q_PROPERTY(QString unitsText READ unitsText NOTIFY unitsTextChanged)
    // Its worth in the chosen currency ("$ 0.3", "< $ 0.1"); "$ 0.0"
    // before any fee came.
    Q_PROPERTY(QString fiatText READ fiatText NOTIFY fiatTextChanged)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY loadedChanged)
    // Why the last reload failed; "" after one that did not.
    Q_PROPERTY(QString failureText READ failureText NOTIFY failureTextChanged)

public:
    explicit FeeQuote(QObject *owner);

    // Asks for the fee on `instance`. The future gives true once this
    // reload's fee came and false when it failed; it is cancelled when a
    // newer reload overtook it or the owner closed.
    QFuture<bool> reload(qint64 instance);

    qint64 units() const { return m_units; }
    Decimal coins() const;
    QString unitsText() const;
    QString fiatText() const;
    bool isLoaded() const { return m_loaded; }
    // A fee came once at least (it may be reloading now).
    bool isKnown() const { return m_known; }
    QString failureText() const { return m_failureText; }

    // A fee read afresh elsewhere (the road's, after the password) is the
    // one shown from now on; a reload still on its way is dropped.
    void takeRead(qint64 units);

    // The currency or its rate changed: the worth is shown again.
    void refreshFiat() { emit fiatTextChanged(); }

signals:
    void unitsChanged();
    void unitsTextChanged();
    void fiatTextChanged();
    void loadedChanged();
    void failureTextChanged();
    // A reload failed (the service client has told the user already).
    void failed(const QString &text);

private:
    void setLoaded(bool loaded);
    void take(qint64 units);
    void fail(const QString &text);
    bool ownerClosed() const;

    quint64 m_generation = 0;
    qint64 m_units = 0;
    bool m_loaded = false;
    bool m_known = false;
    QString m_failureText;
};
