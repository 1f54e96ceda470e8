// What each signing screen puts on the wire, as one table: every kind of
// signed transaction driven through its real controller against the local
// chain, and read back from the requests the chain recorded. For each row:
// the height read (instance, token, the wallet's address), the instance of
// the last fee read before the broadcast, the instance the broadcast names,
// and from the transaction: the gas it pays, its token, its type, its
// context's event type, its value and its receiver; and the chain's own
// rules take it; the record kept of it names that mail's broadcast, height
// and counter. Every instance asks a fee of its own and the wallet's
// height counters all start apart, so a fee or a height read on the wrong
// instance or token shows in the gas or is refused. The expected values are
// written out, never computed by the client's code.

#include "pages/page_fixture.h"

#include "bridge/bridge_line.h"
#include "bridge/page_bridge.h"
#include "flows/connected_origins.h"
#include "pages/chain_homology/chain_homology_controller.h"
#include "pages/chain_homology/chain_homology_history_controller.h"
#include "pages/chain_homology/consensus_family.h"
#include "pages/discover/apply_full_node_fifth_controller.h"
#include "pages/discover/apply_full_node_fourth_controller.h"
#include "pages/discover/apply_full_node_second_controller.h"
#include "pages/discover/full_node_step_args.h"
#include "pages/lock_position/free_lock.h"
#include "pages/lock_position/lock_history_controller.h"
#include "pages/lock_position/lock_position_controller.h"
#include "pages/node/node_vote.h"
#include "pages/node/node_vote_controller.h"
#include "pages/node/super_node_candidacy.h"
#include "pages/node/vote_rows.h"
#include "pages/node/wallet_ecology_vote_applicant_controller.h"
#include "pages/node/wallet_ecology_vote_list_controller.h"
#include "pages/token/token_deploy_controller.h"
#include "pages/wallet_transaction/send_controller.h"
#include "pages/wallet_transaction/wallet_cross_case_controller.h"
#include "support/answer_watch.h"

#include <QSignalSpy>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kCoin = 1000000000;
constexpr qint64 kCore = 1;          // the core instance, TOVC
constexpr qint64 kFullNode = 4;      // FNC, on its own token 40
constexpr qint64 kDrav = 16;         // DRAV's instance and token
const QString kBobWords = u"legal winner thank year wave sausage worth useful legal winner thank yellow"_s;
const QString kBob = u"NPQNHKDfriWbz7XnH6JW8pyHE6enNfLJnq"_s;          // the wallet of kBobWords
const std::string kCandidate = "NMyot5hcPMZR39mwpHe3DBvXPJrnFay16W";   // the governance fixture's first candidate
const QUrl kDapp(u"https://dapp.example"_s);
const QString kBroadcast = u"/broadcast/mail/tx/v2"_s;

// The browser under the bridge: replies are dropped, nothing is opened.
class SilentHost : public BridgeHost
{
public:
    QUrl currentOrigin() const override { return kDapp; }
    bool promptOpen() const override { return false; }
    bool pageCovered() const override { return false; }
    void runScript(const QString &, const QUrl &) override {}
    QFuture<bool> openLink(const QUrl &, const QUrl &) override { return QtFuture::makeReadyFuture(false); }
    void loadInPage(const QUrl &, const QUrl &) override {}
};

// A row's way to its broadcast: the state the screen needs, made before the
// chain's requests are cleared, then the user's steps on the screen.
struct Driver
{
    std::function<void()> arrange;
    std::function<void()> drive;
};

// A member of a JSON object: a text as it is, anything else as written.
QString member(const Json &object, const char *key)
{
    if (!object.is_object() || !object.contains(key))
        return {};
    const Json &value = object[key];
    return QString::fromStdString(value.is_string() ? value.get<std::string>() : value.dump());
}

// What went on the wire up to the first broadcast since the requests were cleared.
struct Wire
{
    int broadcasts = 0;
    QUrlQuery height;      // the last height read before the broadcast
    QUrlQuery fee;         // the last fee read before it: the one the transaction pays
    QString broadcastInstance;
    Json tx;
    Json context;

