#pragma once

// Controllers of form screens made one at a time on a registry of their
// own, without services or a chain: for the checks a form runs as the user
// types. Making the next closes the one before, as leaving its route does.

#include "screens/controller_registry.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <utility>
#include <vector>

class FormControllers
{
public:
    // A fresh controller of type T, initialised with the arguments.
    template<typename T>
    T *make(const QVariantMap &arguments = {})
    {
        if (m_route != 0)
            m_registry.disposeRoute(m_route);
        m_registry.setCurrentRoute(++m_route, arguments);
        m_registry.lazyPut<T>();
        return m_registry.find<T>();
    }

private:
    ControllerRegistry m_registry;
    quint64 m_route = 0;
};

// Steps on a form as the user takes them, and what they announce.
namespace FormSteps {

// Calls a form's invokable: "setName a" passes "a", "changeSaltBoxSelected" nothing.
inline void call(QObject *form, const QString &step)
{
    const qsizetype blank = step.indexOf(u' ');
    const QByteArray method = step.left(blank).toLatin1();
    const bool called = blank < 0 ? QMetaObject::invokeMethod(form, method.constData())
                                  : QMetaObject::invokeMethod(form, method.constData(),
                                                              Q_ARG(QString, step.mid(blank + 1)));
    QVERIFY2(called, qPrintable(step));
}

// The properties whose NOTIFY signal went out while `step` ran.
inline QStringList notifiedBy(QObject *form, const QString &step)
{
    const QMetaObject *meta = form->metaObject();
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> spies;
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.hasNotifySignal())
            spies.emplace_back(QString::fromLatin1(property.name()),
                               std::make_unique<QSignalSpy>(form, property.notifySignal()));
    }
    call(form, step);
    QStringList notified;
    for (const auto &[name, spy] : spies)
        if (!spy->isEmpty())
            notified << name;
    notified.sort();
    return notified;
}

}
