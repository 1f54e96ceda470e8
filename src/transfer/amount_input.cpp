/*
 * Holds one typed amount and signals its changes; take() and clear() both pass through keep(),
 * which stays silent when text and problem are the same.
 */
#include "transfer/amount_input.h"

AmountInput::AmountInput(QObject *parent)
    : QObject(parent)
{
}

bool AmountInput::take(const QString &typed)
{
    const bool changed = keep(TypedAmount::fromField(typed));
    // Independent of the change test: a rejected character can leave the kept value as it was
    // while the field still shows it.
    if (m_value.text() != typed)
        emit replaced(m_value.text());
    return changed;
}

void AmountInput::fill(const QString &text)
{
    emit replaced(text);
    take(text);
}

void AmountInput::clear() { keep({}); }

bool AmountInput::keep(const TypedAmount &value)
{
    if (value.text() == m_value.text() && value.problem() == m_value.problem())
        return false;
    m_value = value;
    emit textChanged();
    return true;
}
