#pragma once

#include <QObject>

// The one process-wide modal spinner. Callers show it around long work and
// dismiss it on every exit path; the root view draws it while `showing`.
// No reference count: a second show is ignored, one dismiss hides it.
class LoadingOverlay : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool showing READ isShowing NOTIFY showingChanged)

public:
    static LoadingOverlay *instance();
    static void show();
    static void dismiss();
    bool isShowing() const { return m_showing; }

signals:
    void showingChanged(bool showing);

private:
    LoadingOverlay() = default;
    void setShowing(bool showing);
    bool m_showing = false;
};
