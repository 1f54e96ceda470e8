#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The texts shown inside an item, in reading order, joined with ", ": the
// name of a control or group whose label is its content.
//   Tapped { ...; AccessibleText { id: heard; root: holder }  Accessible.name: heard.text }
// A text counts while it is shown; an item exposed as static text with a
// name (OverFlowText: its whole text) counts by that name. While the root
// is hidden with its page the text stays as it was. With readerOnly
// the text stays empty unless a reader is on (Qt turns accessibility on
// only when one asks): back-up words are put together for nobody else.
// Follows the texts, what is shown, and items added or removed.
class AccessibleText : public QObject, public QAccessible::ActivationObserver
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *root READ root WRITE setRoot NOTIFY rootChanged)
    Q_PROPERTY(bool readerOnly READ readerOnly WRITE setReaderOnly NOTIFY readerOnlyChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    explicit AccessibleText(QObject *parent = nullptr);
    ~AccessibleText() override;

    QQuickItem *root() const { return m_root; }
    void setRoot(QQuickItem *root);
    bool readerOnly() const { return m_readerOnly; }
    void setReaderOnly(bool readerOnly);
    QString text() const { return m_text; }

    void accessibilityActiveChanged(bool active) override;

signals:
    void rootChanged();
    void readerOnlyChanged();
    void textChanged();

private slots:
    void scheduleUpdate();

private:
    void update();
    void gather(QQuickItem *item, QStringList *texts);

    QPointer<QQuickItem> m_root;
    bool m_readerOnly = false;
    QString m_text;
    QList<QMetaObject::Connection> m_watched;
    QList<QMetaObject::Connection> m_rootWatched;
    bool m_pending = false;
};
