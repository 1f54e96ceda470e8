#include "kit/accessible_text.h"

#include "kit/accessible_attached.h"

#include <QTimer>

AccessibleText::AccessibleText(QObject *parent)
    : QObject(parent)
{
}

AccessibleText::~AccessibleText()
{
    if (m_readerOnly)
        QAccessible::removeActivationObserver(this);
}

void AccessibleText::setRoot(QQuickItem *root)
{
    if (m_root == root)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_rootWatched))
        disconnect(connection);
    m_rootWatched.clear();
    m_root = root;
    if (root) {
        // Read again at once as it shows: a control that takes the focus
        // back as its page shows is read by its name in that moment.
        m_rootWatched << connect(root, &QQuickItem::visibleChanged, this, &AccessibleText::update);
        m_rootWatched << connect(root, &QQuickItem::childrenChanged, this, &AccessibleText::scheduleUpdate);
    }
    emit rootChanged();
    update();
}

void AccessibleText::setReaderOnly(bool readerOnly)
{
    if (m_readerOnly == readerOnly)
        return;
    m_readerOnly = readerOnly;
    if (readerOnly)
        QAccessible::installActivationObserver(this);
    else
        QAccessible::removeActivationObserver(this);
    emit readerOnlyChanged();
    update();
}

void AccessibleText::accessibilityActiveChanged(bool)
{
    scheduleUpdate();
}

void AccessibleText::scheduleUpdate()
{
    if (m_pending)
        return;
    m_pending = true;
    // One pass for a burst of changes (a list filling in, a page's texts).
    QTimer::singleShot(0, this, [this] { update(); });
}

void AccessibleText::update()
{
    m_pending = false;
    // Hidden with its page (under another one): the texts it had stay, as
    // nothing shows to be read; they are read afresh as it shows again.
    if (m_root && !m_root->isVisible())
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_watched))
        disconnect(connection);
    m_watched.clear();
    QStringList texts;
    if (m_root && (!m_readerOnly || QAccessible::isActive())) {
        for (QQuickItem *child : m_root->childItems())
            gather(child, &texts);
    }
    const QString text = texts.join(QStringLiteral(", "));
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

void AccessibleText::gather(QQuickItem *item, QStringList *texts)
{
    m_watched << connect(item, &QQuickItem::visibleChanged, this, &AccessibleText::scheduleUpdate);
    m_watched << connect(item, &QQuickItem::childrenChanged, this, &AccessibleText::scheduleUpdate);
    if (!item->isVisible())
        return;
    const QObject *attached = accessibleAttached(item);
    if (attached && !attached->property("ignored").toBool()
        && attached->property("role").toInt() == QAccessible::StaticText) {
        m_watched << connect(attached, SIGNAL(nameChanged()), this, SLOT(scheduleUpdate()));
        const QString name = attached->property("name").toString().simplified();
        if (!name.isEmpty())
            texts->append(name);
        return;
    }
    if (item->inherits("QQuickText")) {
        m_watched << connect(item, SIGNAL(textChanged(QString)), this, SLOT(scheduleUpdate()));
        const QString shown = item->property("text").toString().simplified();
        if (!shown.isEmpty())
            texts->append(shown);
        return;
    }
    for (QQuickItem *child : item->childItems())
        gather(child, texts);
}
