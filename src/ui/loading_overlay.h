#pragma once

#include "ui/spinner_state.h"

// The one process-wide modal spinner over long work. Screens hold it
// through PageController::holdBusy (the shell makes it follow the screens'
// BusyState); show() and dismiss() put it up and take it down by hand, and
// a route change dismisses what was shown by hand, never a hold.
class LoadingOverlay : public SpinnerState
{
    Q_OBJECT

public:
    static LoadingOverlay *instance();
    static void show();
    static void dismiss();

private:
    LoadingOverlay() = default;
};
