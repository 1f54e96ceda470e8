// The node screens closed while their call is out (tst_closed_mid_call).

#include "pages/closed_mid_call.h"
#include "pages/node/wallet_ecology_vote_applicant_controller.h"

using namespace Qt::StringLiterals;
using namespace ClosedMidCall;

CLOSED_MID_CALL_ROWS(node)
{
    return {{.name = "candidate application: the key for the application",
             .route = u"/candidateApply"_s,
             .screen = u"WalletEcologyVoteApplicantController"_s,
             .action = on<WalletEcologyVoteApplicantController>([](WalletEcologyVoteApplicantController *form,
                                                                    World &world) {
                 QVERIFY(world.fixture().fund(Session::instance()->walletAddress(), 10001 * kCoin, 5));
                 form->getInstanceBalance();
                 QTRY_VERIFY_WITH_TIMEOUT(form->isGasLoaded() && form->isBalanceLoaded(), 10000);
                 form->submitAction();
             })},
            // Every wallet has a vote (the test's chain answers so): once it
            // is in, the vote lists ask the chain's height.
            {.name = "vote lists: the own vote",
             .route = u"/voteHistory"_s,
             .screen = u"WalletEcologyVoteListController"_s,
             .slowEndpoint = u"vote.getAccountVote"_s}};
}
