#pragma once

#include "screens/page_controller.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The language page ("/language"): six rows (follow the device, English,
// simplified and traditional Chinese, Japanese, Korean) with a tick on the
// chosen one. Applying a choice stores the index, changes the locale,
// renames the default wallet group to the new language's name (not on the
// first run) and tells other screens. Opened from the welcome pages
// ({"fromWelcome": true}) a tap applies at once and "Save" leads on; from
// the settings a tap only moves the tick, and "Save" applies it and leaves.
class LanguageSettingController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(bool fromWelcome READ fromWelcome CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(bool isFollowSystem READ isFollowSystem NOTIFY selectionChanged)
    Q_PROPERTY(bool isEnglish READ isEnglish NOTIFY selectionChanged)
    Q_PROPERTY(bool isSimplifiedChinese READ isSimplifiedChinese NOTIFY selectionChanged)
    Q_PROPERTY(bool isTraditionalChinese READ isTraditionalChinese NOTIFY selectionChanged)
    Q_PROPERTY(bool isJapanese READ isJapanese NOTIFY selectionChanged)
    Q_PROPERTY(bool isKorean READ isKorean NOTIFY selectionChanged)
    Q_PROPERTY(bool languageChanged READ languageChanged NOTIFY languageChangedChanged)
    Q_PROPERTY(QStringList rowTexts READ rowTexts CONSTANT)

public:
    enum Language { FollowSystem = 0, English, SimplifiedChinese, TraditionalChinese, Japanese, Korean };
    Q_ENUM(Language)

    explicit LanguageSettingController(QObject *parent = nullptr);

    bool fromWelcome() const { return m_fromWelcome; }
    int selectedIndex() const { return m_selected; }
    bool isFollowSystem() const { return m_selected == FollowSystem; }
    bool isEnglish() const { return m_selected == English; }
    bool isSimplifiedChinese() const { return m_selected == SimplifiedChinese; }
    bool isTraditionalChinese() const { return m_selected == TraditionalChinese; }
    bool isJapanese() const { return m_selected == Japanese; }
    bool isKorean() const { return m_selected == Korean; }
    // Inverted by every switch; screens that show language-dependent
    // pictures watch it.
    bool languageChanged() const { return m_languageChanged; }
    // The rows' texts; the first is a translation key, the others are
    // shown as they are.
    static QStringList rowTexts();

    // The default group name for a language; following the device, by the
    // country of `locale` ("CN", none or no country: "默认").
    static QString defaultGroupName(int language, const QString &locale);

    // A row's tap.
    Q_INVOKABLE void switchLanguage(int index);
    // From the welcome pages: on to the main page when a wallet is selected,
    // else to the first-run choice. Otherwise the ticked language is
    // applied, then back (a choice not stored stays on the page).
    Q_INVOKABLE void saveAction();

signals:
    void selectionChanged();
    void languageChangedChanged();

protected:
    void onInit() override;

private:
    void initLanguageSetting();
    // Stores, shows and announces the language; false when it could not be stored.
    bool applyLanguage(int index);
    // The single group under the language's default name: its id, 0 when
    // there is none or more than one, -1 when the store failed.
    qint64 lastDefaultGroupId(int language) const;
    void setCurrentDefaultGroupName(qint64 groupId) const;

    bool m_fromWelcome = false;
    int m_selected = FollowSystem;   // the ticked row
    int m_inForce = FollowSystem;    // the language applied
    bool m_languageChanged = false;
};
