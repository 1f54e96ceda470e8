# Shared build settings for our own targets.
function(corvid_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

# corvid_refuse_includes(<dir> MATCHING <regex> [EXCEPT <regex>] WHY <text> [FILES <glob>...])
# Stops the configuration when a .cpp/.h (or the FILES globs) below <dir> has
# a line that matches MATCHING and not EXCEPT: a layer that reaches up.
function(corvid_refuse_includes dir)
  cmake_parse_arguments(ARG "" "MATCHING;EXCEPT;WHY" "FILES" ${ARGN})
  if(NOT ARG_FILES)
    set(ARG_FILES *.cpp *.h)
  endif()
  list(TRANSFORM ARG_FILES PREPEND ${dir}/)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FILES})
  foreach(source IN LISTS sources)
    file(STRINGS ${source} found REGEX "${ARG_MATCHING}")
    if(ARG_EXCEPT)
      list(FILTER found EXCLUDE REGEX "${ARG_EXCEPT}")
    endif()
    if(found)
      message(FATAL_ERROR "${source} ${ARG_WHY}: ${found}")
    endif()
  endforeach()
endfunction()

# corvid_add_library(<name> SOURCES ... [LIBS ...])
# A static library of one subsystem; its headers are included as "<dir>/<file>.h"
# relative to src/.
function(corvid_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  corvid_warnings(${name})
endfunction()

# corvid_add_test(<name> SOURCES ... [LIBS ...] [ENV ...] [TIMEOUT s] [WRAPPER cmd ...])
# One QtTest executable registered with ctest, run offscreen; WRAPPER runs it
# through a command (a private D-Bus session, say). Its network clients reach
# loopback only (tests/support/loopback_only.cpp).
function(corvid_add_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;ENV;WRAPPER" ${ARGN})
  if(NOT TARGET corvid_test_loopback_only)
    add_library(corvid_test_loopback_only OBJECT ${PROJECT_SOURCE_DIR}/tests/support/loopback_only.cpp)
    target_link_libraries(corvid_test_loopback_only PRIVATE Qt6::Network)
    corvid_warnings(corvid_test_loopback_only)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test Qt6::Network corvid_test_loopback_only ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    CORVID_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    CORVID_RUNTIME_DIR="${CORVID_RUNTIME_DIR}")
  # A test's own code only drives the libraries it tests, which are built
  # optimised: unoptimised, it compiles in about half the time.
  target_compile_options(${name} PRIVATE -O0)
  corvid_warnings(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${ARG_WRAPPER} $<TARGET_FILE:${name}>)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ARG_ENV}")
  corvid_test_cost(${name})
endfunction()

# corvid_test_cost(<test>)
# ctest starts the costliest tests first, by the times of the build tree's
# earlier runs; a tree with none (a clean clone, as CI has) goes by the COST
# property, which tests/test_costs.cmake gives the long programs.
function(corvid_test_cost name)
  if(DEFINED CORVID_TEST_COST_${name})
    set_tests_properties(${name} PROPERTIES COST ${CORVID_TEST_COST_${name}})
  endif()
endfunction()

# corvid_test_renders_windows(<test>...)
# Tests that render Qt Quick windows. Qt Quick's renderers leak inside Qt and
# Mesa with no frame of ours (textures of cached pictures under the software
# scene graph; Mesa's driver, unloaded before the leak check, under xvfb), and
# LeakSanitizer cannot tell those apart by name without hiding leaks of ours.
# In a CORVID_SANITIZE build these tests run without the leak check; ASan's
# other checks and UBSan stay on. Other builds are unchanged.
function(corvid_test_renders_windows)
  if(CORVID_SANITIZE)
    set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::detect_leaks=0")
  endif()
endfunction()