    static Wire of(const Json &requests)
    {
        Wire wire;
        for (const Json &request : requests) {
            const QString target = QString::fromStdString(request.value("target", std::string()));
            if (QString::fromStdString(request.value("path", std::string())) == kBroadcast) {
                if (++wire.broadcasts > 1)
                    continue;
                const Json form = request.value("form", Json::object());
                wire.broadcastInstance = member(form, "instance");
                const Json mail = JsonRecord::parse(member(form, "mail").toStdString());
                wire.tx = JsonRecord::parse(member(mail, "body").toStdString());
                wire.context = JsonRecord::parse(member(wire.tx, "context").toStdString());
            } else if (wire.broadcasts == 0) {
                const QUrlQuery query(QUrl(target).query());
                if (target.contains(u"module=account&method=getTxHeight"_s))
                    wire.height = query;
                else if (target.contains(u"module=tx&method=getGas"_s))
                    wire.fee = query;
            }
        }
        return wire;
    }
};

}

Q_DECLARE_METATYPE(Driver)

class tst_WireTable : public QObject
{
    Q_OBJECT

    PageFixture f;
    CreateWalletEntity wallet;
    SilentHost host;
    std::unique_ptr<PageBridge> bridge;

    QString me() const { return wallet.walletAddress; }

    // The chain's coins and FNC cached, `current` the session's instance.
    static bool storeInstances(qint64 current)
    {
        const auto instance = [current](qint64 id, const QString &symbol, qint64 token) {
            InstanceListEntity entity;
            entity.symbol = entity.name = entity.appName = symbol;
            entity.instanceId = id;
            entity.tokenId = token;
            entity.isCurrent = id == current;
            return entity;
        };
        QList<InstanceListEntity> instances{instance(kCore, u"TOVC"_s, 1), instance(2, u"MUVO"_s, 2),
                                            instance(3, u"NIXO"_s, 3),     instance(kFullNode, u"FNC"_s, 40),
                                            instance(7, u"SOVA"_s, 7),     instance(kDrav, u"DRAV"_s, kDrav)};
        if (!DBUtil::instance().replaceInstanceList(instances))
            return false;
        for (const InstanceListEntity &entity : instances)
            if (entity.isCurrent)
                Session::instance()->setInstance(entity);
        GlobalDefine::setNativeTokenId(1);
        return true;
    }

    void fund(qint64 instance, qint64 token, qint64 units) { QVERIFY(f.fund(me(), units, instance, token)); }

    // Each of the wallet's height counters starts apart from every other, so
    // a height read on the wrong counter is one the chain refuses; and each
    // instance asks a fee of its own, 0.001 TOVC and 0.00001 per its id, so
    // the gas tells whose fee was paid.
    bool separateHeightsAndFees() const
    {
        Json heights = Json::array();
        Json fees = Json::array();
        for (const qint64 instance : {0, 1, 2, 3, 4, 5, 7, 16, 18, 28}) {
            for (const qint64 token : {1, 2, 3, 7, 16, 40})
                heights.push_back({{"instance", instance}, {"address", me().toStdString()}, {"token", token},
                                   {"height", 1000 + 50 * instance + token}});
            fees.push_back({{"instance", instance}, {"gas", 1000000 + 10000 * instance}});
        }
        return !f.chain.admin(u"/admin/fixture"_s, {{"txHeights", heights}, {"fees", fees}}).is_null();
    }

    qint64 chainTransactions() const
    {
        return f.chain.adminGet(u"/admin/state"_s).value("transactions", qint64(-1));
    }

    void typePassword() { f.passwordEntries << CoreFixture::kPassword; }

