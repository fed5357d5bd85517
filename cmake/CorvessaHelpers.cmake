# corvessa_add_component_dirs([EXCLUDE_FROM_ALL] <roots...>)
# Adds every folder below the given roots that holds a CMakeLists.txt; with
# EXCLUDE_FROM_ALL their targets are built only when a built target needs them.
function(corvessa_add_component_dirs)
  cmake_parse_arguments(D "EXCLUDE_FROM_ALL" "" "" ${ARGN})
  set(exclude "")
  if(D_EXCLUDE_FROM_ALL)
    set(exclude EXCLUDE_FROM_ALL)
  endif()
  foreach(root IN LISTS D_UNPARSED_ARGUMENTS)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${root}/CMakeLists.txt")
    list(SORT lists)
    foreach(f IN LISTS lists)
      get_filename_component(dir "${f}" DIRECTORY)
      add_subdirectory("${dir}" ${exclude})
    endforeach()
  endforeach()
endfunction()

# CTest's limit on any test. Tests wait on events, never on the clock, so this
# only stops a test that hangs: it sits far above the longest any test took on
# a busy 2-core machine under ThreadSanitizer (about five minutes, for a whole
# restore while six tests shared the two cores).
set(CORVESSA_TEST_TIMEOUT 1200)
# scripts/test.sh runs three tests per core, as most of them spend their time
# waiting on children and sockets. A test that drives whole programs (the
# service with its simulated Mac and servers, the wizard, a restore job) keeps
# about a core busy for all of its run: it takes a core's three slots, so that
# such tests never starve each other of the cores.
set(CORVESSA_HEAVY_TEST_PROCESSORS 3)
# Listing the cases of a program (a start of it, under the sanitizers) on such
# a machine.
set(CORVESSA_DISCOVERY_TIMEOUT 300)

# corvessa_heavy_tests(<tests...>): marks tests added by hand as driving whole
# programs (see CORVESSA_HEAVY_TEST_PROCESSORS).
function(corvessa_heavy_tests)
  set_tests_properties(${ARGN} PROPERTIES PROCESSORS ${CORVESSA_HEAVY_TEST_PROCESSORS})
endfunction()

# corvessa_test(NAME <name> SOURCES <files...> LIBS <targets...> [TIMEOUT <s>] [LABELS <l...>]
#               [DEPENDS <programs...>] [AUTOMOC] [HEAVY])
# One GoogleTest program. TIMEOUT (60 s unless given) is about how long one case
# takes on a loaded machine: it orders the tests (the longest start first, so
# that on a first run, with no timings yet, none is left to end the run alone)
# and decides how they are registered; CTest's own limit is
# CORVESSA_TEST_TIMEOUT. A program of short cases is one CTest test: each
# process of a sanitizer build pays for its start and its exit (a leak check, a
# pause) as much as many short cases cost. A program whose cases may take two
# minutes or more (TIMEOUT of 120 s and over) has each case registered as a
# test of its own when the tests run, so that they run side by side. HEAVY
# marks cases that drive whole programs (CORVESSA_HEAVY_TEST_PROCESSORS).
# DEPENDS names programs the test starts, built before it. Every test program
# is run under ThreadSanitizer too, except those labelled no-tsan (tests of Qt
# widget code: Qt itself is not built for it), which a ThreadSanitizer build
# leaves out.
function(corvessa_test)
  cmake_parse_arguments(T "AUTOMOC;HEAVY" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS;DEPENDS" ${ARGN})
  if("no-tsan" IN_LIST T_LABELS AND CORVESSA_SANITIZE MATCHES "thread")
    # Still defined, so that its folder may set its properties, but neither
    # built nor run.
    add_executable(${T_NAME} EXCLUDE_FROM_ALL ${T_SOURCES})
    return()
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 60)
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  if(T_DEPENDS)
    add_dependencies(${T_NAME} ${T_DEPENDS})
  endif()
  if(T_AUTOMOC)
    set_target_properties(${T_NAME} PROPERTIES AUTOMOC ON)
  endif()
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} corvessa-test-wait GTest::gtest GTest::gmock GTest::gtest_main
                        Threads::Threads)
  corvessa_use_pch(${T_NAME} TEST)
  target_compile_definitions(${T_NAME} PRIVATE CORVESSA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                             CORVESSA_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # One label per test: a list would be split by the discovery script.
  set(label "")
  if("no-tsan" IN_LIST T_LABELS)
    set(label no-tsan)
  elseif(T_LABELS)
    list(GET T_LABELS 0 label)
  endif()
  set(processors 1)
  if(T_HEAVY)
    set(processors ${CORVESSA_HEAVY_TEST_PROCESSORS})
  endif()
  if(T_TIMEOUT LESS 120)
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${CORVESSA_TEST_TIMEOUT} COST ${T_TIMEOUT}
                         PROCESSORS ${processors} LABELS "${label}")
  else()
    gtest_discover_tests(${T_NAME} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT ${CORVESSA_DISCOVERY_TIMEOUT}
                         PROPERTIES TIMEOUT ${CORVESSA_TEST_TIMEOUT} COST ${T_TIMEOUT} PROCESSORS ${processors}
                         LABELS "${label}")
  endif()
