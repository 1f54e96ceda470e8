# About how many seconds the long test programs take when run side by side
# (a tree's own times are in build/Testing/Temporary/CTestCostData.txt after
# a run: the test, its runs, its average seconds). ctest starts the costliest
# first; a build tree that has run the suite goes by its own times instead, so
# these matter for a clean clone, as CI has. A program that takes more than
# half a minute or so belongs here.
set(CORVID_TEST_COST_tst_browser_storage 180)
set(CORVID_TEST_COST_tst_browser_way_out 110)
set(CORVID_TEST_COST_tst_browser_impostors 105)
set(CORVID_TEST_COST_tst_full_node_flow 80)
set(CORVID_TEST_COST_tst_browser_storage_limits 45)
set(CORVID_TEST_COST_tst_send_road 40)
set(CORVID_TEST_COST_tst_browser_bridge 30)
set(CORVID_TEST_COST_tst_page_bridge 27)
set(CORVID_TEST_COST_tst_node_vote 26)
set(CORVID_TEST_COST_tst_browser_titles 25)
set(CORVID_TEST_COST_tst_web_view_controller 24)
