#pragma once

#include "pages/ecology/dapp_entry.h"
#include "pages/ecology/dapp_links.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

// An explore DApp with the category it was tapped in, copied when it was
// tapped. The notice sheet shows this copy and its star and "get_into" act
// on it, so a catalogue load landing while the sheet is open cannot make
// the sheet open, record or mark another DApp than the one it names.
class NoticeDapp
{
    Q_GADGET
    QML_VALUE_TYPE(noticeDapp)
    QML_UNCREATABLE("Made by WalletEcologyController")
    // The id as the favourite and no-notice lists hold it.
    Q_PROPERTY(QString idText READ idText CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString descText READ descText CONSTANT)
    Q_PROPERTY(QString iconUrl READ iconUrl CONSTANT)
    Q_PROPERTY(QString provider READ provider CONSTANT)
    Q_PROPERTY(QString categoryName READ categoryName CONSTANT)

public:
    NoticeDapp() = default;
    NoticeDapp(const DappEntry &entry, qint64 categoryId, const QString &categoryName)
        : m_entry(entry), m_categoryId(categoryId), m_categoryName(categoryName)
    {
    }

    // No DApp: what a tap on a row that is gone gives; acting on it does nothing.
    bool isNull() const { return !m_entry.has_value(); }
    const DappEntry &entry() const { return *m_entry; }
    qint64 categoryId() const { return m_categoryId; }
    QString categoryName() const { return m_categoryName; }

    qint64 dappId() const { return m_entry ? m_entry->dappId() : 0; }
    QString idText() const { return QString::number(dappId()); }
    QString name() const { return m_entry ? m_entry->name.value_or(QString()) : QString(); }
    // As a row shows it: "<p>" tags and line feeds removed.
    QString descText() const { return m_entry ? cleanDappDescription(m_entry->descText.value_or(QString())) : QString(); }
    QString iconUrl() const { return m_entry ? m_entry->iconUrl.value_or(QString()) : QString(); }
    QString provider() const { return m_entry ? DappLinks::providerOf(m_entry->dappUrl.value_or(QString())) : QString(); }

private:
    std::optional<DappEntry> m_entry;
    qint64 m_categoryId = 0;
    QString m_categoryName;
};