    // The chain's votes become this wallet's one DRAV vote, its family the members given.
    void arrangeVote(qint64 units, qint64 unlockHeight, const Json &families = Json::array())
    {
        const Json vote = {{"voteInstance", kDrav},        {"voteAddress", me().toStdString()},
                           {"nominateAddress", kCandidate}, {"amount", units},
                           {"hash", "0xc0de5e"},           {"blockHeight", 1000},
                           {"unlockHeight", unlockHeight}};
        Json fixture = {{"votes", Json::array({vote})}};
        if (!families.empty())
            fixture["families"] = families;
        QVERIFY(!f.chain.admin(u"/admin/fixture"_s, fixture).is_null());
    }

    // ---- drivers, one per screen ----------------------------------------------

    // 1.25 of the coin, on the instance current at the time.
    Driver send(const QString &symbol, qint64 instance, qint64 token)
    {
        return {[this, instance, token] {
                    QVERIFY(storeInstances(instance));
                    fund(instance, 1, 10 * kCoin);
                    fund(instance, token, 10 * kCoin);
                },
                [this, symbol, token] {
                    auto *form = f.openRoute<SendController>(u"/walletSend"_s,
                                                             {{u"symbol"_s, symbol}, {u"tokenId"_s, token}});
                    QVERIFY(form);
                    QTRY_VERIFY_WITH_TIMEOUT(form->feeLoaded() && form->balanceText() != u"--"_s, 10000);
                    form->setAddress(kBob);
                    form->setAmount(u"1.25"_s);
                    form->setRemark(u"lunch"_s);
                    typePassword();
                    form->submitAction();
                }};
    }

    // The row of a picker whose label starts so.
    static int rowOf(QAbstractListModel *list, const QString &labelStart)
    {
        for (int i = 0; i < list->rowCount(); ++i)
            if (list->data(list->index(i), list->roleNames().key("labelText")).toString().startsWith(labelStart))
                return i;
        return -1;
    }

    // 2.5 MUVO from the MUVO instance to the core one.
    Driver cross()
    {
        return {[this] {
                    fund(kCore, 1, 10 * kCoin);
                    fund(2, 1, kCoin);
                    fund(2, 2, 5 * kCoin);
                },
                [this] {
                    auto *form = f.openRoute<WalletCrossCaseController>(u"/crossNode"_s);
                    QVERIFY(form);
                    QTRY_VERIFY_WITH_TIMEOUT(form->gasLoaded() && !form->comeTokenName().isEmpty(), 10000);
                    form->updateComeLeft(rowOf(form->comeInstanceList(), u"MUVO"_s));
                    QTRY_VERIFY_WITH_TIMEOUT(form->gasLoaded() && form->comeTokenList()->rowCount() > 1, 10000);
                    form->updateComeRight(rowOf(form->comeTokenList(), u"MUVO:"_s));
                    form->updateTargetLeft(rowOf(form->targetInstanceList(), u"TOVC"_s));
                    form->setAmount(u"2.5"_s);
                    QVERIFY(form->submitBtnValid());
                    typePassword();
                    form->submitAction();
                }};
    }

    // 7 DRAV for the first candidate, by a wallet the chain counts an online full node.
    Driver vote()
    {
        return {[this] {
                    fund(NodeVote::kInstance, 1, kCoin);
                    fund(NodeVote::kInstance, kDrav, 100 * kCoin);
                    const Json status{{"address", me().toStdString()}, {"isFullNode", true}, {"isEnabled", true},
                                      {"isOnline", true}};
                    QVERIFY(!f.chain.admin(u"/admin/fixture"_s, {{"nodeStatus", Json::array({status})}}).is_null());
                },
                [this] {
                    auto *form = f.openRoute<WalletEcologyNodeVoteController>(u"/nodeVoting"_s);
                    QVERIFY(form);
                    const auto loaded = [form] {
                        return form->isBalanceLoaded() && form->isCandidatesLoaded() && form->isMaxVotesLoaded()
                               && form->isCheckTimeLoaded() && form->isGasLoaded();
                    };
                    QTRY_VERIFY_WITH_TIMEOUT(loaded(), 10000);
                    form->updateInstance(int(NodeVote::coins().indexOf(u"DRAV"_s)));
                    QTRY_VERIFY_WITH_TIMEOUT(loaded(), 10000);
                    form->updateNodeAddress(0);
                    form->setAmount(u"7"_s);
                    typePassword();
                    form->submitAction();
                }};
    }

