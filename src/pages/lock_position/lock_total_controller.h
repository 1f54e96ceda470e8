#pragma once

#include "screens/page_controller.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// "/lockTotal": how many locks the free-lock instance holds and how much
// TOVC they lock, as the node counts them.
class LockTotalController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(qint64 lockItemTotal READ lockItemTotal NOTIFY lockItemTotalChanged)
    Q_PROPERTY(double lockAmount READ lockAmount NOTIFY lockAmountChanged)
    Q_PROPERTY(QString lockItemText READ lockItemText NOTIFY lockItemTextChanged)
    Q_PROPERTY(QString lockAmountText READ lockAmountText NOTIFY lockAmountTextChanged)
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY isLoadedChanged)

public:
    explicit LockTotalController(QObject *parent = nullptr);

    qint64 lockItemTotal() const { return m_lockItemTotal; }
    double lockAmount() const { return m_lockAmount; }
    QString lockItemText() const { return QString::number(m_lockItemTotal); }
    // As the number came, no unit and no fixed decimals ("1234.5").
    QString lockAmountText() const;
    bool isLoaded() const { return m_isLoaded; }

    Q_INVOKABLE void getLockStat();

signals:
    void lockItemTotalChanged();
    void lockAmountChanged();
    void lockItemTextChanged();
    void lockAmountTextChanged();
    void isLoadedChanged();

protected:
    void onInit() override;

private:
    qint64 m_lockItemTotal = 0;
    double m_lockAmount = 0.0;
    bool m_isLoaded = false;
};
