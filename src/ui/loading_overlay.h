#pragma once

#include <QObject>
#include <QString>

// The one process-wide modal spinner. Callers show it around long work and
// dismiss it on every exit path; the root view draws it while `showing`.
// No reference count: a second show is ignored, one dismiss hides it.
// `textKey` names what is waited for (a translation key; empty: no text); a
// show while showing only changes it.
class LoadingOverlay : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool showing READ isShowing NOTIFY showingChanged)
    Q_PROPERTY(QString textKey READ textKey NOTIFY textKeyChanged)

public:
    static LoadingOverlay *instance();
    static void show(const QString &textKey = {});
    static void dismiss();
    bool isShowing() const { return m_showing; }
    QString textKey() const { return m_textKey; }

signals:
    void showingChanged(bool showing);
    void textKeyChanged();

private:
    LoadingOverlay() = default;
    void setShowing(bool showing);
    void setTextKey(const QString &textKey);
    bool m_showing = false;
    QString m_textKey;
};
