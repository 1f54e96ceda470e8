import QtQuick
import Corvid.Kit
import Corvid.ChainHomology

// "/chainHomologyTotal": the consensus family's votes, locked amount and
// members, as the node writes them.
FigureListPage {
    id: page

    property string routeName
    required property ChainHomologyTotalController controller

    title: Tr.t("locked_family_total")
    loaded: page.controller.isLoaded
    fitValues: true
    rows: [
        {label: "locked_vote_total", value: page.controller.voteTotalText, name: "voteTotal"},
        {label: "locked_amount_total", value: page.controller.consensusTotalText, name: "consensusTotal"},
        {label: "locked_currency_total", value: page.controller.memberCountText, name: "memberCount"}
    ]
}
