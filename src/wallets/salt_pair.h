#pragma once

#include <QString>

// The optional seed passphrase ("salt") of the wallet forms: a check box and
// the passphrase typed twice. Clearing the box drops what was typed, so a
// passphrase never travels while the box is clear.
class SaltPair
{
public:
    ~SaltPair();

    bool selected() const { return m_selected; }
    QString salt() const { return m_salt.trimmed(); }
    QString repeat() const { return m_repeat.trimmed(); }

    void setSalt(const QString &text);
    void setRepeat(const QString &text);
    void toggle();

    // Both typed and different (case counts).
    bool mismatch() const;
    // The box is clear, or both are typed and equal.
    bool acceptable() const;
    // What goes on to the password step: "" while the box is clear.
    QString value() const { return m_selected ? salt() : QString(); }

    void wipe();

private:
    QString m_salt;
    QString m_repeat;
    bool m_selected = false;
};
