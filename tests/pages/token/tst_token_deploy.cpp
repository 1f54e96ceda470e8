// Token deployment against the local chain: the form's loads, the checks
// that stop it before the password (a clash waits for the token list when
// it was not in yet), the balance rule on price and fee, and a deployment
// whose token the chain lists with its supply on the owner once settled.
// The chain refuses a name it holds already, and an answer without a hash
// is a failure with nothing kept.

#include "net/apis.h"
#include "net/http_util.h"
#include "pages/page_fixture.h"
#include "pages/token/token_deploy_controller.h"
#include "pages/wallet_transaction/success_send_controller.h"
#include "support/look_ups.h"
#include "transfer/lost_answer_lookup.h"
#include "transfer/pending_polling.h"
#include "transfer/transaction_road.h"
#include "transfer/typed_amount.h"

#include <QPointer>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr qint64 kCoin = 1000000000;
constexpr qint64 kPrice = 500 * kCoin;   // the local chain's deployment price
constexpr qint64 kFee = 1000000;         // its fee on instance 0

QString text(const QString &key)
{
    return Translator::instance().translate(key);
}

template<typename T>
T await(QFuture<T> future)
{
    if (!QTest::qWaitFor([&] { return future.isFinished(); }, 10000))
        qFatal("no answer");
    return future.result();
}

}

class tst_TokenDeploy : public QObject
{
    Q_OBJECT

    PageFixture f;
    int m_tokens = 0;

    // A unique name for each deployment: the chain keeps its tokens.
    QString freshName() { return u"Tok%1x"_s.arg(++m_tokens); }

    TokenDeployController *openForm(qint64 instanceZeroUnits)
    {
        const CreateWalletEntity wallet = f.addWallet({.name = u"Deployer"_s});
        f.fund(wallet.walletAddress, instanceZeroUnits, TokenDeployController::kInstance, 1);
        auto *form = f.openRoute<TokenDeployController>(u"/tokenDeploy"_s);
        if (!form || !QTest::qWaitFor([form] { return form->isBalanceLoaded() && form->tokenList(); }, 10000))
            return nullptr;
        return form;
    }

    static void fill(TokenDeployController *form, const QString &name, const QString &symbol,
                     const QString &supply = u"21000000"_s)
    {
        form->setTokenName(name);
        form->setTokenSymbol(symbol);
        form->setTokenInfo(u"A test token"_s);
        QVERIFY(form->editSupply(supply));
    }

    // The values of the deployments broadcast since the requests were cleared.
    QStringList broadcastValues() const
    {
        QStringList values;
        for (const Json &request : f.chain.requests())
            if (request.value("path", std::string()) == "/broadcast/mail/tx/v2")
                values << QString::fromStdString(
                        JsonRecord::parse(
                                JsonRecord::parse(request["form"].value("mail", std::string())).value("body", std::string()))
                                .value("value", Json())
                                .dump());
        return values;
    }

    QString deploy(TokenDeployController *form)
    {
        f.passwordEntries << CoreFixture::kPassword;
        form->submitAction();
        if (!QTest::qWaitFor([this] { return f.navigator().current() == u"/successSend"_s; }, 20000))
            return {};
        return f.navigator().arguments().value(u"txListContent"_s).value<GetTxListContent>().hash.value_or(QString());
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(f.start(&error), qPrintable(error));
    }

    void init()
    {
        QVERIFY(f.renew());
        f.chain.clearFaults();
        f.chain.admin(u"/admin/answers/reset"_s);
        f.chain.admin(u"/admin/fixture"_s, {{"fees", Json::array()}});
        f.notifier.toasts.clear();
        f.passwordEntries.clear();
        f.failureDialogs.clear();
        f.passwordPrompts = 0;
    }

    void formShowsPriceFeeAndBalance()
    {
        auto *form = openForm(600 * kCoin);
        QVERIFY(form);
        QCOMPARE(form->ownerAddress(), Session::instance()->walletAddress());
        QTRY_COMPARE(form->deployPrice(), u"500"_s);
        QTRY_COMPARE(form->gasText(), u"0.001000000 TOVC"_s);
        QCOMPARE(form->totalText(), u"500.001000000 TOVC"_s);
        QCOMPARE(form->tokenBalance(), u"600.0000"_s);
    }

