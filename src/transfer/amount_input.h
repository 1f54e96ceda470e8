#pragma once

#include "transfer/typed_amount.h"

#include <QObject>
#include <QString>

// An amount field's value: the typed text goes in, and what the field keeps
// of it, the exact amount and why it cannot be sent come out. The field is
// told (replaced) when it must show another text than the one typed.
class AmountInput : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    // Why the amount cannot be sent, as a translation key; "" when nothing
    // is wrong or nothing was typed.
    Q_PROPERTY(QString reasonKey READ reasonKey NOTIFY textChanged)

public:
    explicit AmountInput(QObject *parent = nullptr);

    // The typed text, kept as an amount field keeps it; true when the kept
    // text changed.
    bool take(const QString &typed);
    // A text the form writes itself ("send all"): the field shows it.
    void fill(const QString &text);
    void clear();

    const TypedAmount &value() const { return m_value; }
    QString text() const { return m_value.text(); }
    QString reasonKey() const { return m_value.reasonKey(); }
    bool isEmpty() const { return m_value.isEmpty(); }
    // A whole number of base units above 0.
    bool isSendable() const { return m_value.isSendable(); }

signals:
    void textChanged();
    void replaced(const QString &text);

private:
    bool keep(const TypedAmount &value);

    TypedAmount m_value;
};