# A globbed file added to an existing build changes a target's file list
# without touching anything its automoc step depends on, so a new Q_OBJECT
# header would never be moc'ed. Drop automoc's time stamp whenever the list
# changes, which makes it run again.
function(corvid_autogen_follows_glob target files)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}.sources)
  set(previous "")
  if(EXISTS ${list_file})
    file(READ ${list_file} previous)
  endif()
  if(NOT previous STREQUAL files)
    file(WRITE ${list_file} "${files}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# corvid_subsystem(<name> [LIBS ...])
# The library of one subsystem directory: every .cpp/.h below the current
# source directory (subdirectories with their own CMakeLists.txt excluded).
# Until the directory has sources it is an interface library, so that others
# can link to it already.
function(corvid_subsystem name)
  cmake_parse_arguments(ARG "" "" "LIBS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${CMAKE_CURRENT_SOURCE_DIR}/${ex}")
  endforeach()
  if(sources)
    corvid_add_library(${name} SOURCES ${sources} LIBS ${ARG_LIBS})
    corvid_autogen_follows_glob(${name} "${sources}")
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
  endif()
endfunction()

# corvid_qml_module(<target> URI <uri> QML_DIR <dir> [SOURCE_DIR <dir>]
#                   [EXCLUDE <regex>...] [LIBS ...] [STANDALONE])
# One static QML module: the C++ of SOURCE_DIR (every .cpp/.h below it) and the
# .qml/.js files of QML_DIR (top level: those are the module's types; a file
# with "pragma Singleton" is a singleton) together.
# The module's plugin is recorded so that the executable and the QML tests
# import every module with one generated header (corvid_qml_plugins.h); a
# STANDALONE module is left out of that list (only what links it imports it)
# and is linted all the same.
function(corvid_qml_module target)
  cmake_parse_arguments(ARG "STANDALONE" "URI;QML_DIR;SOURCE_DIR" "LIBS;EXCLUDE" ${ARGN})
  set(cpp_sources)
  if(ARG_SOURCE_DIR)
    file(GLOB_RECURSE cpp_sources CONFIGURE_DEPENDS ${ARG_SOURCE_DIR}/*.cpp ${ARG_SOURCE_DIR}/*.h)
    foreach(ex IN LISTS ARG_EXCLUDE)
      list(FILTER cpp_sources EXCLUDE REGEX "${ARG_SOURCE_DIR}/${ex}")
    endforeach()
  endif()
  file(GLOB qml_files CONFIGURE_DEPENDS ${ARG_QML_DIR}/*.qml ${ARG_QML_DIR}/*.js)
  foreach(file IN LISTS qml_files)
    get_filename_component(name ${file} NAME)
    set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
    file(STRINGS ${file} singleton REGEX "^pragma Singleton")
    if(singleton)
      set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endif()
  endforeach()
  string(REPLACE "." "_" plugin_class "${ARG_URI}Plugin")

  # The QML is compiled ahead of time (qmlcachegen): a start parses nothing,
  # and a broken file stops the build. Linting runs under ctest instead of
  # Qt's lint targets (corvid_qml_lint_tests).
  qt_add_library(${target} STATIC)
  qt_add_qml_module(${target}
    URI ${ARG_URI}
    VERSION 1.0
    RESOURCE_PREFIX /qt/qml
    PLUGIN_TARGET ${target}_plugin
    CLASS_NAME ${plugin_class}
    QML_FILES ${qml_files}
    SOURCES ${cpp_sources}
    DEPENDENCIES QtQuick
    NO_LINT)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC Qt6::Qml Qt6::Quick ${ARG_LIBS})
  corvid_warnings(${target})
  corvid_autogen_follows_glob(${target} "${cpp_sources}")
  set_target_properties(${target} PROPERTIES CORVID_QML_FILES "${qml_files}" CORVID_QML_DIR ${ARG_QML_DIR})
  if(ARG_STANDALONE)
    set_property(GLOBAL APPEND PROPERTY CORVID_QML_STANDALONE_MODULES ${target})
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY CORVID_QML_MODULES ${target})
  set_property(GLOBAL APPEND PROPERTY CORVID_QML_PLUGIN_CLASSES ${plugin_class})
endfunction()

# corvid_page_area(<area> [LIBS ...])
# The module of one screen area: src/pages/<area> (controllers) with
# qml/pages/<area> (pages), URI Corvid.<Area> ("wallet_create" -> WalletCreate),
# library corvid_page_<area>. Called from src/pages/<area>/CMakeLists.txt.
function(corvid_page_area area)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  string(REPLACE "_" ";" words ${area})
  set(camel "")
  foreach(word IN LISTS words)
    string(SUBSTRING ${word} 0 1 first)
    string(SUBSTRING ${word} 1 -1 rest)
    string(TOUPPER ${first} first)
    string(APPEND camel "${first}${rest}")
  endforeach()
  corvid_qml_module(corvid_page_${area}
    URI Corvid.${camel}
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/src/pages/${area}
    QML_DIR ${PROJECT_SOURCE_DIR}/qml/pages/${area}
    LIBS corvid_kit corvid_state corvid_ui corvid_screens corvid_flows corvid_app corvid_core ${ARG_LIBS})
  # Qt's assertions stay on in the controllers, release builds too: Qt 6.4
  # checks there that a continuation's context still exists, which a screen
  # closed during its service call breaks, and each area's tests close one so.
  target_compile_definitions(corvid_page_${area} PRIVATE QT_FORCE_ASSERTS)
endfunction()

# corvid_qml_imports(<name>)
# A small library that imports every static QML module made so far (their
# plugins are linked and Q_IMPORT_QML_PLUGIN'ed). The executable and the tests
# that load QML link it and call corvidImportQmlModules() once, before the
# first QML engine exists. Call it after the last module.
function(corvid_qml_imports name)
  get_property(modules GLOBAL PROPERTY CORVID_QML_MODULES)
  get_property(classes GLOBAL PROPERTY CORVID_QML_PLUGIN_CLASSES)
  set(text "// Generated by CMake: imports the static QML modules of Corvid.\n#include <QtQml/qqmlextensionplugin.h>\n\n")
  foreach(class IN LISTS classes)
    string(APPEND text "Q_IMPORT_QML_PLUGIN(${class})\n")
  endforeach()
  string(APPEND text "\nvoid corvidImportQmlModules() {}\n")
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp CONTENT "${text}")
  add_library(${name} STATIC ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  set(plugins)
  foreach(module IN LISTS modules)
    list(APPEND plugins ${module}_plugin)
  endforeach()
  target_link_libraries(${name} PUBLIC Qt6::Qml ${plugins})
endfunction()

# corvid_page_test(<name> SOURCES ... [LIBS ...])
# A screen test: a QtTest against the area's library with the shared page
# fixture (tests/pages/page_fixture.h: the route table and the QML pages of
# the shell) and the local chain. ENV, TIMEOUT and WRAPPER as for
# corvid_add_test.
function(corvid_page_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;ENV;WRAPPER" ${ARGN})
  set(extra)
  if(ARG_TIMEOUT)
    list(APPEND extra TIMEOUT ${ARG_TIMEOUT})
  endif()
  if(ARG_WRAPPER)
    list(APPEND extra WRAPPER ${ARG_WRAPPER})
  endif()
  if(ARG_ENV)
    list(APPEND extra ENV ${ARG_ENV})
  endif()
  corvid_add_test(${name} SOURCES ${ARG_SOURCES} LIBS ${ARG_LIBS} corvid_shell corvid_state corvid_devnet_launcher
    ${extra})
endfunction()

# corvid_qml_test(<area> FIXTURE <class> HEADER <header> [TOPIC <topic>]
#                 [NAME <test>] [DIR <dir>] [LIBS ...])
# The QML tests (every tst_*.qml below DIR) of one screen area, run on the
# application's shell over the area's world: <class>, declared in <header>
# (beside the CMakeLists.txt), has `bool start(QString *error)`, which builds
# what the pages see once per run, and may have
# `void expose(QQmlEngine *, AppShell *)`, which puts the test's helpers on
# each file's engine. The runner itself is generated
# (cmake/qml_test_runner.cpp.in). The test is tst_<topic>_qml over
# qml/<topic>/, or tst_<area>_qml over qml/ without a TOPIC; NAME and DIR
# name them otherwise.
function(corvid_qml_test area)
  cmake_parse_arguments(ARG "" "FIXTURE;HEADER;TOPIC;NAME;DIR" "LIBS" ${ARGN})
  if(NOT ARG_FIXTURE OR NOT ARG_HEADER)
    message(FATAL_ERROR "corvid_qml_test(${area}) needs a FIXTURE and its HEADER")
  endif()
  if(ARG_TOPIC)
    set(default_name tst_${ARG_TOPIC}_qml)
    set(default_dir qml/${ARG_TOPIC})
  else()
    set(default_name tst_${area}_qml)
    set(default_dir qml)
  endif()
  if(NOT ARG_NAME)
    set(ARG_NAME ${default_name})
  endif()
  if(NOT ARG_DIR)
    set(ARG_DIR ${default_dir})
    # QtQuickTest runs the files of subfolders too: a runner over qml/
    # beside runners over qml/<topic>/ would run theirs in its own world.
    if(NOT ARG_TOPIC)
      file(GLOB_RECURSE nested CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/qml/*/tst_*.qml)
      if(nested)
        message(FATAL_ERROR "${ARG_NAME} would also run ${nested}: give each runner of ${area} a TOPIC")
      endif()
    endif()
  endif()
  get_filename_component(qml_dir ${ARG_DIR} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})

  set(NAME ${ARG_NAME})
  set(FIXTURE ${ARG_FIXTURE})
  set(HEADER ${ARG_HEADER})
  get_filename_component(HEADER_PATH ${ARG_HEADER} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  file(RELATIVE_PATH QML_DIR ${PROJECT_SOURCE_DIR} ${qml_dir})
  set(runner ${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}.cpp)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/qml_test_runner.cpp.in ${runner} @ONLY)

  set(libs corvid_shell Qt6::QuickTest ${ARG_LIBS})
  if(TARGET corvid_page_${area})
    list(PREPEND libs corvid_page_${area})
  endif()
  corvid_page_test(${ARG_NAME} SOURCES ${runner} ${HEADER_PATH} LIBS ${libs} TIMEOUT 300
    ENV "QT_QUICK_BACKEND=software")
  target_compile_definitions(${ARG_NAME} PRIVATE QUICK_TEST_SOURCE_DIR="${qml_dir}")
  corvid_test_renders_windows(${ARG_NAME})
