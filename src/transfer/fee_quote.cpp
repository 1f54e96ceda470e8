/*
 * Fetches a fee, keeps the last one known and tells its listeners what changed. A generation
 * counter decides which answer still counts: a reload, a fee handed in by takeRead() and the
 * closing of the screen each raise it. An answer that is still current ends in take() or fail().
 */
#include "transfer/fee_quote.h"

#include "core/async.h"
#include "net/apis.h"
#include "screens/screen_context.h"
#include "state/global_lists.h"
#include "transfer/typed_amount.h"

FeeQuote::FeeQuote(QObject *owner)
    : QObject(owner)
{
    // A closed screen takes no answer any more.
    if (const auto *screen = qobject_cast<ScreenContext *>(owner))
        connect(screen, &ScreenContext::closedChanged, this, [this] { ++m_generation; });
}

// An owner that is not a ScreenContext never counts as closed.
bool FeeQuote::ownerClosed() const
{
    const auto *screen = qobject_cast<const ScreenContext *>(parent());
    return screen && screen->isClosed();
}

QFuture<bool> FeeQuote::reload(qint64 instance)
{
    const quint64 generation = ++m_generation;
    setLoaded(false);
    return Async::on(this, Apis::getGas(instance))
        .then([this, generation](const NetResult<qint64> &gas) {
            // If a first reload holds generation 1 and a second raises it to 2, the first answer
            // finds 1 against 2 and is cancelled without touching the fee or the loaded state.
            if (generation != m_generation || ownerClosed())
                return Async::cancelled<bool>();
            if (!gas.ok()) {
                fail(gas.error().message);
                return QtFuture::makeReadyFuture(false);
            }
            take(gas.value());
            return QtFuture::makeReadyFuture(true);
        })
        .unwrap()
        .future();
}

Decimal FeeQuote::coins() const { return TypedAmount::coinsOf(BigInteger(m_units)); }

QString FeeQuote::unitsText() const { return TypedAmount::coinText(coins(), 1); }

QString FeeQuote::fiatText() const
{
    if (!m_known)
        return GlobalLists::currencySymbol() + QStringLiteral(" 0.0");
    return GlobalLists::feeFiatText(coins().toDouble());
}

void FeeQuote::takeRead(qint64 units)
{
    ++m_generation;
    take(units);
}

void FeeQuote::setLoaded(bool loaded)
{
    if (loaded == m_loaded)
        return;
    m_loaded = loaded;
    emit loadedChanged();
}

void FeeQuote::take(qint64 units)
{
    // Worked out before m_known is set: a first fee of 0 equals the initial m_units, and only
    // m_known makes it count as a change.
    const bool changed = units != m_units || !m_known;
    m_units = units;
    m_known = true;
    if (!m_failureText.isEmpty()) {
        m_failureText.clear();
        emit failureTextChanged();
    }
    if (changed) {
        emit unitsChanged();
        emit unitsTextChanged();
        emit fiatTextChanged();
    }
    // Comes last, so a listener to loadedChanged already reads the new fee.
    setLoaded(true);
}

void FeeQuote::fail(const QString &text)
{
    if (text != m_failureText) {
        m_failureText = text;
        emit failureTextChanged();
    }
    // Sent for each failure, even when the text is the same as before.
    emit failed(text);
}