    // The wallet's DRAV vote, past its unlock height, cancelled from the vote lists.
    Driver cancelVote()
    {
        return {[this] {
                    fund(NodeVote::kInstance, 1, kCoin);
                    arrangeVote(7 * kCoin, 1100);
                },
                [this] {
                    auto *lists = f.openRoute<WalletEcologyVoteListController>(u"/voteHistory"_s);
                    QVERIFY(lists);
                    QTRY_VERIFY_WITH_TIMEOUT(lists->myVoteRows().count() == 10 && !lists->myVoteRefreshing(), 10000);
                    typePassword();
                    lists->cancelVoteAction(VoteRows::Operate);
                }};
    }

    // A form on its route, filled and signed once its fee and balance are in.
    template<typename Form>
    void submitForm(const QString &route, const std::function<void(Form *)> &fill = {})
    {
        auto *form = f.openRoute<Form>(route);
        QVERIFY(form);
        QTRY_VERIFY_WITH_TIMEOUT(form->isGasLoaded() && form->isBalanceLoaded(), 10000);
        if (fill)
            fill(form);
        typePassword();
        form->submitAction();
    }

    Driver candidacy()
    {
        return {[this] { fund(SuperNodeCandidacy::kInstance, 1, (SuperNodeCandidacy::kPledgeCoins + 3) * kCoin); },
                [this] { submitForm<WalletEcologyVoteApplicantController>(u"/candidateApply"_s); }};
    }

    // A lock of `coins` TOVC from the form.
    void lock(const QString &coins)
    {
        submitForm<LockPositionController>(u"/lockPosition"_s,
                                           [coins](LockPositionController *form) { form->setAmount(coins); });
    }

    Driver freeLock()
    {
        return {[this] { fund(FreeLock::kInstance, 1, 25 * kCoin); }, [this] { lock(u"12"_s); }};
    }

    // A lock of 40 TOVC, settled and past its 30 days, unlocked from the lists.
    Driver unlock()
    {
        return {[this] {
                    fund(FreeLock::kInstance, 1, 100 * kCoin);
                    lock(u"40"_s);
                    if (QTest::currentTestFailed())
                        return;
                    QVERIFY(f.waitFor(u"/successSend"_s, 20000));
                    f.chain.admin(u"/admin/advance"_s, {{"blocks", 31}});
                },
                [this] {
                    auto *history = f.openRoute<LockHistoryController>(u"/lockHistory"_s);
                    QVERIFY(history);
                    QTRY_VERIFY_WITH_TIMEOUT(history->myLocks()->isLoaded()
                                                 && history->myLocks()->rows().shown(0, "showUnlock").toBool(),
                                             10000);
                    signFromSheet(history, [history] { history->getUnlockStatus(0); });
                }};
    }

    // A list's leave of its first row: asked, its sheet shown, signed from it.
    template<typename Lists>
    void signFromSheet(Lists *lists, const std::function<void()> &ask)
    {
        QSignalSpy sheet(lists, &Lists::unlockSheetRequested);
        ask();
        QTRY_COMPARE_WITH_TIMEOUT(sheet.count(), 1, 10000);
        typePassword();
        lists->applyLock();
    }

    // A wallet voting 1000 DRAV joins the family.
    Driver joinFamily()
    {
        return {[this] {
                    fund(ConsensusFamily::kInstance, 1, 10 * kCoin);
                    arrangeVote(1000 * kCoin, 100000);
                },
                [this] { submitForm<ChainHomologyController>(u"/chainHomology"_s); }};
    }