    // A supply edit beyond the largest is refused with its toast; the text stays.
    void supplyEditsBeyondTheLargestAreRefused()
    {
        auto *form = f.open<TokenDeployController>();
        QVERIFY(form->editSupply(u"1000000000"_s));
        QVERIFY(!form->editSupply(u"10000000000"_s));
        QCOMPARE(form->supply(), u"1000000000"_s);
        QCOMPARE(f.notifier.toasts, QStringList{text(u"num_error"_s)});
    }

    // What stops the form before the password, as the user sees it. A
    // price the oracle changed after the form showed it is not paid: the
    // form shows the new one, and the next submit pays that.
    void refusedBeforeThePassword_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("supply");
        QTest::addColumn<QString>("priceNow");   // the oracle's answer at submit; empty: as shown
        QTest::addColumn<QString>("toastKey");

        QTest::newRow("name of a chain token, other case") << "tovc" << "NEW1" << "5" << "" << "token_name_already_exists";
        QTest::newRow("symbol of a chain token") << "Fresh" << "Muvo" << "5" << "" << "token_symbol_already_exists";
        QTest::newRow("supply 0") << "Fresh" << "FRSH" << "0" << "" << "token_total_out_of_range";
        QTest::newRow("no supply") << "Fresh" << "FRSH" << "" << "" << "token_total_empty";
        QTest::newRow("price raised") << "Priced" << "PRCU" << "5" << "5000" << "deploy_price_changed_confirm_again";
        QTest::newRow("price lowered") << "Cheaper" << "PRCD" << "5" << "50" << "deploy_price_changed_confirm_again";
    }

    void refusedBeforeThePassword()
    {
        QFETCH(QString, name);
        QFETCH(QString, symbol);
        QFETCH(QString, supply);
        QFETCH(QString, priceNow);
        QFETCH(QString, toastKey);

        auto *form = openForm(6000 * kCoin);
        QVERIFY(form);
        QTRY_COMPARE(form->deployPrice(), u"500"_s);
        fill(form, name, symbol, supply);
        if (!priceNow.isEmpty())
            f.chain.admin(u"/admin/answers"_s,
                          {{"endpoint", "oracle.getCalcDeployTovcPrice"}, {"answer", priceNow.toLongLong()}});
        f.chain.clearRequests();
        f.passwordEntries << CoreFixture::kPassword;
        form->submitAction();
        const QString told = priceNow.isEmpty() ? text(toastKey) : Translator::instance().translate(toastKey, {priceNow});
        QTRY_COMPARE(f.notifier.toasts, QStringList{told});
        QTRY_VERIFY(!f.busy.isBusy());
        QCOMPARE(f.passwordPrompts, 0);
        QCOMPARE(f.navigator().current(), u"/tokenDeploy"_s);
        QCOMPARE(broadcastValues(), QStringList());
        if (priceNow.isEmpty())
            return;
        // The new price is shown, and paid once the user submits again.
        QCOMPARE(form->deployPrice(), priceNow);
        QVERIFY(!deploy(form).isEmpty());
        QCOMPARE(broadcastValues(), QStringList{QString::number(priceNow.toLongLong() * kCoin)});
    }

    // A supply below the base unit cannot be typed (the field takes whole
    // coins): the form left without a supply signs nothing.
    void supplyBelowTheBaseUnitIsRefused()
    {
        auto *form = openForm(600 * kCoin);
        QVERIFY(form);
        fill(form, u"Fresh"_s, u"FRSH"_s, QString());
        QVERIFY(!form->editSupply(u"0.0000000001"_s));
        QCOMPARE(form->supply(), QString());
        f.chain.clearRequests();
        f.passwordEntries << CoreFixture::kPassword;
        form->submitAction();
        QTRY_COMPARE(f.notifier.toasts, (QStringList{text(u"num_error"_s), text(u"token_total_empty"_s)}));
        QCOMPARE(f.passwordPrompts, 0);
        QVERIFY(f.broadcastBodies().isEmpty());
    }

    // The token list had not come when Submit was pressed: the form waits
    // for it, so a name taken already is refused before anyone signs.
    void clashFoundWhenTheListComesLate()
    {
        const CreateWalletEntity wallet = f.addWallet({.name = u"Deployer"_s});
        f.fund(wallet.walletAddress, 600 * kCoin, TokenDeployController::kInstance, 1);
        f.chain.fault(u"/api/v1/getTokenList"_s, u"http500"_s, {{"times", 1}});
        auto *form = f.openRoute<TokenDeployController>(u"/tokenDeploy"_s);
        QTRY_VERIFY(form->isBalanceLoaded());
        QVERIFY(!form->tokenList());

        fill(form, u"TOVC"_s, u"OTHER"_s);
        f.passwordEntries << CoreFixture::kPassword;
        form->submitAction();
        QTRY_VERIFY(f.notifier.toasts.contains(text(u"token_name_already_exists"_s)));
        QCOMPARE(f.passwordPrompts, 0);
        QTRY_VERIFY(!f.busy.isBusy());
    }

    // Price and fee exactly covered passes; one base unit less is refused.
    // A fee raised after the form showed it is not paid: nothing is signed
    // and the form shows the new fee.
    void balanceMustCoverPriceAndFee_data()
    {
        QTest::addColumn<qint64>("units");
        QTest::addColumn<qint64>("feeNow");   // the chain's fee at submit; 0: as shown
        QTest::addColumn<QString>("toast");   // empty: deployed

        QTest::newRow("exactly price and fee") << kPrice + kFee << qint64(0) << "";
        QTest::newRow("one unit less") << kPrice + kFee - 1 << qint64(0) << text(u"tovc_not_enough"_s);
        QTest::newRow("fee raised after the form showed it")
                << 1000 * kCoin << 4 * kCoin
                << Translator::instance().translate(u"fee_changed_confirm_again"_s, {u"4.0"_s});
    }

    void balanceMustCoverPriceAndFee()
    {
        QFETCH(qint64, units);
        QFETCH(qint64, feeNow);
        QFETCH(QString, toast);

        auto *form = openForm(units);
        QVERIFY(form);
        QTRY_COMPARE(form->totalText(), u"500.001000000 TOVC"_s);
        fill(form, freshName(), u"B%1"_s.arg(m_tokens));
        if (feeNow)
            f.chain.admin(u"/admin/fixture"_s,
                          {{"fees", Json::array({{{"instance", TokenDeployController::kInstance}, {"gas", feeNow}}})}});
        f.chain.clearRequests();
        f.passwordEntries << CoreFixture::kPassword;
        form->submitAction();
        if (toast.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(f.navigator().current(), u"/successSend"_s, 20000);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(f.notifier.toasts, QStringList{toast}, 20000);
        QTRY_VERIFY(!f.busy.isBusy());
        QCOMPARE(f.navigator().current(), u"/tokenDeploy"_s);
        QCOMPARE(broadcastValues(), QStringList());
        if (feeNow)
            QCOMPARE(form->gasText(), TypedAmount::coinText(TypedAmount::coinsOf(BigInteger(feeNow)), 9) + u" TOVC"_s);
    }

    // A balance the explorer writes in a form the wallet cannot read (a
    // decimal comma) is unknown on the form and in its asset list, never a
    // true zero; the road refuses the deployment for that reason.
    void unreadableBalanceShowsUnknown()
    {
        f.chain.fault(u"/api/v1/getUsedTokenBalanceDetail"_s, u"decimalComma"_s);
        auto *form = openForm(600 * kCoin + kCoin / 2);
        QVERIFY(form);
        QCOMPARE(form->tokenBalance(), u"--"_s);
        QCOMPARE(form->assetList().first().tokenBalance, u"--"_s);
        fill(form, freshName(), u"U%1"_s.arg(m_tokens));
        f.passwordEntries << CoreFixture::kPassword;
        form->submitAction();
        QTRY_COMPARE_WITH_TIMEOUT(f.notifier.toasts, QStringList{text(u"balance_unreadable"_s)}, 20000);
        QTRY_VERIFY(!f.busy.isBusy());
        QCOMPARE(f.navigator().current(), u"/tokenDeploy"_s);
    }

    // The whole road: the result page with the pending row, the record of
    // the current instance named "AC", and, once settled, the token in the
    // chain's list with all its supply on the owner.
    void deploymentCreatesTheToken()
    {
        auto *form = openForm(600 * kCoin);
        QVERIFY(form);
        InstanceListEntity current;
        current.instanceId = 5;
        current.symbol = u"VOTE"_s;
        Session::instance()->setInstance(current);
        const QString name = freshName();
        const QString symbol = u"D%1"_s.arg(m_tokens);
        fill(form, name, symbol, u"21000000"_s);

        f.chain.clearRequests();
        const QString hash = deploy(form);
        QVERIFY(hash.startsWith(u"0x"_s));
        QVERIFY(f.notifier.toasts.contains(text(u"deploy_success_tips"_s)));
        // What is paid: the price in base units, not the echo of the typed figure.
        Json body;
        for (const Json &request : f.chain.requests())
            if (request.value("path", std::string()) == "/broadcast/mail/tx/v2")
                body = JsonRecord::parse(
                        JsonRecord::parse(request["form"].value("mail", std::string())).value("body", std::string()));
        QCOMPARE(QString::fromStdString(body.value("value", Json()).dump()), QString::number(kPrice));
        const auto row = f.navigator().arguments().value(u"txListContent"_s).value<GetTxListContent>();
        QCOMPARE(row.toAddress.value_or(QString()), u"INSTANCE"_s);
        QCOMPARE(row.amount.value_or(0), 500.0);
        QCOMPARE(row.status.value_or(0), qint64(-1));
        QCOMPARE(f.navigator().arguments().value(u"fromWalletMainPage"_s), QVariant(true));
        // The result page offers what fits a deployment: its transfer list,
        // and back to the form, which is no form for sending.
        auto *result = f.top<SuccessSendController>();
        QVERIFY(result);
        QCOMPARE(result->mainLabelKey(), u"transaction_list"_s);
        QCOMPARE(result->continueLabelKey(), u"back"_s);

        const auto records = DBUtil::instance().findTransRecordByWalletAndToken(form->ownerAddress(), 1);
        QVERIFY(records && records->size() == 1);
        QCOMPARE(records->constFirst().tansType, qint64(3));
        QCOMPARE(records->constFirst().instanceName, u"AC"_s);
        QCOMPARE(records->constFirst().instanceId, qint64(5));
        QCOMPARE(records->constFirst().hash, hash);

        f.chain.admin(u"/admin/advance"_s, {{"blocks", 1}});
        const auto listed = await(Apis::getTokenList());
        QVERIFY(listed.ok());
        const auto token = std::find_if(listed.value().data.cbegin(), listed.value().data.cend(),
                                        [&](const GetTokenListDatum &t) { return t.name == name; });
        QVERIFY(token != listed.value().data.cend());
        QCOMPARE(token->symbol.value_or(QString()), symbol);
        const auto balances = await(Apis::getUsedTokenBalanceDetail(0, form->ownerAddress()));
        QVERIFY(balances.ok());
        const auto rows = balances.value().data.value_or(QList<GetUsedTokenBalanceDetailEntity::Datum>());
        const auto held = std::find_if(rows.cbegin(), rows.cend(), [&](const auto &r) { return r.tokenName == symbol; });
        QVERIFY(held != rows.cend());
        QCOMPARE(Decimal::parse(held->tokenBalance.value_or(QString())).value_or(Decimal(0)), Decimal(21000000));
        // The owner paid the price and the fee: 600 - 500 - 0.001 TOVC.
        const auto tovc = std::find_if(rows.cbegin(), rows.cend(), [](const auto &r) { return r.tokenId == u"1"_s; });
        QVERIFY(tovc != rows.cend());
        QCOMPARE(Decimal::parse(tovc->tokenBalance.value_or(QString())).value_or(Decimal(0)),
                 Decimal::parse(u"99.999"_s).value());
    }

    // The chain itself refuses a name or symbol it holds, whatever the case:
    // a form whose list is older than the token goes out and is refused.
    void chainRefusesATakenName()
    {
        auto *first = openForm(2000 * kCoin);
        QVERIFY(first);
        const QString name = freshName();
        fill(first, name, u"C%1"_s.arg(m_tokens));
        QVERIFY(!deploy(first).isEmpty());
        f.chain.admin(u"/admin/advance"_s, {{"blocks", 1}});

        // Same owner, a new form, but the road is handed the clash directly.
        auto *second = f.openRoute<TokenDeployController>(u"/tokenDeploy"_s);
        QTRY_VERIFY(second->isBalanceLoaded());
        fill(second, name.toUpper(), u"OTHER%1"_s.arg(m_tokens));
        f.notifier.toasts.clear();
        f.passwordEntries << CoreFixture::kPassword;
        const auto outcome = await(TransactionRoad::travel(*second, second->intent(Decimal(500))));
        QCOMPARE(outcome.kind, TransactionOutcome::Failed);
        QVERIFY2(outcome.detail.contains(u"exists already"_s), qPrintable(outcome.detail));
    }

    // The chain took the deployment, its answer names no hash: the result
    // page follows the mail's hash and the record is kept; no failure
    // invites a second deployment.
    void answerWithoutHashIsFollowed()
    {
        auto *form = openForm(600 * kCoin);
        QVERIFY(form);
        fill(form, freshName(), u"H%1"_s.arg(m_tokens));
        f.chain.fault(u"/broadcast/mail/tx/v2"_s, u"missingHash"_s);
        f.passwordEntries << CoreFixture::kPassword;
        form->submitAction();
        QTRY_COMPARE_WITH_TIMEOUT(f.navigator().current(), u"/successSend"_s, 20000);
        QTRY_VERIFY(!f.busy.isBusy());
        QVERIFY(f.failureDialogs.isEmpty());
        QVERIFY(f.navigator().arguments().value(u"statusUnknown"_s).toBool());
        QVERIFY(!f.notifier.toasts.contains(text(u"deploy_success_tips"_s)));
        const auto records = DBUtil::instance().findTransRecordByWalletAndToken(form->ownerAddress(), 1);
        QVERIFY(records && records->size() == 1);
        f.chain.clearFaults();
    }

    // A deployment the chain never took: its result page says the chain has
    // not taken it yet; "send again" refused there, the page looks again and
    // stays. The same deployment from the form sends that very mail again:
    // one deployment, no second password, one record.
    void refusedSendAgainSendsTheKeptMailFromTheForm()
    {
        auto *form = openForm(600 * kCoin);
        QVERIFY(form);
        const QString name = freshName();
        const QString symbol = u"K%1"_s.arg(m_tokens);
        fill(form, name, symbol);
        const QString broadcast = u"/broadcast/mail/tx/v2"_s;
        HttpUtil::setTimeout(500ms);
        f.chain.fault(broadcast, u"unserved"_s, {{"delayMs", 1500}, {"times", 1}});
        const QString keptHash = deploy(form);
        HttpUtil::setTimeout(30s);
        QPointer<SuccessSendController> page = f.top<SuccessSendController>();
        QVERIFY(page);
        QVERIFY(lookUpsRunOut(f.clock, [&] { return page->status() != int(SuccessSendController::Checking); }, page));
        QTRY_COMPARE(page->status(), int(SuccessSendController::NotTaken));
        QCOMPARE(page->hash(), keptHash);
        const auto kept = PageFixture::keptRecord(keptHash);
        QVERIFY(kept && kept->hasMail());

        f.chain.fault(broadcast, u"refuse"_s, {{"times", 1}});
        page->resendAction();
        QTRY_VERIFY(page->status() != int(SuccessSendController::SendingAgain));
        QVERIFY(lookUpsRunOut(f.clock, [&] { return page->status() != int(SuccessSendController::Checking); }, page));
        QTRY_COMPARE(page->status(), int(SuccessSendController::NotTaken));
        QCOMPARE(f.navigator().current(), u"/successSend"_s);
        QCOMPARE(PageFixture::recordFate(keptHash), qint64(WalletTransRecordEntity::Open));

        page->continueAction();
        QTRY_COMPARE(f.navigator().current(), u"/tokenDeploy"_s);
        QTest::qWait(200);   // the form takes back what the result page closed with
        fill(form, name, symbol);
        f.chain.clearRequests();
        f.notifier.toasts.clear();
        const int prompts = f.passwordPrompts;
        form->submitAction();
        QTRY_VERIFY_WITH_TIMEOUT(!f.busy.isBusy() && f.notifier.toasts.contains(text(u"transaction_sent_again"_s)),
                                 20000);
        QCOMPARE(f.passwordPrompts, prompts);
        const QList<Json> bodies = f.broadcastBodies();
        QCOMPARE(bodies.size(), 1);
        QCOMPARE(bodies.first().value("txHeight", qint64(0)), kept->height);
        const auto records = DBUtil::instance().findTransRecordByWalletAndToken(form->ownerAddress(), 1);
        QVERIFY(records && records->size() == 1);

        f.chain.admin(u"/admin/advance"_s, {{"blocks", 1}});
        PendingPolling polling(&f.clock);
        QSignalSpy settled(&polling, &PendingPolling::settled);
        polling.start(keptHash);
        QTRY_COMPARE(settled.size(), 1);
        QCOMPARE(PageFixture::recordFate(keptHash), qint64(WalletTransRecordEntity::Settled));
    }
};

QTEST_MAIN(tst_TokenDeploy)
#include "tst_token_deploy.moc"
