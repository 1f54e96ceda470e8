/*
 * Takes a typed group name through its checks and into the store. The setter keeps the raw text
 * and signals each change, on which the page rereads the problem line. Saving trims the text, then
 * tests for a blank, a reserved and an already used name in that order, stores the group and
 * leaves.
 */
#include "pages/setting/group_add_controller.h"

#include "app/clock.h"
#include "app/notifier.h"
#include "pages/setting/group_names.h"
#include "screens/navigator.h"
#include "store/db_util.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace {
Q_LOGGING_CATEGORY(lcGroupAdd, "corvid.groups")
}

GroupAddController::GroupAddController(QObject *parent)
    : PageController(parent)
{
}

void GroupAddController::setNameText(const QString &text)
{
    if (text == m_name)
        return;
    m_name = text;
    emit nameTextChanged();
}

QString GroupAddController::nameProblem() const { return GroupNames::problemKey(m_name, false); }

void GroupAddController::saveAction()
{
    const QString name = m_name.trimmed();
    // The reserved-name check says nothing about blank text, so it is caught here.
    if (name.isEmpty()) {
        services().notifier->toastKey(u"please_enter_content"_s);
        return;
    }
    if (!nameProblem().isEmpty())
        return;   // the line under the field says why
    DBUtil &store = *services().store;
    const auto same = store.getGroupExitByName(name);
    // A failed lookup stops the save, since a duplicate could not be ruled out.
    if (!same) {
        qCWarning(lcGroupAdd).noquote() << "The groups were not read:" << same.error().detail;
        return;
    }
    if (!same->isEmpty()) {
        services().notifier->toastKey(u"name_already_exists"_s);
        return;
    }
    WalletGroupEntity group;
    group.groupName = name;
    group.addTime = QString::number(services().clock->now().toMSecsSinceEpoch());
    if (const auto put = store.putOneWalletGroupEntity(group); !put) {
        qCWarning(lcGroupAdd).noquote() << "The group was not stored:" << put.error().detail;
        return;
    }
    services().notifier->toastKey(u"group_added_successfully"_s);
    // Cleared only after a successful store; on the earlier returns the typed text stays for
    // another try.
    setNameText({});
    services().navigator->back();
}