    // A member of 365 days voting 2000 DRAV leaves from its card.
    Driver leaveFamily()
    {
        return {[this] {
                    fund(ConsensusFamily::kInstance, 1, 10 * kCoin);
                    const Json member = {{"walletAddress", me().toStdString()}, {"deviceProjectName", "Pellam"},
                                         {"joinTx", "0x5e11"},                 {"qualifiedDays", 365},
                                         {"level", 2}};
                    arrangeVote(2000 * kCoin, 100000, Json::array({member}));
                },
                [this] {
                    auto *history = f.openRoute<ChainHomologyHistoryController>(u"/chainHomologyHistory"_s);
                    QVERIFY(history);
                    FamilyTabState *mine = history->myConsensus();
                    QTRY_VERIFY_WITH_TIMEOUT(mine->isLoaded() && mine->rows().count() == 1, 10000);
                    signFromSheet(history, [history] { history->appLockAction(0); });
                }};
    }

    // `current` the session's instance and the wallet holding every coin of
    // the node kinds on FNC.
    void fullNodeWallet(qint64 current)
    {
        QVERIFY(storeInstances(current));
        for (const auto &[token, units] : QList<std::pair<qint64, qint64>>{
                 {1, 100 * kCoin}, {2, 10 * kCoin}, {3, 5 * kCoin}, {7, 10 * kCoin}, {kDrav, 1000 * kCoin}})
            fund(kFullNode, token, units);
    }

    // The chain's record of the wallet's application.
    void arrangeApplication(const Json &record)
    {
        Json row = record;
        row["beneficiaryAddress"] = me().toStdString();
        row["ownerAddress"] = me().toStdString();
        QVERIFY(!f.chain.admin(u"/admin/fixture"_s, {{"fullNode", {{"records", Json::array({row})}}}}).is_null());
    }

    // Step 2: the first payment of the kind, from the hub (FNC current) or
    // from the catalogue's link with another instance current.
    Driver firstPayment(const QString &kind, qint64 index, qint64 current = kFullNode)
    {
        return {[this, current] { fullNodeWallet(current); },
                [this, kind, index] {
                    auto *second = f.openRoute<ApplyFullNodeSecondController>(
                        u"/applyFullNodeSecond"_s, FullNodeStepArgs{index, kind, me()}.toArgs());
                    QVERIFY(second);
                    QTRY_VERIFY_WITH_TIMEOUT(second->canGoNext(), 10000);
                    typePassword();
                    second->nextAction();
                }};
    }

    // Step 4: the second payment of an application whose first is paid.
    Driver secondPayment(const QString &kind, const Json &record)
    {
        return {[this, record] {
                    fullNodeWallet(kFullNode);
                    arrangeApplication(record);
                },
                [this, kind, record] {
                    auto *fourth = f.openRoute<ApplyFullNodeFourthController>(
                        u"/applyFullNodeFour"_s, FullNodeStepArgs{record.value("id", qint64(0)), kind, me()}.toArgs());
                    QVERIFY(fourth);
                    QTRY_VERIFY_WITH_TIMEOUT(fourth->requiredUnits() > BigInteger(0)
                                                 && fourth->gasText() != u"0.0 TOVC"_s,
                                             10000);
                    fourth->setSaltText(kBob);
                    typePassword();
                    fourth->nextAction();
                }};
    }

    // Step 5: the activation of an application paid in full.
    Driver activation(qint64 current = kFullNode)
    {
        return {[this, current] {
                    fullNodeWallet(current);
                    arrangeApplication({{"id", 200}, {"applyType", "MUVO_TOVC"}, {"deviceProjectName", "TOVC"},
                                        {"requiredTovc", 10 * kCoin}, {"paidMuvo", 3 * kCoin},
                                        {"paidTovc", 10 * kCoin}});
                },
                [this] {
                    auto *fifth = f.openRoute<ApplyFullNodeFifthController>(
                        u"/applyFullNodeFifth"_s, FullNodeStepArgs{200, u"MUVO_TOVC"_s, me()}.toArgs());
                    QVERIFY(fifth);
                    QTRY_VERIFY_WITH_TIMEOUT(fifth->gasLoaded(), 10000);
                    typePassword();
                    fifth->nextAction();
                }};
    }

