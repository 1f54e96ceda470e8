#pragma once

#include <QObject>
#include <QRegularExpression>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The character filters and the length limit of a text field, applied to
// what the user typed or pasted. Only the inserted characters are filtered
// and cut, so a paste into the middle never costs the text after it; text
// already in the field is kept as it is.
//
//   TovTextField { inputFilter: InputFilter { maxLength: 50 } }
//   InputFilter { allowed: "[0-9.]" }    // digits and the point only
//   inputFilter.attach(someTextInput)     // for a field of one's own
class InputFilter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength NOTIFY maxLengthChanged)
    Q_PROPERTY(QString allowed READ allowed WRITE setAllowed NOTIFY allowedChanged)
    Q_PROPERTY(QString denied READ denied WRITE setDenied NOTIFY deniedChanged)

public:
    struct Rules
    {
        int maxLength = 0;              // in UTF-16 units; 0 or less: no limit
        QRegularExpression allowed;     // a character must match, when valid and not empty
        QRegularExpression denied;      // a character matching it is dropped, when valid and not empty
    };
    struct Edit
    {
        QString text;
        int cursor = 0;
    };

    using QObject::QObject;

    // The edit from `before` to `after` (cursor after the edit) with the
    // inserted characters filtered and cut to the room left.
    static Edit apply(const QString &before, const QString &after, int cursor, const Rules &rules);

    // From QML: {text, cursor}.
    Q_INVOKABLE QVariantMap filter(const QString &before, const QString &after, int cursor) const;
    // Filters every later user edit of a QML text field; attaching again
    // replaces the field's filter.
    Q_INVOKABLE void attach(QObject *field);

    int maxLength() const { return m_rules.maxLength; }
    void setMaxLength(int length);
    QString allowed() const { return m_rules.allowed.pattern(); }
    void setAllowed(const QString &pattern);
    QString denied() const { return m_rules.denied.pattern(); }
    void setDenied(const QString &pattern);
    const Rules &rules() const { return m_rules; }

signals:
    void maxLengthChanged();
    void allowedChanged();
    void deniedChanged();

private:
    Rules m_rules;
};
