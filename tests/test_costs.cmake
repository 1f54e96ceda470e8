# About how many seconds the long test programs take when run side by side
# (a tree's own times are in build/Testing/Temporary/CTestCostData.txt after
# a run: the test, its runs, its average seconds). ctest starts the costliest
# first; a build tree that has run the suite goes by its own times instead, so
# these matter for a clean clone, as CI has. A program that takes more than
# half a minute or so belongs here.
set(CORVID_TEST_COST_tst_browser_storage 180)
set(CORVID_TEST_COST_tst_setting_pages_gallery 141)
set(CORVID_TEST_COST_tst_setting_pages_gallery_dark 141)
set(CORVID_TEST_COST_tst_accessible_pages 136)
set(CORVID_TEST_COST_tst_browser_way_out 107)
set(CORVID_TEST_COST_tst_browser_impostors 105)
set(CORVID_TEST_COST_tst_full_node_flow 89)
set(CORVID_TEST_COST_tst_catalogue_pages_gallery 79)
set(CORVID_TEST_COST_tst_browser_dialogs 70)
set(CORVID_TEST_COST_tst_first_run_gallery 67)
set(CORVID_TEST_COST_tst_qml 63)
set(CORVID_TEST_COST_tst_lock_pages_gallery 59)
set(CORVID_TEST_COST_tst_send_road 44)
set(CORVID_TEST_COST_tst_browser_storage_limits 41)
set(CORVID_TEST_COST_tst_node_vote_gallery 41)
set(CORVID_TEST_COST_tst_family_pages_gallery 39)
set(CORVID_TEST_COST_tst_candidate_pages_gallery 39)
set(CORVID_TEST_COST_tst_send_pages_gallery 37)
set(CORVID_TEST_COST_tst_listing_pages_gallery 36)
set(CORVID_TEST_COST_tst_vote_history_gallery 33)
set(CORVID_TEST_COST_tst_full_node_pages_gallery 31)
set(CORVID_TEST_COST_tst_browser_bridge 29)
set(CORVID_TEST_COST_tst_page_bridge 28)
set(CORVID_TEST_COST_tst_web_view_controller 26)
set(CORVID_TEST_COST_tst_node_vote 25)
set(CORVID_TEST_COST_tst_transaction_pages_gallery 25)
set(CORVID_TEST_COST_tst_discover_pages_gallery 24)