    Driver deployToken()
    {
        return {[this] { fund(TokenDeployController::kInstance, 1, 600 * kCoin); },
                [this] {
                    auto *form = f.openRoute<TokenDeployController>(u"/tokenDeploy"_s);
                    QVERIFY(form);
                    QTRY_VERIFY_WITH_TIMEOUT(form->isBalanceLoaded() && form->tokenList(), 10000);
                    form->setTokenName(u"Wiretok"_s);
                    form->setTokenSymbol(u"WIRE"_s);
                    form->setTokenInfo(u"A token of the wire table"_s);
                    QVERIFY(form->editSupply(u"21000000"_s));
                    typePassword();
                    form->submitAction();
                }};
    }

    // 1.5 MUVO on the MUVO instance, asked by a connected page.
    Driver bridgeTransfer()
    {
        return {[this] {
                    fund(2, 1, kCoin);
                    fund(2, 2, 5 * kCoin);
                    QVERIFY(f.navigator().replaceAll(u"/web_view"_s));   // the page under the dialog
                    QVERIFY(ConnectedOrigins::add(me(), kDapp));
                    bridge = std::make_unique<PageBridge>(host, f.services);
                },
                [this] {
                    const QVariantMap request{{u"callBack"_s, u"callSendBridge"_s}, {u"walletAddress"_s, me()},
                                              {u"instanceId"_s, 2},                {u"instanceName"_s, u"MUVO"_s},
                                              {u"tokenId"_s, 2},                   {u"tokenName"_s, u"MUVO"_s},
                                              {u"amount"_s, u"1.5"_s},             {u"toAddress"_s, kBob},
                                              {u"txContext"_s, u"order-7"_s}};
                    bridge->handleConsoleLine(BridgeLine::of(request));
                    QTRY_COMPARE_WITH_TIMEOUT(f.navigator().current(), PageBridge::kTransferDialog, 10000);
                    typePassword();
                    f.navigator().back(true);
                }};
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(f.start(&error), qPrintable(error));
        QCOMPARE(PageFixture::addressOf(kBobWords), kBob);
    }

    // Every row on the same chain state, with a fresh store and wallet, TOVC current.
    void init()
    {
        QVERIFY(f.renew());
        f.chain.clearFaults();
        QVERIFY(f.loadChainFixture(u"governance/governance.json"_s));
        QVERIFY(f.loadChainFixture(u"full_node/chain.json"_s));
        QVERIFY(storeInstances(kCore));
        wallet = f.addWallet({.name = u"Wire"_s});
        QVERIFY(separateHeightsAndFees());
        f.passwordEntries.clear();
        f.failureDialogs.clear();
        f.notifier.toasts.clear();
    }

    void cleanup() { bridge.reset(); }

