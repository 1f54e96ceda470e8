#pragma once

#include "screens/page_controller.h"
#include "state/record_list_model.h"
#include "store/entities/book_mark_entity.h"
#include "store/entities/search_history_entity.h"

#include <QtQml/qqmlregistration.h>

// "/netSearch": an address typed for the browser, and the pages visited
// before (newest first), each to open again or delete.
class WalletEcologySearchingController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QObject *historyList READ historyListModel CONSTANT)

public:
    explicit WalletEcologySearchingController(QObject *parent = nullptr);

    // The history as shown: the last stored first.
    const QList<SearchHistoryEntity> &historyRows() const { return m_history.records(); }
    QObject *historyListModel() { return &m_history; }
    const QList<BookMarkEntity> &bookMarks() const { return m_bookMarks; }

    void querySearchHistoryList();
    void queryBookMarkList();

    // The search button: an empty text only says so.
    Q_INVOKABLE void searchAction(const QString &text);
    // The keyboard's submit: an empty text does nothing.
    Q_INVOKABLE void submitAction(const QString &text);
    Q_INVOKABLE void openHistory(int index);
    // Deletes the oldest stored row of the address.
    Q_INVOKABLE void deleteSearchHistoryItem(const QString &url);
    Q_INVOKABLE void deleteSearchHistoryList();

protected:
    void onInit() override;

private:
    void openTyped(const QString &text);

    RecordListModel<SearchHistoryEntity> m_history{this};
    QList<BookMarkEntity> m_bookMarks;
};
