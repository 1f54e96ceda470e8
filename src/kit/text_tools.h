#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The kit's text logic for QML:
//   text: TextTools.overflowText(address, width, font)
class TextTools : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The text elided in the middle to fit maxWidth, measured at the font's
    // pixel size (MiddleElision).
    Q_INVOKABLE QString overflowText(const QString &text, qreal maxWidth, const QFont &font) const;
    // A web origin on one line: whole, or its host elided in the middle
    // (MiddleElision::elideOrigin), measured in the font as drawn.
    Q_INVOKABLE QString originText(const QString &origin, qreal maxWidth, const QFont &font) const;
    Q_INVOKABLE QString trimFromMiddle(const QString &text) const;
    Q_INVOKABLE QString breakAnywhere(const QString &text) const;
    // What readers hear of a text: its hashes shortened (StringExtension::shortHashes).
    Q_INVOKABLE QString heard(const QString &text) const;

    // Strength of a password by its length: 0 weak, 1 normal, 2 strong, with
    // the label's translation key and its picture.
    Q_INVOKABLE int passwordLevel(const QString &text) const;
    Q_INVOKABLE QString passwordLabelKey(int level) const;
    Q_INVOKABLE QString passwordImage(int level) const;
};
