#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// Mnemonic words for a page to show, one row each with its number and a
// mark (chosen, or chosen out of order). Pages read the words row by row,
// never as one list; clear() wipes them when the page goes.
class WordListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a controller")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { WordRole = Qt::UserRole + 1, NumberRole, MarkedRole };

    using QAbstractListModel::QAbstractListModel;
    ~WordListModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_words.size()); }
    QString wordAt(int row) const { return m_words.value(row); }
    bool markedAt(int row) const { return m_marked.value(row); }
    QStringList words() const { return m_words; }
    int indexOf(const QString &word) const { return int(m_words.indexOf(word)); }

    void setWords(const QStringList &words);
    void append(const QString &word, bool marked);
    void removeAt(int row);
    void setMarked(int row, bool marked);
    void clear();

signals:
    void countChanged();

private:
    QStringList m_words;
    QList<bool> m_marked;
};
