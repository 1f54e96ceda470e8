/*
 * Holds the fixed table of node kinds and answers by code from it. The readers of a service record
 * look up the kind first and let it choose the member to read. An unknown code is no error: it
 * falls back to the TOVC project and the TOVC amounts.
 */
#include "pages/discover/full_node_kinds.h"

#include "app/string_res.h"
#include "app/translator.h"

#include <QChar>

using namespace Qt::StringLiterals;

const QList<FullNodeKind> &FullNodeKinds::all()
{
    // Built on first use and never changed afterwards, so the pointers find() hands out stay good
    // until the program ends.
    static const QList<FullNodeKind> kinds{
        {u"MUVO_TOVC"_s, u"TOVC"_s, u"DPOS_FULLNODE"_s, u"MUVO"_s, TxEventType::FULLNODE_PAYMUVO, u"TOVC"_s,
         TxEventType::FULLNODE_PAYTOVC, false, false},
        {u"TOKEN_TOVC"_s, u"Pellam"_s, u"DPOS_FULLNODE"_s, u"NIXO"_s, TxEventType::FULLNODE_PAYTOKEN, u"TOVC"_s,
         TxEventType::FULLNODE_PAYTOVC, true, false},
        {u"TOKEN_TOKEN"_s, u"Varek"_s, u"DPOS_EDGENODE"_s, u"DRAV"_s, TxEventType::FULLNODE20_PAY_TOKEN, u"SOVA"_s,
         TxEventType::FULLNODE20_PAY_MIXEDTOKEN, true, true},
    };
    return kinds;
}

int FullNodeKinds::indexOf(const QString &code)
{
    const QList<FullNodeKind> &kinds = all();
    for (int i = 0; i < kinds.size(); ++i)
        if (kinds[i].code == code)
            return i;
    return -1;
}

const FullNodeKind *FullNodeKinds::find(const QString &code)
{
    const int index = indexOf(code);
    return index < 0 ? nullptr : &all()[index];
}

QString FullNodeKinds::projectOf(const QString &code)
{
    const FullNodeKind *kind = find(code);
    return kind ? kind->project : u"TOVC"_s;
}

QString FullNodeKinds::label(const FullNodeKind &kind, const QString &nodeWord)
{
    // For the first kind and the node word "Node" this gives "TOVCNode", the full-width colon,
    // then "MUVO+TOVC".
    return kind.project + nodeWord + QChar(0xFF1A) + kind.firstCoin + u'+' + kind.secondCoin;
}

QString FullNodeKinds::recordName(int step)
{
    return StringRes::apply_full_node() + QChar(0xFF1A)
        + Translator::instance().translate(u"apply_full_node_step_witch"_s, {QString::number(step)});
}

qint64 FullNodeKinds::firstPaid(const GetFullNodeFirstEntity &record, const QString &code)
{
    // The code is compared directly, without the table, so an unknown code reads paidToken. An
    // absent member counts as 0.
    return (code == u"MUVO_TOVC"_s ? record.paidMuvo : record.paidToken).value_or(0);
}

qint64 FullNodeKinds::secondPaid(const GetFullNodeFirstEntity &record, const QString &code)
{
    const FullNodeKind *kind = find(code);
    // The condition is "kind found and mixedSecond", as && binds tighter than ?:. An unknown code
    // thus reads the TOVC member and no null pointer is followed.
    return (kind && kind->mixedSecond ? record.paidMixedToken : record.paidTovc).value_or(0);
}

qint64 FullNodeKinds::secondRequired(const GetFullNodeFirstEntity &record, const QString &code)
{
    const FullNodeKind *kind = find(code);
    // Chosen by the same flag as in secondPaid(), so paid and required are in the same coin and
    // can be compared; change both together.
    return (kind && kind->mixedSecond ? record.requiredMixedToken : record.requiredTovc).value_or(0);
}
