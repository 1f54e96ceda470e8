/*
 * Puts what the user types into an input through InputFilter, comparing it with the last settled
 * text, and writes the result back when it differs. A change that does not count as typed is
 * accepted as it stands and becomes the new settled text.
 */
#include "kit/filtered_field.h"

#include "kit/input_filter.h"

#include <QVariant>

FilteredField::FilteredField(QObject *field, InputFilter *filter)
    : QObject(field)
    , m_field(field)
    , m_filter(filter)
{
    setObjectName(QStringLiteral("corvidFilteredField"));
    m_settled = fieldText();
    connect(field, SIGNAL(textChanged()), this, SLOT(onTextChanged()));
    // Single-line inputs tell user edits apart (textEdited comes before
    // textChanged); multi-line ones do not, so there every change made while
    // the field has focus counts as typed.
    m_hasEditedSignal = field->metaObject()->indexOfSignal("textEdited()") >= 0;
    if (m_hasEditedSignal)
        connect(field, SIGNAL(textEdited()), this, SLOT(onTextEdited()));
}

QString FilteredField::fieldText() const
{
    return m_field->property("text").toString();
}

void FilteredField::onTextChanged()
{
    if (!m_hasEditedSignal && !m_applying && m_field->property("activeFocus").toBool())
        filterEdit();
    // Updated last, because filterEdit() needs the text from before the edit.
    m_settled = fieldText();
}

void FilteredField::onTextEdited()
{
    if (!m_applying)
        filterEdit();
}

void FilteredField::filterEdit()
{
    if (!m_filter)
        return;
    const QString edited = fieldText();
    const int cursor = m_field->property("cursorPosition").toInt();
    const InputFilter::Edit edit = InputFilter::apply(m_settled, edited, cursor, m_filter->rules());
    if (edit.text == edited)
        return;
    // Setting the text can emit textChanged() before setProperty() returns. The flag keeps that
    // nested call from filtering again, while it still settles the new text. The cursor follows
    // the text, as replacing the text moves it.
    m_applying = true;
    m_field->setProperty("text", edit.text);
    m_field->setProperty("cursorPosition", edit.cursor);
    m_applying = false;
}
