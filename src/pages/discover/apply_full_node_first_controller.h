#pragma once

#include "screens/page_controller.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

struct FullNodeLookup;

// Step 1 of a full-node application ("/applyFullNodeFirst"): the
// beneficiary (the current wallet by default), the node kind and the index
// number the application runs under; an active credential shows instead.
class ApplyFullNodeFirstController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(bool hasIndex READ hasIndex NOTIFY hasIndexChanged)
    Q_PROPERTY(QString indexText READ indexText NOTIFY indexTextChanged)
    Q_PROPERTY(bool isNodeEnabled READ isNodeEnabled NOTIFY isNodeEnabledChanged)
    Q_PROPERTY(bool isApplied READ isApplied NOTIFY isAppliedChanged)
    Q_PROPERTY(bool isActiveForOther READ isActiveForOther NOTIFY isActiveForOtherChanged)
    Q_PROPERTY(QStringList nodeTypeLabels READ nodeTypeLabels CONSTANT)
    Q_PROPERTY(QString nodeTypeSelect READ nodeTypeSelect NOTIFY nodeTypeSelectChanged)
    Q_PROPERTY(QString kindLabel READ kindLabel NOTIFY kindLabelChanged)
    Q_PROPERTY(QString benefitText READ benefitText NOTIFY benefitTextChanged)
    Q_PROPERTY(QString deviceProjectName READ deviceProjectName NOTIFY deviceProjectNameChanged)
    Q_PROPERTY(QString expirationText READ expirationText NOTIFY expirationTextChanged)
    Q_PROPERTY(QString expirationHeightText READ expirationHeightText NOTIFY expirationHeightTextChanged)
    Q_PROPERTY(QString referrerAddress READ referrerAddress NOTIFY referrerAddressChanged)
    // Why the last load stopped short (a refusal's own message), shown
    // with a way to try again; empty while nothing failed.
    Q_PROPERTY(QString loadFailure READ loadFailure NOTIFY loadFailureChanged)

public:
    explicit ApplyFullNodeFirstController(QObject *parent = nullptr);

    // -1 until a load sets it, -2 without a valid beneficiary.
    qint64 indexId() const { return m_indexId; }
    // An index number to apply under ("next_step" needs one).
    bool hasIndex() const { return m_indexId >= 0; }
    // The number, "-" without a valid beneficiary or after a failed load,
    // the loading text otherwise.
    QString indexText() const;
    bool isNodeEnabled() const { return m_isNodeEnabled; }
    bool isApplied() const { return m_isApplied; }
    bool isActiveForOther() const { return m_isActiveForOther; }
    QStringList nodeTypeLabels() const { return m_nodeTypeLabels; }
    QString nodeTypeSelect() const { return m_nodeTypeSelect; }
    QString kindLabel() const { return m_kindLabel; }
    QString benefitText() const { return m_benefitText; }
    QString deviceProjectName() const { return m_deviceProjectName; }
    // The key of the credential's term: "-", permanent or short-term.
    QString expirationText() const;
    qint64 expirationBlockHeight() const { return m_expirationBlockHeight; }
    QString expirationHeightText() const { return QString::number(m_expirationBlockHeight); }
    QString referrerAddress() const { return m_referrerAddress; }
    QString loadFailure() const { return m_loadFailure; }

    // Loads the beneficiary's application; a newer load wins over an older one.
    Q_INVOKABLE void initData();
    // The load again, after one that failed.
    Q_INVOKABLE void tryAgain() { initData(); }
    Q_INVOKABLE void updateInstance(int position);
    // Every change of the beneficiary field.
    Q_INVOKABLE void editHandle(const QString &text);
    Q_INVOKABLE void activeForOtherAction();
    Q_INVOKABLE void nextStepAction();

signals:
    void hasIndexChanged();
    void indexTextChanged();
    void isNodeEnabledChanged();
    void isAppliedChanged();
    void isActiveForOtherChanged();
    void nodeTypeSelectChanged();
    void kindLabelChanged();
    void benefitTextChanged();
    void deviceProjectNameChanged();
    void expirationTextChanged();
    void expirationHeightTextChanged();
    void referrerAddressChanged();
    void loadFailureChanged();

protected:
    void onInit() override;

private:
    void applyLookup(const FullNodeLookup &lookup, const Ticket &ticket);
    void fetchNextIndex(const Ticket &ticket);
    // recorded: this load read a record; recordIndex: its number, if it has one.
    void finishLoad(bool recorded, std::optional<qint64> recordIndex);
    QString trimmedBenefit() const { return m_benefitText.trimmed(); }
    // Setters of the fields more than one property shows.
    void setIndexId(qint64 id);
    void setCredentialType(const QString &type);
    void setExpirationBlockHeight(qint64 height);
    // A failed look-up of this load: the service's refusal, or the common text.
    void loadFailed(const QString &refusal);
    void setLoadFailure(const QString &text);

    qint64 m_indexId = -1;
    bool m_isNodeEnabled = false;
    bool m_isApplied = false;
    bool m_isActiveForOther = false;
    QStringList m_nodeTypeLabels;
    QString m_nodeTypeSelect = QStringLiteral("MUVO_TOVC");
    QString m_kindLabel;
    QString m_projectName = QStringLiteral("TOVC");
    QString m_benefitText;
    QString m_deviceProjectName = QStringLiteral("-");
    QString m_credentialType = QStringLiteral("-");
    qint64 m_expirationBlockHeight = 0;
    QString m_referrerAddress;
    QString m_loadFailure;
    QStringList m_enabledAddressList;
};
