#pragma once

#include "core/sign/tx_event_type.h"
#include "net/models/get_full_node_first_entity.h"

#include <QList>
#include <QString>

#include <optional>

// One kind of full node a wallet can apply for: what step 1 offers, what the
// two payments are made in and which record members show them.
struct FullNodeKind
{
    QString code;         // "nodeTypeSelect" between the steps, "applyType" on the record
    QString project;      // "deviceProjectName"
    QString nodeRole;
    QString firstCoin;
    TxEventType firstEvent;
    QString secondCoin;
    TxEventType secondEvent;
    // The next-index lookup names the project for every kind but the first.
    bool indexByProject;
    // Whether the second payment is read from the mixed-token members.
    bool mixedSecond;
};

// The three kinds in the order step 1 offers them, and what the record says
// of an application of one of them.
class FullNodeKinds
{
public:
    static const QList<FullNodeKind> &all();
    // Nothing for a code the table does not hold.
    static const FullNodeKind *find(const QString &code);
    static int indexOf(const QString &code);   // -1 when unknown

    // The project of a code; "TOVC" for a code the table does not hold.
    static QString projectOf(const QString &code);
    // The menu label: the project, the node word (the key "node" in the
    // language in effect), a full-width colon and the two coins.
    static QString label(const FullNodeKind &kind, const QString &nodeWord);
    // A payment's record: the application's name, a full-width colon and
    // the step it was paid at, in the language in effect.
    static QString recordName(int step);

    // The record's first and second payments, in 10^-9 of their coin (0
    // when absent): "paidMuvo" for MUVO_TOVC, "paidToken" otherwise; the
    // mixed-token members for TOKEN_TOKEN, the TOVC ones otherwise.
    static qint64 firstPaid(const GetFullNodeFirstEntity &record, const QString &code);
    static qint64 secondPaid(const GetFullNodeFirstEntity &record, const QString &code);
    static qint64 secondRequired(const GetFullNodeFirstEntity &record, const QString &code);

    // The chain instance every payment and the activation address.
    static constexpr qint64 kInstance = 4;
    static inline const QString kInstanceName = QStringLiteral("FNC");
};
