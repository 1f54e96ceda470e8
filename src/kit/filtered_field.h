#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class InputFilter;

// Applies an InputFilter to one QML text field (TextInput, TextField,
// TextEdit, TextArea): every edit by the user is filtered before anything
// else sees the text settle. Lives as a child of the field.
class FilteredField : public QObject
{
    Q_OBJECT

public:
    FilteredField(QObject *field, InputFilter *filter);

    void setFilter(InputFilter *filter) { m_filter = filter; }

private slots:
    void onTextChanged();
    void onTextEdited();

private:
    void filterEdit();
    QString fieldText() const;

    QObject *m_field;
    QPointer<InputFilter> m_filter;
    // The text as it stood after the last change, filtered.
    QString m_settled;
    bool m_hasEditedSignal = false;
    bool m_applying = false;
};
