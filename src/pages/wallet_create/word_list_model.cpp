/*
 * Keeps the words and their marks in two parallel lists, where the same index means the same row.
 * Each change therefore touches both lists between the begin and end calls that views rely on.
 * Words are wiped before they leave the model, and the destructor does the same for what is left.
 */
#include "pages/wallet_create/word_list_model.h"

#include "core/secure_wipe.h"

WordListModel::~WordListModel()
{
    clear();
}

int WordListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant WordListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    switch (role) {
    case WordRole:
        return m_words.at(index.row());
    case NumberRole:
        return index.row() + 1;
    case MarkedRole:
        return m_marked.at(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> WordListModel::roleNames() const
{
    return {{WordRole, "word"}, {NumberRole, "number"}, {MarkedRole, "marked"}};
}

void WordListModel::setWords(const QStringList &words)
{
    clear();
    // Returning here avoids announcing an insert of rows 0 to -1, which is no valid range.
    if (words.isEmpty())
        return;
    beginInsertRows({}, 0, int(words.size()) - 1);
    m_words = words;
    m_marked = QList<bool>(words.size(), false);
    endInsertRows();
    emit countChanged();
}

void WordListModel::append(const QString &word, bool marked)
{
    beginInsertRows({}, count(), count());
    m_words.append(word);
    m_marked.append(marked);
    endInsertRows();
    emit countChanged();
}

void WordListModel::removeAt(int row)
{
    if (row < 0 || row >= count())
        return;
    beginRemoveRows({}, row, row);
    // Wiped while still in the list, as the row can't be reached after removeAt.
    SecureWipe::wipe(m_words[row]);
    m_words.removeAt(row);
    m_marked.removeAt(row);
    endRemoveRows();
    emit countChanged();
}

void WordListModel::setMarked(int row, bool marked)
{
    if (row < 0 || row >= count() || m_marked.at(row) == marked)
        return;
    m_marked[row] = marked;
    emit dataChanged(index(row), index(row), {MarkedRole});
}

void WordListModel::clear()
{
    // An empty model sends no reset and no countChanged, so clearing twice is harmless.
    if (m_words.isEmpty())
        return;
    beginResetModel();
    for (QString &word : m_words)
        SecureWipe::wipe(word);
    m_words.clear();
    m_marked.clear();
    endResetModel();
    emit countChanged();
}
