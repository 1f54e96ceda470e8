# Seconds the long test programs take in a full run of the suite (ctest
# --parallel 8), read from build/Testing/Temporary/CTestCostData.txt (each
# line: the test, its runs, its average seconds). ctest starts the costliest
# first; a build tree that has run the suite goes by its own times instead, so
# these matter for a clean clone, as CI has. A program that takes more than a
# minute or so belongs here.
set(CORVID_TEST_COST_tst_browser_way_out 130)
set(CORVID_TEST_COST_tst_browser_storage 130)
set(CORVID_TEST_COST_tst_browser_impostors 100)
set(CORVID_TEST_COST_tst_full_node_flow 80)
set(CORVID_TEST_COST_tst_browser_bridge 60)
set(CORVID_TEST_COST_tst_send_road 40)
set(CORVID_TEST_COST_tst_browser_titles 35)
set(CORVID_TEST_COST_tst_page_bridge 27)
set(CORVID_TEST_COST_tst_node_vote 26)
set(CORVID_TEST_COST_tst_web_view_controller 24)
