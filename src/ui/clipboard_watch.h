#pragma once

#include <QObject>

// Watches the system clipboard while it lives and tells each change the
// wallet did not make itself (its copies go through CommonUtils::copy): a
// web page's copy, say, which may put an address of its own where the user
// had copied the wallet's.
class ClipboardWatch : public QObject
{
    Q_OBJECT

public:
    explicit ClipboardWatch(QObject *parent = nullptr);

signals:
    void changedElsewhere();
};
