/*
 * Loads one group from the route arguments, then renames or deletes it by id. The name field works
 * on its own copy of the text, so typing leaves the loaded group as it was. Deletion goes through
 * the refusals first, then where needed the password gate, and ends in one helper that reports the
 * result by signal.
 */
#include "pages/setting/group_edit_controller.h"

#include "app/notifier.h"
#include "core/async.h"
#include "core/password_gate.h"
#include "core/secure_wipe.h"
#include "pages/setting/group_names.h"
#include "screens/navigator.h"
#include "store/db_util.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace {
Q_LOGGING_CATEGORY(lcGroupEdit, "corvid.groups")

// A wrong password offers to try again; no fingerprint stands in for it.
GatePolicy deletionGate()
{
    GatePolicy policy = GatePolicy::retrying();
    policy.biometricPrompts = 0;
    return policy;
}
}

GroupEditController::GroupEditController(QObject *parent)
    : PageController(parent)
{
}

void GroupEditController::onInit()
{
    // Without a "model" argument this yields a default-built group, as a failed QVariant
    // conversion does.
    m_group = arguments().value(u"model"_s).value<WalletGroupEntity>();
    setNameText(m_group.groupName);
}

void GroupEditController::setNameText(const QString &text)
{
    if (text == m_name)
        return;
    m_name = text;
    emit nameTextChanged();
}

// The flag comes from the loaded group, so the default group may keep or take a reserved name.
QString GroupEditController::nameProblem() const { return GroupNames::problemKey(m_name, m_group.isDefault); }

void GroupEditController::saveAction()
{
    const QString name = m_name.trimmed();
    if (name.isEmpty()) {
        services().notifier->toastKey(u"please_enter_content"_s);
        return;
    }
    if (!nameProblem().isEmpty())
        return;   // the line under the field says why
    // On failure the page stays open with the typed text, and only the log tells.
    if (const auto renamed = services().store->updateGroupNameById(m_group.id, name); !renamed) {
        qCWarning(lcGroupEdit).noquote() << "The group was not renamed:" << renamed.error().detail;
        return;
    }
    services().notifier->toastKey(u"edit_success"_s);
    services().navigator->back();
}

void GroupEditController::deleteAction()
{
    DBUtil &store = *services().store;
    // Tested before any store read, as the flag alone decides.
    if (m_group.isDefault) {
        emit deleteRefused(u"default_grouping"_s);
        return;
    }
    const auto wallets = store.getCreateWalletByGroupId(m_group.id);
    if (!wallets) {
        qCWarning(lcGroupEdit).noquote() << "The group's wallets were not read:" << wallets.error().detail;
        return;
    }
    if (!wallets->isEmpty()) {
        emit deleteRefused(u"wallets_under_group"_s);
        return;
    }
    const auto selected = store.getCreateWalletSelected();
    // A watch-only wallet has no password to ask for (nor has a store
    // without a selected wallet).
    if (!selected || selected->isEmpty() || selected->constFirst().walletType == 0) {
        deleteGroup();
        return;
    }
    Async::on(this, services().passwords->obtain(selected->constFirst().secrets(), deletionGate()))
        .then([this](GateResult gate) {
            // The password is wiped whether or not the gate opened; the deletion only needs to
            // know that it did.
            if (gate.password)
                SecureWipe::wipe(*gate.password);
            if (gate.opened())
                deleteGroup();
        });
}

void GroupEditController::deleteGroup()
{
    emit deleteFinished(services().store->deleteGroupById(m_group.id));
}
