/*
 * Registers the discover area: names for three payment record kinds, then its routes, each tying a
 * controller type to a route name and a page path. Nothing is opened here.
 */
#include "pages/areas.h"

#include "app/record_kinds.h"
#include "pages/discover/apply_full_node_fifth_controller.h"
#include "pages/discover/apply_full_node_first_controller.h"
#include "pages/discover/apply_full_node_fourth_controller.h"
#include "pages/discover/apply_full_node_second_controller.h"
#include "pages/discover/apply_full_node_success_controller.h"
#include "pages/discover/apply_full_node_third_controller.h"
#include "pages/discover/discover_controller.h"
#include "pages/discover/full_node_kinds.h"
#include "screens/route_table.h"

using namespace Qt::StringLiterals;

void Areas::discover(RouteTable &table)
{
    // The full-node payments, named by their step.
    RecordKinds::add(6, [] { return FullNodeKinds::recordName(2); });
    // The numbers differ on purpose of meaning: the first is the record kind, the one inside is
    // the step, so kind 12 is named after step 4. The name is passed as a function, which lets it
    // be worked out when it is needed.
    RecordKinds::add(12, [] { return FullNodeKinds::recordName(4); });
    RecordKinds::add(13, [] { return FullNodeKinds::recordName(5); });

    table.add<DiscoverController>({.name = u"/discover"_s, .page = u"Discover/DiscoverPage"_s});
    table.add<ApplyFullNodeFirstController>(
        {.name = u"/applyFullNodeFirst"_s, .page = u"Discover/ApplyFullNodeFirstPage"_s});
    table.add<ApplyFullNodeSecondController>(
        {.name = u"/applyFullNodeSecond"_s, .page = u"Discover/ApplyFullNodeSecondPage"_s});
    table.add<ApplyFullNodeThirdController>(
        {.name = u"/applyFullNodeThird"_s, .page = u"Discover/ApplyFullNodeThirdPage"_s});
    // This route ends in "Four" while its page and controller say "Fourth"; navigation has to use
    // the route name exactly as written here.
    table.add<ApplyFullNodeFourthController>(
        {.name = u"/applyFullNodeFour"_s, .page = u"Discover/ApplyFullNodeFourthPage"_s});
    table.add<ApplyFullNodeFifthController>(
        {.name = u"/applyFullNodeFifth"_s, .page = u"Discover/ApplyFullNodeFifthPage"_s});
    table.add<ApplyFullNodeSuccessController>(
        {.name = u"/applyFullNodeSuccess"_s, .page = u"Discover/ApplyFullNodeSuccessPage"_s});
}