endfunction()

# corvid_gallery(<name> SOURCES ... [LIBS ...] [ENV ...])
# A gallery: the screen test tst_<name>_gallery (tests/support/gallery.h), run
# under a virtual X display of its own (tests/support/run_with_display.sh) at
# the window's opening size, which
# photographs its screens into <build>/artifacts/<name>/ and checks that no
# text or picture leaves the window, overlaps another or is cut.
function(corvid_gallery name)
  cmake_parse_arguments(ARG "SPLIT_THEMES" "" "SOURCES;LIBS;ENV" ${ARGN})
  if(ARG_ENV)
    list(PREPEND ARG_ENV "")
  endif()
  find_program(XVFB Xvfb REQUIRED)
  set(display ${PROJECT_SOURCE_DIR}/tests/support/run_with_display.sh)
  set(test tst_${name}_gallery)
  corvid_page_test(${test} SOURCES ${ARG_SOURCES} LIBS Qt6::Quick ${ARG_LIBS} TIMEOUT 300
    WRAPPER ${display})
  target_compile_definitions(${test} PRIVATE CORVID_GALLERY_ARTIFACTS="${CMAKE_BINARY_DIR}/artifacts/${name}")
  set_tests_properties(${test} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb${ARG_ENV}")
  corvid_test_renders_windows(${test})
  # SPLIT_THEMES: a large gallery's dark pictures run as a test of their own
  # (<test>_dark), so neither half is the suite's long pole.
  if(ARG_SPLIT_THEMES)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "CORVID_GALLERY_THEME=light")
    add_test(NAME ${test}_dark COMMAND ${display} $<TARGET_FILE:${test}>)
    set_tests_properties(${test}_dark PROPERTIES TIMEOUT 300
      ENVIRONMENT "QT_QPA_PLATFORM=xcb${ARG_ENV};CORVID_GALLERY_THEME=dark")
    corvid_test_cost(${test}_dark)
    corvid_test_renders_windows(${test}_dark)
  endif()
