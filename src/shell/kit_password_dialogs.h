#pragma once

#include "core/password_gate.h"

class QQmlEngine;

// The password gate's dialogs as the kit's dialog routes: the password
// prompt ("CustomEditDialogWidget", whose field is emptied once the entry is
// handed over) and the verification-failed dialog ("WalletCommonDialog").
// A dialog that goes away without an answer (cancel, a tap beside it, the
// stack replaced) answers "no password" / "no retry".
class KitPasswordDialogs
{
public:
    static PasswordGate::Dialogs make(QQmlEngine *engine);
};
