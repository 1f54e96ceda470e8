/*
 * Keeps two indices apart, the ticked row and the language in force, and moves the second only
 * when a choice is applied. Opening reads the stored choice into both. A tap either moves the tick
 * or applies at once, depending on where the page was opened from. Applying stores the choice,
 * looks up the default group under its old name, switches the translator, renames the group and
 * then notifies others; the order matters because the group's name is derived from the language
 * and locale.
 */
#include "pages/setting/language_setting_controller.h"

#include "app/global_data_sp.h"
#include "app/global_define.h"
#include "app/notice_util.h"
#include "app/translator.h"
#include "screens/navigator.h"
#include "store/db_util.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace {
Q_LOGGING_CATEGORY(lcLanguage, "corvid.language")
}

LanguageSettingController::LanguageSettingController(QObject *parent)
    : PageController(parent)
{
}

QStringList LanguageSettingController::rowTexts()
{
    return {u"follow_system"_s, u"English"_s, u"简体中文"_s, u"繁體中文"_s, u"日本語"_s, u"한국어"_s};
}

QString LanguageSettingController::defaultGroupName(int language, const QString &locale)
{
    const QStringList &names = GlobalDefine::defaultGroupNameList();   // English .. Korean
    // Row 0 follows the device and has no name of its own, so the list index is one less than the
    // language: Japanese, 4, reads names.at(3).
    if (language >= English && language <= Korean)
        return names.at(language - English);
    // "ja_JP" gives "JP"; "en" has no second part and counts as no country; "de_DE" matches none
    // of the cases and ends at names.at(0).
    const QString country = locale.section(u'_', 1, 1);
    if (country.isEmpty() || country == u"CN")
        return names.at(SimplifiedChinese - English);
    if (country == u"HK" || country == u"TW")
        return names.at(TraditionalChinese - English);
    if (country == u"JP")
        return names.at(Japanese - English);
    if (country == u"KR")
        return names.at(Korean - English);
    return names.at(0);
}

void LanguageSettingController::onInit()
{
    initLanguageSetting();
    m_fromWelcome = arguments().value(u"fromWelcome"_s).toBool();
}

void LanguageSettingController::initLanguageSetting()
{
    const int stored = GlobalDataSp::getLanguage();
    // A stored value outside 1 to 5 falls back to following the device, so the tick lands on a
    // real row.
    m_selected = stored >= English && stored <= Korean ? stored : FollowSystem;
    m_inForce = m_selected;
    emit selectionChanged();
}

qint64 LanguageSettingController::lastDefaultGroupId(int language) const
{
    const auto groups = services().store->getGroupExitByName(
            defaultGroupName(language, services().translator->locale()));
    if (!groups) {
        qCWarning(lcLanguage).noquote() << "Default group not read:" << groups.error().detail;
        return -1;
    }
    // With several groups of that name it is unclear which one is the default, so none is picked.
    return groups->size() == 1 ? groups->constFirst().id : 0;
}

void LanguageSettingController::setCurrentDefaultGroupName(qint64 groupId) const
{
    if (groupId <= 0)
        return;   // no single default group to follow the language
    // applyLanguage calls this after the translator has switched, so the locale is read anew and
    // not the one used for the lookup.
    const QString name = defaultGroupName(m_selected, services().translator->locale());
    if (const auto renamed = services().store->updateGroupNameById(groupId, name); !renamed)
        qCWarning(lcLanguage).noquote() << "Default group not renamed:" << renamed.error().detail;
}

void LanguageSettingController::switchLanguage(int index)
{
    if (index < FollowSystem || index > Korean)
        index = FollowSystem;
    // From the settings a row only moves the tick; "Save" applies it.
    if (!m_fromWelcome) {
        if (index != m_selected) {
            m_selected = index;
            emit selectionChanged();
        }
        return;
    }
    applyLanguage(index);
}

bool LanguageSettingController::applyLanguage(int index)
{
    if (!GlobalDataSp::putLanguage(index)) {
        qCWarning(lcLanguage) << "Language choice not stored";
        return false;   // nothing changes that a restart would take back
    }
    // Looked up under the name of the language in force until now.
    const qint64 groupId = m_fromWelcome ? 0 : lastDefaultGroupId(m_inForce);
    if (groupId < 0)
        return false;   // the stored choice takes effect at the next start
    m_selected = index;
    m_inForce = index;
    emit selectionChanged();
    services().translator->applyLanguage(index);
    setCurrentDefaultGroupName(groupId);
    m_languageChanged = !m_languageChanged;
    emit languageChangedChanged();
    // Sent once the translator has switched, since the settings home builds its watch-only label
    // in the language in effect.
    NoticeUtil::send(EnumNoticeEventType::queryWalletName);
    return true;
}

void LanguageSettingController::saveAction()
{
    Navigator *navigator = services().navigator;
    if (!m_fromWelcome) {
        if (applyLanguage(m_selected)) {
            navigator->back();
            return;
        }
        // Not taken: the tick goes back to the language in force.
        if (m_selected != m_inForce) {
            m_selected = m_inForce;
            emit selectionChanged();
        }
        return;
    }
    // A failed read counts as having no wallet and leads to the first-run choice.
    const auto selected = services().store->getCreateWalletSelected();
    const bool hasWallet = selected && !selected->isEmpty();
    navigator->replaceAll(hasWallet ? u"/mainHome"_s : u"/guideSelect"_s);
}
