#pragma once

#include "screens/page_controller.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// Help and support ("/support"): e-mail support (a dialog to copy the
// address or write to it), a ticket entry that is not open yet, and the
// privacy policy.
class SupportController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QString supportEmail READ supportEmail CONSTANT)

public:
    explicit SupportController(QObject *parent = nullptr);

    static QString supportEmail();

    // The e-mail dialog's buttons, after it has closed.
    Q_INVOKABLE void copyEmail() const;
    Q_INVOKABLE void sendEmail() const;
    Q_INVOKABLE void submitTicket() const;
    Q_INVOKABLE void openTerms();
};
