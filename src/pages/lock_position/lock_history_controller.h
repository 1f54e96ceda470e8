#pragma once

#include "net/models/lock_position_list_entity.h"
#include "pages/lock_position/lock_tab_state.h"
#include "screens/page_controller.h"
#include "transfer/fee_quote.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// "/lockHistory": the current wallet's locks and all locks of the free-lock
// instance, in two tabs. Each own lock is asked whether it may be unlocked
// now; such a lock offers the unlock: the page asks the user, the node is
// asked again, the unlock sheet shows the fee, and its confirm sends the
// unlock down the governance road.
class LockHistoryController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QStringList tabTitles READ tabTitles CONSTANT)
    Q_PROPERTY(ListTabState *myLocks READ myLocks CONSTANT)
    Q_PROPERTY(ListTabState *allLocks READ allLocks CONSTANT)
    // The unlock sheet's fee, context and the wallet paying.
    Q_PROPERTY(QString unlockFeeText READ unlockFeeText NOTIFY unlockChanged)
    Q_PROPERTY(QString unlockFiatText READ unlockFiatText NOTIFY unlockChanged)
    Q_PROPERTY(QString unlockContext READ unlockContext NOTIFY unlockChanged)
    Q_PROPERTY(QString walletAddress READ walletAddress CONSTANT)

public:
    enum Kind { Mine = 0, All = 1 };
    Q_ENUM(Kind)

    explicit LockHistoryController(QObject *parent = nullptr);

    static QStringList tabTitles();
    LockTabState *myLocks() { return m_mine; }
    LockTabState *allLocks() { return m_all; }
    Q_INVOKABLE ListTabState *list(int kind) { return kind == Mine ? m_mine : m_all; }
    QString unlockFeeText() const;
    QString unlockFiatText() const;
    QString unlockContext() const;
    QString walletAddress() const;
    FeeQuote *fee() const { return m_fee; }

    // Loads a tab's list again (the own list then asks each lock's status).
    Q_INVOKABLE void getLockPositionList(int kind);
    Q_INVOKABLE void loadMore(int kind);
    // A tab was chosen: its list loads again, so an unlock height passed
    // meanwhile shows its unlock.
    Q_INVOKABLE void updateSelectIndex(int index);
    // After the user confirmed the question: the node is asked again whether
    // the own lock at `row` may be unlocked; yes opens the sheet. A lock
    // without a hash is refused with a message.
    Q_INVOKABLE void getUnlockStatus(int row);
    // The sheet's confirm: the password gate, then the unlock.
    Q_INVOKABLE void applyLock();
    Q_INVOKABLE void countAction();

signals:
    void unlockChanged();
    // The page opens the unlock sheet.
    void unlockSheetRequested();

protected:
    void onInit() override;

private:
    void askUnlockable(int index, const Ticket &walk);

    LockTabState *m_mine;
    LockTabState *m_all;
    FeeQuote *m_fee;
    std::optional<LockPositionListEntity::Data> m_unlocking;
};
