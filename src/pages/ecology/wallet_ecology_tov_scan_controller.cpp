/*
 * Shows two tabs of explorer statistics, the chain's totals and the burnt amounts, and opens the
 * explorer's site. The constructor fills both lists with zero rows, then onInit sends two
 * independent requests. Each answer replaces its own rows and raises its own loaded flag, so one
 * tab can be ready while the other still waits or has failed.
 */
#include "pages/ecology/wallet_ecology_tov_scan_controller.h"

#include "app/global_define.h"
#include "app/number_text.h"
#include "app/translator.h"
#include "core/async.h"
#include "net/apis.h"
#include "screens/navigator.h"
#include "ui/common_utils.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kGasDecimals = 9;

QString translated(const QString &key)
{
    return Translator::instance().translate(key);
}

QString integerText(const std::optional<qint64> &value)
{
    // An absent count reads "0", the same as a real zero.
    return QString::number(value.value_or(0));
}

// The shortest text of the real, "150.0" for an integral one; "0" when absent.
QString burntText(const std::optional<double> &value)
{
    return value ? NumberText::realText(*value) : u"0"_s;
}

}

// Tab titles are translated once here and exposed as a constant property, so they keep the
// language in effect at construction.
WalletEcologyTovScanController::WalletEcologyTovScanController(QObject *parent)
    : PageController(parent)
    , m_tabTitles{translated(u"basic_data"_s), translated(u"destroy_data"_s)}
{
    // An empty entity gives the right titles, but its fee row would carry formatted text with a
    // unit, so every value is overwritten with "0". The burnt rows need no such step, as burntText
    // already gives "0" for an absent amount.
    QList<TovScanRow> basic = basicRowsOf({});
    for (TovScanRow &row : basic)
        row.value = u"0"_s;
    m_basicRows.setRecords(basic);
    m_burntRows.setRecords(burntRowsOf({}));
}

void WalletEcologyTovScanController::onInit()
{
    getTovScanData();
    getDestroyData();
}

QList<TovScanRow> WalletEcologyTovScanController::basicRowsOf(const TovScanDataEntity &data)
{
    // The fee is cut from its shortest decimal text, never rounded through
    // binary arithmetic.
    return {{translated(u"account_total"_s), integerText(data.accountTotal)},
            {translated(u"block_total"_s), integerText(data.blockTotal)},
            {translated(u"transaction_total"_s), integerText(data.txTotal)},
            {translated(u"token_total"_s), integerText(data.tokenTotal)},
            {translated(u"instance_total"_s), integerText(data.instanceTotal)},
            {translated(u"gas_fee"_s), CommonUtils::formatNum(kGasDecimals, data.gasFee.value_or(0.0)) + u" TOVC"_s}};
}

QList<TovScanRow> WalletEcologyTovScanController::burntRowsOf(const DestroyDataEntity &data)
{
    // QString::replace changes the string it is called on, so each row works on a fresh copy.
    // Replacing in title itself would use up the "%s" on the first token and leave all five rows
    // named TOVC.
    const QString title = translated(u"destroy_total"_s);
    return {{QString(title).replace(u"%s"_s, u"TOVC"_s), burntText(data.tovcDestroyAmountTotal)},
            {QString(title).replace(u"%s"_s, u"DRAV"_s), burntText(data.dravDestroyAmountTotal)},
            {QString(title).replace(u"%s"_s, u"SOVA"_s), burntText(data.sovaDestroyAmountTotal)},
            {QString(title).replace(u"%s"_s, u"MUVO"_s), burntText(data.muvoDestroyAmountTotal)},
            {QString(title).replace(u"%s"_s, u"NIXO"_s), burntText(data.nixoDestroyAmountTotal)}};
}

void WalletEcologyTovScanController::getTovScanData()
{
    // Lowered before the request goes out; a failed answer returns early and leaves it false, so
    // the page stays on its placeholders.
    m_basicLoaded = false;
    emit basicLoadedChanged();
    Async::on(this, Apis::getTovScanData()).then([this](const NetResult<TovScanDataEntity> &answer) {
        if (!answer.ok())
            return;
        // Rows go in before the flag is raised, so a page reacting to the signal finds the
        // answer's values and not the initial zeros.
        m_basicRows.setRecords(basicRowsOf(answer.value()));
        m_basicLoaded = true;
        emit basicLoadedChanged();
    });
}

void WalletEcologyTovScanController::getDestroyData()
{
    m_burntLoaded = false;
    emit burntLoadedChanged();
    Async::on(this, Apis::getDestroyStat()).then([this](const NetResult<DestroyDataEntity> &answer) {
        if (!answer.ok())
            return;
        m_burntRows.setRecords(burntRowsOf(answer.value()));
        m_burntLoaded = true;
        emit burntLoadedChanged();
    });
}

void WalletEcologyTovScanController::selectTab(int index)
{
    // With two titles only 0 and 1 are accepted, and choosing the current tab again emits nothing.
    if (index == m_selectedTab || index < 0 || index >= m_tabTitles.size())
        return;
    m_selectedTab = index;
    emit selectedTabChanged();
}

void WalletEcologyTovScanController::openWebsite(const QString &title)
{
    // The address is looked up at each tap, so it follows a change of network made while the page
    // is open.
    services().navigator->open(u"/web_view"_s, {{u"url"_s, GlobalDefine::currentScanUrl()}, {u"title"_s, title}});
}
