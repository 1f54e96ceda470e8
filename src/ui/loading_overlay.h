#pragma once

#include "ui/spinner_state.h"

#include <QMetaObject>
#include <QString>

class BusyState;

// The one process-wide modal spinner over long work. Screens hold it
// through PageController::holdBusy (the shell makes it follow the screens'
// BusyState); show() and dismiss() put it up and take it down by hand, and
// a route change dismisses what was shown by hand, never a hold.
// `textKey` names what is waited for (a translation key; empty: no text):
// the newest hold's, or the one given to show(); a show while showing only
// changes it.
class LoadingOverlay : public SpinnerState
{
    Q_OBJECT
    Q_PROPERTY(QString textKey READ textKey NOTIFY textKeyChanged)

public:
    static LoadingOverlay *instance();
    static void show(const QString &textKey = {});
    static void dismiss();

    // Shows while the holds of `holds` last, with their text.
    void followHolds(BusyState *holds);
    QString textKey() const { return m_textKey; }

signals:
    void textKeyChanged();

private:
    LoadingOverlay() = default;
    void setTextKey(const QString &textKey);

    QString m_textKey;
    QMetaObject::Connection m_texts;
};