    void wire_data()
    {
        QTest::addColumn<Driver>("driver");
        QTest::addColumn<qint64>("heightInstance");
        QTest::addColumn<qint64>("heightToken");
        QTest::addColumn<qint64>("feeInstance");
        QTest::addColumn<QString>("gas");     // base units: the fee of the row's instance
        QTest::addColumn<QString>("broadcastInstance");
        QTest::addColumn<qint64>("token");
        QTest::addColumn<qint64>("txType");
        QTest::addColumn<QString>("eventType");
        QTest::addColumn<QString>("value");   // base units
        QTest::addColumn<QString>("to");

        const QString instance = u"INSTANCE"_s;
        const QString crossOut = u"TRANSFER_CROSS_OUT"_s;
        // The applications whose second payment is made: their first is paid.
        const Json tovcApplication = {{"id", 200}, {"applyType", "MUVO_TOVC"}, {"deviceProjectName", "TOVC"},
                                      {"requiredTovc", 10 * kCoin}, {"paidMuvo", 3 * kCoin}};
        const Json sovaApplication = {{"id", 3}, {"applyType", "TOKEN_TOKEN"}, {"deviceProjectName", "Varek"},
                                      {"requiredMixedToken", 5 * kCoin}, {"paidToken", 400 * kCoin}};
        // clang-format off
        //  height (instance, token), fee instance, gas, broadcast, token, txType, event type, value, receiver
        QTest::newRow("send") << send(u"TOVC"_s, kCore, 1)
            << 1LL << 1LL << 1LL << "1010000" << "1" << 1LL << 11LL << "TOKEN_TRANSFER" << "1250000000" << kBob;
        QTest::newRow("send MUVO") << send(u"MUVO"_s, 2, 2)
            << 2LL << 2LL << 2LL << "1020000" << "2" << 2LL << 11LL << "TOKEN_TRANSFER" << "1250000000" << kBob;
        QTest::newRow("cross-instance") << cross()
            << 2LL << 1LL << 2LL << "1020000" << "0" << 2LL << 13LL << "TOKEN_TRANSFER" << "2500000000" << crossOut;
        QTest::newRow("super-node vote") << vote()
            << 5LL << 16LL << 5LL << "1050000" << "5" << 16LL << 11LL << "SUPERNODE_VOTE" << "7000000000" << instance;
        QTest::newRow("vote cancellation") << cancelVote()
            << 5LL << 1LL << 5LL << "1050000" << "5" << 1LL << 11LL << "SUPERNODE_CANCEL" << "0" << instance;
        QTest::newRow("candidacy") << candidacy()
            << 5LL << 1LL << 5LL << "1050000" << "5" << 1LL << 11LL
                << "SUPERNODE_CANDIDATE" << "10000000000000" << instance;
        QTest::newRow("free lock") << freeLock()
            << 18LL << 1LL << 18LL << "1180000" << "18" << 1LL << 11LL << "DAO_FREELOCK" << "12000000000" << instance;
        QTest::newRow("unlock") << unlock()
            << 18LL << 1LL << 18LL << "1180000" << "18" << 1LL << 11LL << "DAO_FREELOCK" << "0" << instance;
        QTest::newRow("family join") << joinFamily()
            << 28LL << 1LL << 28LL << "1280000" << "28" << 1LL << 11LL << "DAO_FAMILY_LOCK" << "0" << instance;
        QTest::newRow("family leave") << leaveFamily()
            << 28LL << 1LL << 28LL << "1280000" << "28" << 1LL << 11LL << "DAO_FAMILY_UNLOCK" << "0" << instance;
        // From the hub, FNC current: the counters on FNC's own token 40.
        QTest::newRow("first payment MUVO") << firstPayment(u"MUVO_TOVC"_s, 101)
            << 4LL << 40LL << 4LL << "1040000" << "4" << 2LL << 11LL << "FULLNODE_PAYMUVO" << "3000000000" << instance;
        QTest::newRow("first payment NIXO") << firstPayment(u"TOKEN_TOVC"_s, 12)
            << 4LL << 40LL << 4LL << "1040000" << "4" << 3LL << 11LL << "FULLNODE_PAYTOKEN" << "1000000000" << instance;
        QTest::newRow("first payment DRAV") << firstPayment(u"TOKEN_TOKEN"_s, 3)
            << 4LL << 40LL << 4LL << "1040000" << "4" << 16LL << 11LL
                << "FULLNODE20_PAY_TOKEN" << "400000000000" << instance;
        // From the catalogue's link, TOVC current: the counters on TOVC's token 1.
        QTest::newRow("first payment MUVO, TOVC current") << firstPayment(u"MUVO_TOVC"_s, 101, kCore)
            << 4LL << 1LL << 4LL << "1040000" << "4" << 2LL << 11LL << "FULLNODE_PAYMUVO" << "3000000000" << instance;
        QTest::newRow("second payment TOVC") << secondPayment(u"MUVO_TOVC"_s, tovcApplication)
            << 4LL << 1LL << 1LL << "1010000" << "4" << 1LL << 11LL << "FULLNODE_PAYTOVC" << "10000000000" << instance;
        QTest::newRow("second payment SOVA") << secondPayment(u"TOKEN_TOKEN"_s, sovaApplication)
            << 4LL << 1LL << 1LL << "1010000" << "4" << 7LL << 11LL
                << "FULLNODE20_PAY_MIXEDTOKEN" << "5000000000" << instance;
        QTest::newRow("activation") << activation()
            << 1LL << 40LL << 1LL << "1010000" << "1" << 1LL << 11LL << "FULLNODE_ENABLED" << "0" << instance;
        QTest::newRow("activation, TOVC current") << activation(kCore)
            << 1LL << 1LL << 1LL << "1010000" << "1" << 1LL << 11LL << "FULLNODE_ENABLED" << "0" << instance;
        QTest::newRow("token deployment") << deployToken()
            << 0LL << 1LL << 0LL << "1000000" << "0" << 1LL << 11LL << "TOKEN_INSTALL" << "500000000000" << instance;
        QTest::newRow("bridge transfer") << bridgeTransfer()
            << 2LL << 2LL << 2LL << "1020000" << "2" << 2LL << 11LL << "TOKEN_TRANSFER" << "1500000000" << kBob;
        // clang-format on
    }

