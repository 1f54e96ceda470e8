/*
 * Cuts a text edit down to what the rules let in, leaving the text around it alone. apply finds
 * the inserted run by comparing the text before and after, passes it through filtered, shortens it
 * to the room maxLength leaves and moves the cursor to match. filter offers this to QML with the
 * object's own rules, and attach ties the object to a field through a FilteredField.
 */
#include "kit/input_filter.h"

#include "kit/filtered_field.h"

#include <string>

namespace {

bool isActive(const QRegularExpression &pattern)
{
    // An empty pattern matches everything, so as a denied rule it would drop all input; an empty
    // or invalid pattern counts as no rule.
    return !pattern.pattern().isEmpty() && pattern.isValid();
}

bool matchesWhole(const QRegularExpression &pattern, const QString &character)
{
    return pattern.match(character, 0, QRegularExpression::NormalMatch,
                         QRegularExpression::AnchorAtOffsetMatchOption)
                   .capturedLength()
           == character.size();
}

QString filtered(const QString &inserted, const InputFilter::Rules &rules)
{
    if (!isActive(rules.allowed) && !isActive(rules.denied))
        return inserted;
    QString kept;
    // Works by code point, so an emoji stored as two UTF-16 units is tested, kept or dropped as
    // one character.
    const std::u32string points = inserted.toStdU32String();
    for (char32_t point : points) {
        const QString character = QString::fromStdU32String(std::u32string(1, point));
        if (isActive(rules.allowed) && !matchesWhole(rules.allowed, character))
            continue;
        if (isActive(rules.denied) && rules.denied.match(character).hasMatch())
            continue;
        kept += character;
    }
    return kept;
}

// The first `room` units of text, never ending inside a surrogate pair.
QString leftWhole(const QString &text, qsizetype room)
{
    if (room >= text.size())
        return text;
    if (room > 0 && text.at(room - 1).isHighSurrogate())
        --room;
    return text.left(std::max<qsizetype>(room, 0));
}

} // namespace

InputFilter::Edit InputFilter::apply(const QString &before, const QString &after, int cursor,
                                     const Rules &rules)
{
    // The edit is what lies between the common start and the common end.
    qsizetype prefix = 0;
    const qsizetype shorter = std::min(before.size(), after.size());
    while (prefix < shorter && before.at(prefix) == after.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    // The bound keeps the start and the end from overlapping: "aa" to "aaa" gives prefix 2 and
    // suffix 0, so one "a" counts as inserted.
    while (suffix < shorter - prefix
           && before.at(before.size() - 1 - suffix) == after.at(after.size() - 1 - suffix))
        ++suffix;
    // Never split a surrogate pair at either edge of the edit.
    if (prefix > 0 && after.at(prefix - 1).isHighSurrogate())
        --prefix;
    if (suffix > 0 && after.at(after.size() - suffix).isLowSurrogate())
        --suffix;

    const QString inserted = after.mid(prefix, after.size() - prefix - suffix);
    const qsizetype removed = before.size() - prefix - suffix;
    QString kept = filtered(inserted, rules);
    if (rules.maxLength > 0) {
        // Example: "abc" pasted after the 2 in "12345" with maxLength 6 leaves 5 untouched units
        // and room for 1, giving "12a345"; the cursor goes from 5 to 3.
        const qsizetype untouched = before.size() - removed;
        kept = leftWhole(kept, std::max<qsizetype>(0, rules.maxLength - untouched));
    }
    // Plain deletions end here too, since nothing was inserted, so a text already over the limit
    // can still be shortened.
    if (kept == inserted)
        return {after, cursor};

    Edit edit;
    edit.text = after.left(prefix) + kept + after.right(suffix);
    const qsizetype insertedEnd = prefix + inserted.size();
    if (cursor <= prefix)
        edit.cursor = cursor;
    else if (cursor >= insertedEnd)
        edit.cursor = int(cursor - (inserted.size() - kept.size()));
    else
        edit.cursor = int(prefix + std::min<qsizetype>(kept.size(), cursor - prefix));
    return edit;
}

QVariantMap InputFilter::filter(const QString &before, const QString &after, int cursor) const
{
    const Edit edit = apply(before, after, cursor, m_rules);
    return {{QStringLiteral("text"), edit.text}, {QStringLiteral("cursor"), edit.cursor}};
}

void InputFilter::attach(QObject *field)
{
    if (!field)
        return;
    // A field that already has a FilteredField gets its filter swapped, so an edit is not filtered
    // by two of them in turn.
    if (auto *existing = field->findChild<FilteredField *>(QStringLiteral("corvidFilteredField"),
                                                           Qt::FindDirectChildrenOnly)) {
        existing->setFilter(this);
        return;
    }
    new FilteredField(field, this);
}

void InputFilter::setMaxLength(int length)
{
    if (m_rules.maxLength == length)
        return;
    m_rules.maxLength = length;
    emit maxLengthChanged();
}

void InputFilter::setAllowed(const QString &pattern)
{
    // An invalid pattern is stored and reads back as given, but isActive leaves it out of the
    // filtering.
    if (m_rules.allowed.pattern() == pattern)
        return;
    m_rules.allowed.setPattern(pattern);
    emit allowedChanged();
}

void InputFilter::setDenied(const QString &pattern)
{
    if (m_rules.denied.pattern() == pattern)
        return;
    m_rules.denied.setPattern(pattern);
    emit deniedChanged();
}