endfunction()

# corvessa_bench(NAME <name> SOURCES <files...> LIBS <targets...>)
function(corvessa_bench)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${B_NAME} ${B_SOURCES})
  target_link_libraries(${B_NAME} PRIVATE ${B_LIBS} benchmark::benchmark Threads::Threads)
endfunction()

# corvessa_library(<name> SOURCES <files...> [PUBLIC <targets...>] [PRIVATE <targets...>])
# One component: a static library (an interface library when it has no sources) that
# states what it links. Its headers are included by their path below the component's
# root, the nearest of the roots below, or its own include/ folder when it has one
# (the stand-ins, whose headers take the place of system headers); nothing else is
# put on the include path.
set(CORVESSA_INCLUDE_ROOTS
  client/lib client/include client/service/recovery-service lib wizard)
function(corvessa_library name)
  cmake_parse_arguments(L "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  set(root "${CMAKE_SOURCE_DIR}")
  if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/include")
    set(root "${CMAKE_CURRENT_SOURCE_DIR}/include")
  else()
    foreach(r IN LISTS CORVESSA_INCLUDE_ROOTS)
      if(rel STREQUAL r OR rel MATCHES "^${r}/")
        set(root "${CMAKE_SOURCE_DIR}/${r}")
        break()
      endif()
    endforeach()
  endif()
  if(L_SOURCES)
    add_library(${name} STATIC ${L_SOURCES})
    target_include_directories(${name} PUBLIC "${root}")
    target_link_libraries(${name} PUBLIC ${L_PUBLIC} PRIVATE ${L_PRIVATE})
    corvessa_use_pch(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${root}")
    target_link_libraries(${name} INTERFACE ${L_PUBLIC})
  endif()
endfunction()

# corvessa_stand_in_tool(<target>)
# A stand-in command-line tool that tests start many times over: a sanitizer
# build leaves out its exit leak check (stand-ins/macos/tools/tool-sanitizer-options.cpp).
function(corvessa_stand_in_tool target)
  target_sources(${target} PRIVATE "${CMAKE_SOURCE_DIR}/stand-ins/macos/tools/tool-sanitizer-options.cpp")
endfunction()

# Precompiled headers. The standard library's, jsoncpp's, Qt's and GoogleTest's
# headers are about half of a file's compile time here, so each is compiled once
# per build by a host library (corvessa_add_pch_hosts) and every component and
# test program reuses it (corvessa_use_pch). A precompiled header is only used
# with the code model it was built with, so its users are compiled as
# position-independent code, as Qt asks for anyway. -DCORVESSA_PCH=OFF builds
# without them, which shows a missing #include. On by default with clang only:
# GCC refuses a precompiled header whenever its user lacks one of the macros it
# was built with (a component on Qt Core alone and Qt Widgets' header).
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  option(CORVESSA_PCH "Reuse precompiled common headers" ON)
else()
  option(CORVESSA_PCH "Reuse precompiled common headers" OFF)
endif()
set(CORVESSA_PCH_STD <algorithm> <atomic> <chrono> <condition_variable> <cstdint> <cstdio> <cstdlib>
    <cstring> <fstream> <functional> <iostream> <map> <memory> <mutex> <optional> <set> <sstream>
    <string> <thread> <unordered_map> <utility> <vector> <json/json.h>)

function(corvessa_add_pch_host name)
  cmake_parse_arguments(P "" "" "HEADERS;LIBS" ${ARGN})
  set(source "${CMAKE_BINARY_DIR}/${name}.cpp")
  file(CONFIGURE OUTPUT "${source}" CONTENT "// The host of a precompiled header.\n")
  add_library(${name} STATIC EXCLUDE_FROM_ALL "${source}")
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  target_precompile_headers(${name} PRIVATE ${P_HEADERS})
endfunction()

# corvessa_add_pch_hosts(): the four precompiled headers (components, components
# on Qt, tests, tests of code on Qt); called once, before the component folders.
function(corvessa_add_pch_hosts)
  if(NOT CORVESSA_PCH)
    return()
  endif()
  set(qt <QtWidgets/QtWidgets>)
  set(test <gtest/gtest.h> <gmock/gmock.h>)
  corvessa_add_pch_host(corvessa-pch HEADERS ${CORVESSA_PCH_STD} LIBS PkgConfig::JSONCPP)
  corvessa_add_pch_host(corvessa-qt-pch HEADERS ${CORVESSA_PCH_STD} ${qt} LIBS PkgConfig::JSONCPP Qt6::Widgets)
  if(CORVESSA_BUILD_TESTS)
    corvessa_add_pch_host(corvessa-test-pch HEADERS ${CORVESSA_PCH_STD} ${test}
                          LIBS PkgConfig::JSONCPP GTest::gtest GTest::gmock)
    corvessa_add_pch_host(corvessa-qt-test-pch HEADERS ${CORVESSA_PCH_STD} ${qt} ${test}
                          LIBS PkgConfig::JSONCPP Qt6::Widgets GTest::gtest GTest::gmock)
  endif()
  # Which header a target takes depends on whether it links Qt, which is known
  # once every folder has stated what it links.
  cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL corvessa_apply_pch)
endfunction()

# corvessa_use_pch(<target> [TEST]): the target reuses the precompiled header of
# its kind (a test program with TEST).
function(corvessa_use_pch target)
  if(CORVESSA_PCH)
    set_property(GLOBAL APPEND PROPERTY CORVESSA_PCH_USERS "${target}${ARGN}")
  endif()
endfunction()

# corvessa_links_qt(<target> <result variable>): whether the target links Qt,
# directly or through the targets it links.
function(corvessa_links_qt target out)
  get_property(known GLOBAL PROPERTY CORVESSA_LINKS_QT_${target} SET)
  if(NOT known)
    set_property(GLOBAL PROPERTY CORVESSA_LINKS_QT_${target} FALSE)  # ends a cycle
    set(result FALSE)
    get_target_property(type ${target} TYPE)
    set(libs "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(libs ${target} LINK_LIBRARIES)
    endif()
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    foreach(lib IN LISTS libs interface)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
      if(lib MATCHES "^Qt6::")
        set(result TRUE)
      elseif(TARGET "${lib}")
        corvessa_links_qt("${lib}" linked)
        if(linked)
          set(result TRUE)
        endif()
      endif()
      if(result)
        break()
      endif()
    endforeach()
    set_property(GLOBAL PROPERTY CORVESSA_LINKS_QT_${target} ${result})
  endif()
  get_property(result GLOBAL PROPERTY CORVESSA_LINKS_QT_${target})
  set(${out} ${result} PARENT_SCOPE)
endfunction()

function(corvessa_apply_pch)
  get_property(users GLOBAL PROPERTY CORVESSA_PCH_USERS)
  foreach(user IN LISTS users)
    string(REGEX REPLACE "TEST$" "" target "${user}")
    set(host corvessa)
    corvessa_links_qt(${target} qt)
    if(qt)
      set(host corvessa-qt)
    endif()
    if(NOT target STREQUAL user)
      string(APPEND host -test)
    endif()
    target_compile_options(${target} PRIVATE -fPIC)
    target_precompile_headers(${target} REUSE_FROM ${host}-pch)
  endforeach()
endfunction()
