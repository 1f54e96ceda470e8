#pragma once

#include "net/models/get_token_list_entity.h"
#include "screens/page_controller.h"
#include "state/record_list_model.h"

#include <QtQml/qqmlregistration.h>

// The token search ("/coinSearch"): the tokens the explorer knows, filtered
// by a text (name or symbol, case ignored); a token's "view" opens its
// explorer page in the in-app browser. It changes nothing.
class CoinSearchController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(QObject *showList READ showList CONSTANT)

public:
    // A token as the list shows it.
    struct TokenRow
    {
        QString iconPath;
        QString symbolText;
        QString nameText;

        static constexpr auto roles()
        {
            return std::make_tuple(field("iconPath", &TokenRow::iconPath), field("symbolText", &TokenRow::symbolText),
                                   field("nameText", &TokenRow::nameText));
        }
        static TokenRow of(const GetTokenListDatum &token);
    };

    explicit CoinSearchController(QObject *parent = nullptr);

    // The field's text without its outer white space.
    QString searchText() const { return m_field.trimmed(); }
    void setSearchText(const QString &text);
    // The shown tokens (TokenRow roles).
    QObject *showList() { return &m_shown; }
    const RecordListModel<GetTokenListDatum> &shownRows() const { return m_shown; }
    const QList<GetTokenListDatum> &shown() const { return m_shown.records(); }

    Q_INVOKABLE void openExplorer(int row);

signals:
    void searchTextChanged();

protected:
    void onInit() override;

private:
    void searchTextChange();

    QString m_field;
    QList<GetTokenListDatum> m_tokens;
    RecordListModel<GetTokenListDatum> m_shown;
};
