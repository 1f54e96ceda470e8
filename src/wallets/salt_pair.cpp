/*
 * Keeps both typed texts as entered, compares them trimmed, and wipes them on replacement,
 * clearing and destruction.
 */
#include "wallets/salt_pair.h"

#include "core/secure_wipe.h"

SaltPair::~SaltPair()
{
    wipe();
}

void SaltPair::setSalt(const QString &text)
{
    // Assignment alone would release the old text without overwriting it.
    SecureWipe::wipe(m_salt);
    m_salt = text;
}

void SaltPair::setRepeat(const QString &text)
{
    SecureWipe::wipe(m_repeat);
    m_repeat = text;
}

void SaltPair::toggle()
{
    m_selected = !m_selected;
    if (!m_selected)
        wipe();
}

bool SaltPair::mismatch() const
{
    // A half-typed pair is neither a mismatch nor acceptable.
    return m_selected && !salt().isEmpty() && !repeat().isEmpty() && salt() != repeat();
}

bool SaltPair::acceptable() const
{
    return !m_selected || (!salt().isEmpty() && !repeat().isEmpty() && salt() == repeat());
}

void SaltPair::wipe()
{
    SecureWipe::wipe(m_salt);
    SecureWipe::wipe(m_repeat);
    m_salt.clear();
    m_repeat.clear();
}
