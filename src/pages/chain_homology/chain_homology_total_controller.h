#pragma once

#include "net/json_record.h"
#include "screens/page_controller.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// "/chainHomologyTotal": the consensus family's three chain-wide figures
// (consensus votes, locked for consensus, members), shown as the node
// writes them. The figures change together: all three answers, or none.
class ChainHomologyTotalController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QString voteTotalText READ voteTotalText NOTIFY voteTotalTextChanged)
    Q_PROPERTY(QString consensusTotalText READ consensusTotalText NOTIFY consensusTotalTextChanged)
    Q_PROPERTY(QString memberCountText READ memberCountText NOTIFY memberCountTextChanged)
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY isLoadedChanged)

public:
    explicit ChainHomologyTotalController(QObject *parent = nullptr);

    QString voteTotalText() const { return m_voteTotalText; }
    QString consensusTotalText() const { return m_consensusTotalText; }
    QString memberCountText() const { return m_memberCountText; }
    bool isLoaded() const { return m_isLoaded; }

    Q_INVOKABLE void getLockStat();

    // A figure as the node wrote it: a number's digits (no grouping, no
    // scaling), a text unchanged; "--" for no figure (null, an empty text,
    // anything else).
    static QString figureText(const Json &figure);

signals:
    void voteTotalTextChanged();
    void consensusTotalTextChanged();
    void memberCountTextChanged();
    void isLoadedChanged();

protected:
    void onInit() override;

private:
    QString m_voteTotalText = QStringLiteral("0");
    QString m_consensusTotalText = QStringLiteral("0");
    QString m_memberCountText = QStringLiteral("0");
    bool m_isLoaded = false;
};