    void wire()
    {
        QFETCH(Driver, driver);
        QFETCH(qint64, heightInstance);
        QFETCH(qint64, heightToken);
        QFETCH(qint64, feeInstance);
        QFETCH(QString, gas);
        QFETCH(QString, broadcastInstance);
        QFETCH(qint64, token);
        QFETCH(qint64, txType);
        QFETCH(QString, eventType);
        QFETCH(QString, value);
        QFETCH(QString, to);

        driver.arrange();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(AnswerWatch::waitForQuiet());   // what the arranging asked is in
        const qint64 taken = chainTransactions();
        f.chain.clearRequests();
        driver.drive();
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(f.chain.asked(kBroadcast) > 0, 20000);
        QVERIFY(AnswerWatch::waitForQuiet());   // and its answer

        const Wire wire = Wire::of(f.chain.requests());
        QCOMPARE(wire.broadcasts, 1);
        QCOMPARE(wire.height.queryItemValue(u"instance"_s), QString::number(heightInstance));
        QCOMPARE(wire.height.queryItemValue(u"token"_s), QString::number(heightToken));
        QCOMPARE(wire.height.queryItemValue(u"address"_s), me());
        QCOMPARE(wire.fee.queryItemValue(u"instance"_s), QString::number(feeInstance));
        QCOMPARE(member(wire.tx, "gas"), gas);
        QCOMPARE(wire.broadcastInstance, broadcastInstance);
        QCOMPARE(member(wire.tx, "token"), QString::number(token));
        QCOMPARE(member(wire.tx, "txType"), QString::number(txType));
        QCOMPARE(member(wire.context, "eventType"), eventType);
        QCOMPARE(member(wire.tx, "value"), value);
        QCOMPARE(member(wire.tx, "to"), to);
        // The chain's own rules took it.
        QCOMPARE(chainTransactions(), taken + 1);
        // The record kept before it left names this very mail: its
        // broadcast, its height and the counter that height was read on.
        const auto kept = DBUtil::instance().findTransRecordByHash(member(wire.tx, "hash"));
        QVERIFY2(kept && kept->has_value(), "no record kept of the mail");
        const WalletTransRecordEntity &record = **kept;
        QVERIFY(record.hasMail());
        QCOMPARE(QString::number(record.broadcastInstance), broadcastInstance);
        QCOMPARE(QString::number(record.height), member(wire.tx, "txHeight"));
        QCOMPARE(record.counterInstance, heightInstance);
        QCOMPARE(record.counterToken, heightToken);
    }
};

QTEST_MAIN(tst_WireTable)

#include "tst_wire_table.moc"
