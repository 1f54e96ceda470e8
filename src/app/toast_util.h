#pragma once

#include <QObject>
#include <QString>

// The two-second toast. The root view listens to toastRequested and shows
// one toast at a time; texts that are blank after trimming are dropped here.
class ToastUtil : public QObject
{
    Q_OBJECT

public:
    static ToastUtil *instance();
    static void showToast(const QString &text);

signals:
    void toastRequested(const QString &text);

private:
    ToastUtil() = default;
};
