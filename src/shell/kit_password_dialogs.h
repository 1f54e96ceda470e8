#pragma once

#include "core/password_gate.h"

class Notifier;
class QQmlEngine;

// The password gate's dialogs as the kit's dialog routes: the password
// prompt ("CustomEditDialogWidget", whose field is emptied once the entry is
// handed over), the failure dialog ("WalletCommonDialog" of the fail kind,
// with the policy's texts and one or two buttons) and the toasts through the
// notifier. A dialog that goes away without an answer (cancel, a tap beside
// it, the stack replaced) answers "no password" / "not the right button".
class KitPasswordDialogs
{
public:
    static PasswordGate::Dialogs make(QQmlEngine *engine, Notifier *notifier);
};
