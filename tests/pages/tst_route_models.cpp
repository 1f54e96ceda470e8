// Every list model a screen's controller exposes, under Qt's model tester
// while the controller loads against the local chain. The routes come from
// the route table, as tst_route_pages walks them: each route's controller
// is made as its route opens (pages as plain objects), the models among its
// properties (and among those of the objects it exposes) and the models it
// owns (tabs and cards it hands out by index) get a QAbstractItemModelTester, and the controller's load runs to its end over
// a funded wallet with the chain's governance state.

#include "pages/page_fixture.h"
#include "screens/placeholder_controller.h"
#include "support/answer_watch.h"
#include "support/event_turns.h"

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QMetaProperty>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

class TstRouteModels : public QObject
{
    Q_OBJECT

    PageFixture f;

    // The models reachable from the object through its QObject properties
    // (lists of objects too), a few steps deep.
    static void collect(QObject *object, QList<QAbstractItemModel *> &models, QSet<QObject *> &seen, int depth = 0)
    {
        if (!object || seen.contains(object) || depth > 2)
            return;
        seen.insert(object);
        if (auto *model = qobject_cast<QAbstractItemModel *>(object)) {
            models << model;
            return;
        }
        const QMetaObject *meta = object->metaObject();
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (property.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
                collect(property.read(object).value<QObject *>(), models, seen, depth + 1);
            } else if (property.metaType() == QMetaType::fromType<QObjectList>()) {
                for (QObject *item : property.read(object).value<QObjectList>())
                    collect(item, models, seen, depth + 1);
            } else if (property.metaType() == QMetaType::fromType<QVariantList>()) {
                for (const QVariant &item : property.read(object).toList()) {
                    if (item.metaType().flags().testFlag(QMetaType::PointerToQObject))
                        collect(item.value<QObject *>(), models, seen, depth + 1);
                }
            }
        }
    }

    // Testers on the controller's models not watched yet: those among its
    // properties and those it owns (tabs handed out by index own theirs).
    // Each tester goes with its model.
    static int watch(QObject *controller, QSet<QAbstractItemModel *> &watched)
    {
        QList<QAbstractItemModel *> models;
        QSet<QObject *> seen;
        collect(controller, models, seen);
        for (QObject *owned : controller->findChildren<QObject *>())
            collect(owned, models, seen, 1);
        for (QAbstractItemModel *model : models) {
            if (watched.contains(model))
                continue;
            watched.insert(model);
            new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::QtTest, model);
        }
        return int(watched.size());
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(f.start(&error), qPrintable(error));
        QVERIFY(f.loadChainFixture(u"governance/governance.json"_s));
    }

    void controllerModelsStayConsistent_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("controller");
        QSet<QString> types;
        for (const RouteEntry &entry : RoutePages::routes()) {
            if (!entry.built || entry.controller.isEmpty() || types.contains(entry.controller))
                continue;
            types.insert(entry.controller);
            QTest::newRow(qPrintable(entry.name)) << entry.name << entry.controller;
        }
    }

    void controllerModelsStayConsistent()
    {
        QFETCH(QString, route);
        QFETCH(QString, controller);

        QVERIFY(f.renew());
        QVERIFY(PageFixture::storeInstances());
        f.passwordEntries.clear();
        f.addWallet({.name = u"Savings"_s, .words = CoreFixture::kMnemonic, .units = 10 * 1000000000LL});

        QVERIFY(f.navigator().replaceAll(route, {}));
        QPointer<QObject> made = f.navigator().topPage()->property("controller").value<QObject *>();
        QVERIFY2(made, qPrintable(controller));
        QCOMPARE(QString::fromLatin1(made->metaObject()->className()), controller);
        QVERIFY(!qobject_cast<PlaceholderController *>(made));

        QSet<QAbstractItemModel *> watched;
        watch(made, watched);
        // The load runs to its end: its answers, the work they queue and
        // what that hands back; models made meanwhile are watched too.
        QVERIFY(AnswerWatch::waitForQuiet());
        QVERIFY(EventTurns::afterPool());
        PageFixture::settle();
        if (made)
            watch(made, watched);
        QVERIFY(AnswerWatch::waitForQuiet());
        if (watched.isEmpty())
            QSKIP("the controller exposes no list model");
    }

    void cleanup()
    {
        // The screen and its models go (the testers with them) before the next.
        QVERIFY(f.renew());
        EventTurns::deliver();
    }
};

QTEST_MAIN(TstRouteModels)

#include "tst_route_models.moc"