endfunction()

# corvid_qml_lint_tests()
# One ctest test per QML module made so far: qmllint over its files, against
# the built modules' type information, failing on any warning. (Qt's own lint
# targets are custom targets that ctest does not run.) No category is turned
# off: the few lines where Qt 6.4 misjudges a type (a callback held in a var
# property, Qt.callLater, a JavaScript method on a string list or map, the
# window's locale) carry "// qmllint disable type" instead, and the two files
# whose components are made in another context (unbound, so they reach the
# file's ids unqualified) disable "unqualified"; the check stays on elsewhere.
function(corvid_qml_lint_tests)
  get_property(modules GLOBAL PROPERTY CORVID_QML_MODULES)
  get_property(standalone GLOBAL PROPERTY CORVID_QML_STANDALONE_MODULES)
  list(APPEND modules ${standalone})
  foreach(module IN LISTS modules)
    get_target_property(files ${module} CORVID_QML_FILES)
    get_target_property(dir ${module} CORVID_QML_DIR)
    list(FILTER files INCLUDE REGEX "\\.qml$")
    if(NOT files)
      continue()
    endif()
    get_target_property(extra ${module} CORVID_QML_LINT_ARGS)
    if(NOT extra)
      set(extra "")
    endif()
    add_test(NAME qmllint_${module}
      COMMAND $<TARGET_FILE:Qt6::qmllint> --bare ${extra}
              -I ${QT_QML_OUTPUT_DIRECTORY} -I ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_QML}
              "--resource$<SEMICOLON>$<JOIN:$<TARGET_PROPERTY:${module},_qt_generated_qrc_files>,$<SEMICOLON>--resource$<SEMICOLON>>"
              ${files}
      WORKING_DIRECTORY ${dir}
      COMMAND_EXPAND_LISTS)
    set_tests_properties(qmllint_${module} PROPERTIES TIMEOUT 120)
  endforeach()
endfunction()
