#pragma once

#include "app/notifier.h"

#include <QColor>
#include <QObject>
#include <QString>

// The process-wide toast service. The toast host of the root view listens to
// toastRequested and shows the text in the middle of the window with the
// style below; a blank text is dropped here.
class ToastUtil : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int displayMs READ displayMs CONSTANT)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius CONSTANT)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY styleChanged)
    Q_PROPERTY(QColor textColor READ textColor CONSTANT)

public:
    static ToastUtil *instance();

    // Shows the text for two seconds; nothing for a text that is empty
    // after trimming.
    static void showToast(const QString &text);
    Q_INVOKABLE void show(const QString &text);

    int displayMs() const { return 2000; }
    qreal cornerRadius() const { return 5; }   // design units
    QColor backgroundColor() const { return m_background; }
    QColor textColor() const { return QColor(Qt::white); }

signals:
    void toastRequested(const QString &text);
    void styleChanged();

private:
    ToastUtil();
    QColor m_background;
};

// The application's notifier: toasts through ToastUtil.
class ToastNotifier : public Notifier
{
public:
    void toast(const QString &text) override { ToastUtil::showToast(text); }
};
