/*
 * Acts on a tapped DApp and keeps the favourites. An address is classified first; app links go to
 * the navigator or the cross flow, while web addresses pass mayOpenWeb before a recent row is
 * written or the browser opens. Favourites live in two places, the joined id list in GlobalDataSp
 * and the store's rows, and the id list is the one that decides. The object holds nothing but the
 * controller pointer, whose services each call uses, so the controller must outlive it.
 */
#include "pages/ecology/dapp_opener.h"

#include "app/global_data_sp.h"
#include "app/notifier.h"
#include "app/translator.h"
#include "flows/cross_instance.h"
#include "pages/ecology/web_address.h"
#include "screens/navigator.h"
#include "screens/page_controller.h"
#include "store/db_util.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace {
Q_LOGGING_CATEGORY(lcOpener, "corvid.ecology.open")

const QString kSeparator = u","_s;
}

DappOpener::DappOpener(PageController *owner)
    : m_owner(owner)
{
}

// The callback runs only for a web address, and before this returns. The returned target says how
// the address was classified, not whether a page opened.
DappLinks::Target DappOpener::dispatch(const QString &address, DappLinks::Scope scope,
                                       const std::function<void()> &openWeb) const
{
    using DappLinks::Target;
    Navigator *navigator = m_owner->services().navigator;
    const Target target = DappLinks::classify(address, scope);
    switch (target) {
    case Target::TovScan: navigator->open(u"/walletEcologyTovScanPage"_s); break;
    case Target::Cross: openCross(); break;
    case Target::Vote: navigator->open(u"/nodeVoting"_s); break;
    case Target::FullNode: navigator->open(u"/applyFullNodeFirst"_s); break;
    case Target::Consensus: break;
    case Target::Web: openWeb(); break;
    case Target::Refused: refuse(); break;
    }
    return target;
}

void DappOpener::openCross() const
{
    CrossInstance::openThenShowList(*m_owner, {{u"fromWalletMainPage"_s, true}});
}

bool DappOpener::recordAndOpen(const DappEntry &entry, qint64 categoryId, const QString &categoryName) const
{
    const QString address = entry.dappUrl.value_or(QString());
    // Checked before the store is touched, so an address that is turned down leaves no recent row
    // behind.
    if (!mayOpenWeb(address))
        return false;
    DBUtil *store = m_owner->services().store;
    const auto existing = store->getEcologyDappRecentEntityById(entry.dappId());
    // A failed read is not the same as no rows: going on here could write a second row for a DApp
    // that already has one.
    if (!existing) {
        qCWarning(lcOpener) << "recent rows unreadable:" << existing.error().detail;
        return false;
    }
    // The category is that of the first opening; opening the same DApp later from another category
    // changes nothing in the row.
    if (existing->isEmpty()) {
        EcologyRecentEntity recent;
        recent.categoryId = categoryId;
        recent.categoryName = categoryName;
        recent.dappId = entry.dappId();
        recent.name = entry.name.value_or(QString());
        recent.descText = entry.descText.value_or(QString());
        recent.dappUrl = address;
        recent.iconUrl = entry.iconUrl.value_or(QString());
        recent.isCommend = entry.isCommend.value_or(0);
        recent.isHot = entry.isHot.value_or(0);
        const auto stored = store->putEcologyDappRecentEntity(recent);
        if (!stored) {
            qCWarning(lcOpener) << "recent row not stored:" << stored.error().detail;
            return false;
        }
    }
    return openWeb(address);
}

bool DappOpener::openWeb(const QString &address) const
{
    // The check is repeated after recordAndOpen because this method can also be called directly;
    // the && keeps the navigator from being reached when it fails.
    return mayOpenWeb(address) && m_owner->services().navigator->open(u"/web_view"_s, {{u"url"_s, address}});
}

bool DappOpener::mayOpenWeb(const QString &address) const
{
    if (DappLinks::classify(address, DappLinks::Scope::WebOnly) == DappLinks::Target::Refused) {
        refuse();
        return false;
    }
    // The browser's own rule, said before it opens.
    const QUrl url(address);
    // classify accepts any http address with a host, so this second rule can still turn away what
    // passed the first. Its toast is built from the address, unlike the general one of refuse().
    if (!WebAddress::mayShow(url)) {
        m_owner->services().notifier->toast(WebAddress::pageRefusedText(url, *m_owner->services().translator));
        return false;
    }
    return true;
}

void DappOpener::refuse() const
{
    m_owner->services().notifier->toastKey(u"dapp_link_refused"_s);
}

QStringList DappOpener::readIds(const QString &stored)
{
    // Keeping empty pieces lets the list survive a round trip: ",7" splits into an empty piece and
    // "7", and joins to ",7" again.
    return stored.split(kSeparator, Qt::KeepEmptyParts);
}

bool DappOpener::toggleFavourite(QStringList &ids, const EcologyMyFavEntity &row) const
{
    const QString id = QString::number(row.dappId);
    DBUtil *store = m_owner->services().store;
    bool favourite = false;
    // Compared as text, so the id must be written as QString::number writes it: a stored "07"
    // would not match 7.
    if (ids.contains(id)) {
        ids.removeOne(id);
        // A failed delete is only logged: the list decides the state.
        if (!store->deleteEcologyDappFavByDappId(row.dappId))
            qCWarning(lcOpener) << "favourite rows of" << row.dappId << "not deleted";
        m_owner->services().notifier->toastKey(u"unfav_successfully"_s);
    } else {
        ids.append(id);
        EcologyMyFavEntity stored = row;
        // A failed put is only logged as well: the id stays in the list and the result is still
        // true.
        if (const auto put = store->putEcologyDappFavEntity(stored); !put)
            qCWarning(lcOpener) << "favourite row not stored:" << put.error().detail;
        m_owner->services().notifier->toastKey(u"fav_successful"_s);
        favourite = true;
    }
    // Written after either branch, so the caller's ids, changed in place, and the stored text
    // agree.
    GlobalDataSp::putDappFavIdListStr(ids.join(kSeparator));
    return favourite;
}

void DappOpener::removeFavourite(QStringList &ids, qint64 dappId) const
{
    const QString id = QString::number(dappId);
    // An id not in the list causes no delete and no toast, so calling this twice is harmless.
    if (ids.contains(id)) {
        ids.removeOne(id);
        if (!m_owner->services().store->deleteEcologyDappFavByDappId(dappId))
            qCWarning(lcOpener) << "favourite rows of" << dappId << "not deleted";
        m_owner->services().notifier->toastKey(u"unfav_successfully"_s);
    }
    GlobalDataSp::putDappFavIdListStr(ids.join(kSeparator));
}
