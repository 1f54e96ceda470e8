/*
 * Sets up the five node pages by binding a route name to a controller type and a page file, after
 * registering the keys of three local record kinds.
 */
#include "pages/areas.h"

#include "app/record_kinds.h"
#include "pages/node/node_list_controller.h"
#include "pages/node/node_vote_controller.h"
#include "pages/node/wallet_ecology_vote_applicant_controller.h"
#include "pages/node/wallet_ecology_vote_list_controller.h"
#include "pages/node/wallet_ecology_vote_my_apply_controller.h"
#include "screens/route_table.h"

using namespace Qt::StringLiterals;

void Areas::node(RouteTable &table)
{
    // The vote, the candidacy and the vote's cancellation.
    RecordKinds::addKey(8, u"node_voting"_s);
    // Must stay the number that SuperNodeCandidacy::apply puts first in its local record, or the
    // candidacy would be kept under a kind without this key.
    RecordKinds::addKey(9, u"apply_candidate"_s);
    // Tied in the same way to the record made by VoteCancel::action.
    RecordKinds::addKey(10, u"cancel_vote"_s);

    table.add<WalletEcologyVoteListController>({.name = u"/voteHistory"_s, .page = u"Node/VoteHistoryPage"_s});
    table.add<WalletEcologyNodeVoteController>({.name = u"/nodeVoting"_s, .page = u"Node/NodeVotePage"_s});
    table.add<NodeListController>({.name = u"/nodeList"_s, .page = u"Node/NodeListPage"_s});
    table.add<WalletEcologyVoteApplicantController>({.name = u"/candidateApply"_s, .page = u"Node/CandidateApplyPage"_s});
    table.add<WalletEcologyVoteMyApplyController>({.name = u"/myApplication"_s, .page = u"Node/MineApplyPage"_s});
}
