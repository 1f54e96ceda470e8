#pragma once

#include "net/models/my_candidate_vote_entity.h"
#include "pages/node/vote_list_item.h"
#include "screens/page_controller.h"
#include "state/record_list_model.h"

#include <QtQml/qqmlregistration.h>

// "/myApplication": the current wallet's super-node candidacy as four
// labelled rows (address, application hash, pledge, key deployed), read
// once when the page opens. No candidacy, or no answer, leaves the list
// empty.
class WalletEcologyVoteMyApplyController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QAbstractItemModel *applyRows READ applyRowsModel CONSTANT)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY loadedChanged)

public:
    explicit WalletEcologyVoteMyApplyController(QObject *parent = nullptr);

    const RecordListModel<VoteListItem> &applyRows() const { return m_rows; }
    QAbstractItemModel *applyRowsModel() { return &m_rows; }
    bool isLoaded() const { return m_loaded; }

    // The rows a candidacy shows, in the language in effect.
    QList<VoteListItem> rowsOf(const MyCandidateVoteEntity &candidacy) const;
    // A tap on a row's value: the address and the hash are copied.
    Q_INVOKABLE void copyValue(int row) const;

signals:
    void loadedChanged();

protected:
    void onInit() override;

private:
    RecordListModel<VoteListItem> m_rows;
    bool m_loaded = false;
};
