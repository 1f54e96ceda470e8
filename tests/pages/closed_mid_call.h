#pragma once

// The rows of tst_closed_mid_call: screens closed while their call is out.
// Each area adds the rows of its screens in its own
// tests/pages/<area>/closed_mid_call_rows.cpp, linked into the test:
//
//   CLOSED_MID_CALL_ROWS(wallet_transaction)
//   {
//       return {{.name = "send: the key for the transfer", .route = u"/walletSend"_s,
//                .screen = u"SendController"_s,
//                .action = ClosedMidCall::on<SendController>([](SendController *send, ClosedMidCall::World &) {
//                    ...
//                })}};
//   }

#include "pages/page_fixture.h"

#include <QList>
#include <QTest>
#include <QVariantMap>

#include <functional>

namespace ClosedMidCall {

// What a row's action may use besides its screen.
class World
{
public:
    virtual ~World() = default;
    virtual PageFixture &fixture() = 0;
    // A file of the text in a temporary folder; its path.
    virtual QString file(const QString &name, const QString &text) = 0;
};

// Starts the screen's call; empty when opening the screen starts it.
using Action = std::function<void(PageController *, World &)>;

struct Row
{
    const char *name = "";
    QString route = {};
    QVariantMap arguments = {};
    QString screen = {};         // the controller whose call is out
    QString slowEndpoint = {};   // empty: the workers are held
    Action action = {};
};

template<typename Controller>
Action on(std::function<void(Controller *, World &)> act)
{
    return [act](PageController *controller, World &world) {
        auto *typed = qobject_cast<Controller *>(controller);
        QVERIFY(typed);
        act(typed, world);
    };
}

constexpr qint64 kCoin = 1000000000;

using RowMaker = QList<Row> (*)();

// Every area's row maker, in the order the files were linked.
inline QList<RowMaker> &makers()
{
    static QList<RowMaker> all;
    return all;
}

inline bool add(RowMaker maker)
{
    makers().append(maker);
    return true;
}

} // namespace ClosedMidCall

Q_DECLARE_METATYPE(ClosedMidCall::Action)

// Declares the rows of an area: the body that follows returns them.
#define CLOSED_MID_CALL_ROWS(area)                                                                   \
    static QList<ClosedMidCall::Row> closedMidCallRows_##area();                                     \
    [[maybe_unused]] static const bool closedMidCallRowsAdded_##area =                               \
        ClosedMidCall::add(&closedMidCallRows_##area);                                               \
    static QList<ClosedMidCall::Row> closedMidCallRows_##area()
