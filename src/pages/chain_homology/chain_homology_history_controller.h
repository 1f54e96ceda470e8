#pragma once

#include "net/models/chain_homology_list_entity.h"
#include "pages/chain_homology/family_tab_state.h"
#include "screens/page_controller.h"
#include "transfer/fee_quote.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// "/chainHomologyHistory": the current wallet's membership of the consensus
// family and every membership, in two tabs. The own card offers to leave:
// after the user confirmed, the membership must hold 2000 DRAV of
// consensus votes and 365 qualified days; then the fee is read, the unlock
// sheet shows it, and its confirm sends the leave down the governance road.
class ChainHomologyHistoryController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QStringList tabTitles READ tabTitles CONSTANT)
    Q_PROPERTY(ListTabState *myConsensus READ myConsensus CONSTANT)
    Q_PROPERTY(ListTabState *allConsensus READ allConsensus CONSTANT)
    Q_PROPERTY(int selectIndex READ selectIndex NOTIFY selectIndexChanged)
    // The unlock sheet's fee, context and the wallet paying.
    Q_PROPERTY(QString unlockFeeText READ unlockFeeText NOTIFY unlockChanged)
    Q_PROPERTY(QString unlockFiatText READ unlockFiatText NOTIFY unlockChanged)
    Q_PROPERTY(QString unlockContext READ unlockContext NOTIFY unlockChanged)
    Q_PROPERTY(QString walletAddress READ walletAddress CONSTANT)

public:
    enum Kind { Mine = 0, All = 1 };
    Q_ENUM(Kind)

    explicit ChainHomologyHistoryController(QObject *parent = nullptr);

    static QStringList tabTitles();
    FamilyTabState *myConsensus() { return m_mine; }
    FamilyTabState *allConsensus() { return m_all; }
    FamilyTabState *tab(int kind) { return kind == Mine ? m_mine : m_all; }
    Q_INVOKABLE ListTabState *list(int kind) { return tab(kind); }
    int selectIndex() const { return m_selectIndex; }
    QString unlockFeeText() const;
    QString unlockFiatText() const;
    QString unlockContext() const;
    QString walletAddress() const;
    FeeQuote *fee() const { return m_fee; }

    // Loads a tab's list again; a newer load drops the older one's answer.
    Q_INVOKABLE void getLockPositionList(int kind);
    // A tab was chosen: its list loads again (a tab shown for the first
    // time too, as the lists load once more when they first show).
    Q_INVOKABLE void updateSelectIndex(int index);
    // After the user confirmed leaving with the own card at `row`: the two
    // local checks, then the fee; the sheet opens once it came.
    Q_INVOKABLE void appLockAction(int row);
    // The sheet's confirm: the password gate, then the leave.
    Q_INVOKABLE void applyLock();
    Q_INVOKABLE void countAction();

signals:
    void selectIndexChanged();
    void unlockChanged();
    // The page opens the unlock sheet.
    void unlockSheetRequested();

protected:
    void onInit() override;

private:
    FamilyTabState *m_mine;
    FamilyTabState *m_all;
    int m_selectIndex = 0;
    FeeQuote *m_fee;
    std::optional<ChainHomologyListEntity::Data> m_leaving;
};
