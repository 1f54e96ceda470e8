#pragma once

#include "screens/page_controller.h"

#include <QColor>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The privacy policy ("/terms"): the application's own HTML document,
// drawn with one style for its body and nothing else.
class TermsController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")

public:
    explicit TermsController(QObject *parent = nullptr);

    // The document with its body in the colour, normal weight, at the size
    // in pixels.
    static QString styledDocument(const QColor &color, qreal pixelSize);
    Q_INVOKABLE QString document(const QColor &color, qreal pixelSize) const
    {
        return styledDocument(color, pixelSize);
    }
};
