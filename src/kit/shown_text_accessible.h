#pragma once

#include <QAccessibleObject>
#include <QPointer>
#include <QQuickItem>

// What assistive technology reads of a one-line text input: the text as it
// is shown, so a password field gives a reader (and any program on the
// accessibility bus) its mask and never what was typed. Qt Quick's own
// interface reads the input's `text`, which is the password itself.
//
// install() puts it in place for every TextInput that QML made accessible
// (an `Accessible` property set on it), once per process, before a reader
// first asks. Name, description and the other states come from the item's
// `Accessible` properties, as Qt Quick's own interface takes them.
class ShownTextAccessible : public QAccessibleObject, public QAccessibleTextInterface
{
public:
    explicit ShownTextAccessible(QQuickItem *input);

    static void install();

    // QAccessibleInterface
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QWindow *window() const override;
    QString text(QAccessible::Text type) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::EditableText; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface, over the shown text
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    QQuickItem *input() const { return static_cast<QQuickItem *>(object()); }
    QString shown() const;
    QVariant accessibleProperty(const char *name) const;
};
