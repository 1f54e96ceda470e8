#pragma once

#include "pages/setting/network_rules.h"
#include "screens/page_controller.h"
#include "store/entities/node_entity.h"

#include <QtQml/qqmlregistration.h>

// The network form ("/addNetwork"): adds a network ({"pageType": "add"}),
// shows a built-in one read-only ("view") or changes or deletes one the user
// added ("edit", the row under "model"). Links are checked strictly and
// stored normalised; a change to the active network moves the services to
// its new links at once.
class EditNodeController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QString pageType READ pageType CONSTANT)
    Q_PROPERTY(QString nameText READ nameText NOTIFY nameTextChanged)
    Q_PROPERTY(QString domainText READ domainText NOTIFY domainTextChanged)
    Q_PROPERTY(QString scanText READ scanText NOTIFY scanTextChanged)
    Q_PROPERTY(QString nodeText READ nodeText NOTIFY nodeTextChanged)
    Q_PROPERTY(QString serviceText READ serviceText NOTIFY serviceTextChanged)
    Q_PROPERTY(bool isScanWrong READ isScanWrong NOTIFY isScanWrongChanged)
    Q_PROPERTY(bool isNodeWrong READ isNodeWrong NOTIFY isNodeWrongChanged)
    Q_PROPERTY(bool isServiceWrong READ isServiceWrong NOTIFY isServiceWrongChanged)
    Q_PROPERTY(bool isDomainWrong READ isDomainWrong NOTIFY isDomainWrongChanged)
    // The key of the rule a link field breaks, empty while it breaks none.
    Q_PROPERTY(QString scanProblem READ scanProblem NOTIFY scanProblemChanged)
    Q_PROPERTY(QString nodeProblem READ nodeProblem NOTIFY nodeProblemChanged)
    Q_PROPERTY(QString serviceProblem READ serviceProblem NOTIFY serviceProblemChanged)
    Q_PROPERTY(QString domainProblem READ domainProblem NOTIFY domainProblemChanged)
    Q_PROPERTY(int nameLimit READ nameLimit CONSTANT)

public:
    explicit EditNodeController(QObject *parent = nullptr);

    QString pageType() const { return m_pageType; }
    QString nameText() const { return m_name; }
    QString domainText() const { return m_domain; }
    QString scanText() const { return m_scan; }
    QString nodeText() const { return m_node; }
    QString serviceText() const { return m_service; }
    bool isScanWrong() const { return !m_scanProblem.isEmpty(); }
    bool isNodeWrong() const { return !m_nodeProblem.isEmpty(); }
    bool isServiceWrong() const { return !m_serviceProblem.isEmpty(); }
    bool isDomainWrong() const { return !m_domainProblem.isEmpty(); }
    QString scanProblem() const { return m_scanProblem; }
    QString nodeProblem() const { return m_nodeProblem; }
    QString serviceProblem() const { return m_serviceProblem; }
    QString domainProblem() const { return m_domainProblem; }
    static int nameLimit() { return NetworkRules::MaxNameLength; }

    Q_INVOKABLE void changeName(const QString &text);
    Q_INVOKABLE void changeScan(const QString &text);
    Q_INVOKABLE void changeNode(const QString &text);
    Q_INVOKABLE void changeService(const QString &text);
    Q_INVOKABLE void changeDomain(const QString &text);

    // Checks, stores and goes back; a refusal is told and keeps the form.
    Q_INVOKABLE void save();
    // Deletes the edited network (after the page's confirmation).
    Q_INVOKABLE void clearNode();

signals:
    void nameTextChanged();
    void domainTextChanged();
    void scanTextChanged();
    void nodeTextChanged();
    void serviceTextChanged();
    void isScanWrongChanged();
    void isNodeWrongChanged();
    void isServiceWrongChanged();
    void isDomainWrongChanged();
    void scanProblemChanged();
    void nodeProblemChanged();
    void serviceProblemChanged();
    void domainProblemChanged();

protected:
    void onInit() override;

private:
    using Notify = void (EditNodeController::*)();
    // A link field's text, then what is wrong with it (an empty field has
    // nothing wrong to tell); each announced when it changed.
    void setLink(QString &text, const QString &typed, Notify textChanged, QString &problem, Notify problemChanged,
                 Notify wrongChanged);
    void add(NodeEntity row);
    void replace(NodeEntity row);
    // Told when taken: the two built-in names and every other row's.
    bool hasFreeName(const NodeEntity &row) const;
    void toastKey(const QString &key) const;
    NetworkRules::Form form() const;

    QString m_pageType;
    NodeEntity m_model;
    QString m_name;
    QString m_domain;
    QString m_scan;
    QString m_node;
    QString m_service;
    NetworkRules::Form m_shown;   // the texts the form opened with
    QString m_scanProblem;
    QString m_nodeProblem;
    QString m_serviceProblem;
    QString m_domainProblem;
};
