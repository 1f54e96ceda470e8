/*
 * Fills the guide's drawers from one static table and opens the route behind the row the user
 * picks. The constructor builds a list model per drawer, and choose() finds the picked row in the
 * same table by its indexes, sets the session's from-guide flag and opens the route. When that
 * route is popped, didPopNext() reads the selected wallet from the store, writes the selection
 * back and hands it to Config. Table order is shared by the models, choose() and argumentsOf(), so
 * moving a row means changing them together.
 */
#include "pages/guide/guide_select_controller.h"

#include "app/global_data_sp.h"
#include "screens/navigator.h"
#include "state/config.h"
#include "state/session.h"
#include "store/db_util.h"

#include <QLoggingCategory>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcGuide, "corvid.guide")

enum class FromGuide { UnlessFromSetting, Never };

// The strings are read with fromLatin1, so they must stay within Latin-1.
struct Row
{
    const char *icon;
    const char *titleKey;
    const char *subtitleKey;
    bool closesDrawer;
    FromGuide fromGuide;
    const char *route;
};

// The kind of restore "/walletImport" opens with.
constexpr int kImportWords = 0;
constexpr int kImportPrivateKey = 1;

const QList<QList<Row>> &drawers()
{
    static const QList<QList<Row>> table{
            {{"images/create_wallet.png", "normal_wallet", "normal_wallet_tips", true, FromGuide::UnlessFromSetting,
              "/walletCreate"},
             {"images/create_eye.png", "watch_wallet_desc", "view_wallet_info", true, FromGuide::Never,
              "/walletObserve"}},
            {{"images/restore_word.svg", "mnemonicword", "mnemonic_word_tips", true, FromGuide::UnlessFromSetting,
              "/walletImport"},
             {"images/restore_key.svg", "personal_key", "personal_key_tips", true, FromGuide::UnlessFromSetting,
              "/walletImport"}},
            {{"images/restore_word.svg", "data_file", "import_tips", false, FromGuide::Never, "/walletImportData"},
             {"images/json_data.svg", "json_text_data", "restore_wallet_by_json", true, FromGuide::UnlessFromSetting,
              "/walletImportJson"},
             {"images/json_file.svg", "json_file", "export_json_wallet_by", true, FromGuide::UnlessFromSetting,
              "/walletImportJsonFile"}},
    };
    return table;
}

// Matches rows by position, not by route: in the restore drawer row 0 gives importType 0 and row 1
// gives 1, which is all that tells its two "/walletImport" rows apart.
QVariantMap argumentsOf(int drawer, int row, bool isFromSetting)
{
    if (drawer == GuideSelectController::AddDrawer && row == 1)
        return isFromSetting ? QVariantMap{{u"isFromSetting"_s, true}} : QVariantMap{};
    if (drawer == GuideSelectController::RestoreDrawer)
        return {{u"importType"_s, row == 0 ? kImportWords : kImportPrivateKey}};
    return {};
}

}

GuideSelectController::GuideSelectController(QObject *parent)
    : PageController(parent)
{
    for (int drawer = 0; drawer < int(m_drawers.size()); ++drawer) {
        // Refers into the static table, so the model's lambda may keep it after the constructor
        // returns. The table needs at least as many drawers as m_drawers, as at() does not accept
        // an index past the end.
        const QList<Row> &rows = drawers().at(drawer);
        // Parented, so QML leaves them to us when drawerRows hands them out.
        auto model = std::make_unique<RecordListModel<int>>([&rows](int position) {
            const Row &row = rows.at(position);
            return DrawerRow{QString::fromLatin1(row.icon), QString::fromLatin1(row.titleKey),
                             QString::fromLatin1(row.subtitleKey), row.closesDrawer};
        }, this);
        // The records are just the row numbers 0, 1, 2 and so on; the lambda turns each into its
        // DrawerRow.
        QList<int> positions(rows.size());
        std::iota(positions.begin(), positions.end(), 0);
        model->setRecords(positions);
        m_drawers.at(std::size_t(drawer)) = std::move(model);
    }
}

GuideSelectController::~GuideSelectController() = default;

QAbstractItemModel *GuideSelectController::drawerRows(int drawer) const
{
    return drawer >= 0 && drawer < int(m_drawers.size()) ? m_drawers.at(std::size_t(drawer)).get() : nullptr;
}

bool GuideSelectController::choose(int drawer, int row, bool isFromSetting)
{
    // value() gives an empty list for an unknown drawer, so the row check below refuses that too.
    const QList<Row> rows = drawers().value(drawer);
    if (row < 0 || row >= rows.size())
        return false;
    const Row &chosen = rows.at(row);
    // Written on every valid choice, so no earlier choice's flag lingers: "/walletCreate" gives
    // true from the guide and false from settings, "/walletObserve" false from both.
    services().session->setIsFromGuide(chosen.fromGuide == FromGuide::UnlessFromSetting && !isFromSetting);
    // A flow that ends by replacing the whole stack never comes back here.
    return services().navigator->open(QString::fromLatin1(chosen.route),
                                       argumentsOf(drawer, row, isFromSetting), this,
                                       [this](const QVariant &) { didPopNext(); });
}

void GuideSelectController::firstFrameShown()
{
    if (!isClosed() && !GlobalDataSp::getIsNetSelected())
        selectNetAction();
}

void GuideSelectController::selectNetAction()
{
    emit netSelectRequested();
}

// A failed read or write returns early and leaves Config's current wallet as it was.
void GuideSelectController::didPopNext()
{
    DBUtil &db = *services().store;
    const auto selected = db.getCreateWalletSelected();
    if (!selected) {
        qCWarning(lcGuide).noquote() << "Selected wallet not read:" << selected.error().detail;
        return;
    }
    // Stays default-constructed when no wallet is selected, and Config then gets this blank
    // entity.
    CreateWalletEntity current;
    if (!selected->isEmpty()) {
        current = selected->constFirst();
        if (const auto kept = db.selectWalletById(current.id); !kept) {
            qCWarning(lcGuide).noquote() << "Selection not kept:" << kept.error().detail;
            return;
        }
        // The entity was read before selectWalletById ran, so its flag is set by hand to match.
        current.isSelect = true;
    } else if (const auto cleared = db.batchUpdateIsSelected(); !cleared) {
        qCWarning(lcGuide).noquote() << "Selection not cleared:" << cleared.error().detail;
        return;
    }
    Config::setCurrentWalletEntity(current);
}
