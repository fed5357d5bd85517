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

# corvessa_test(NAME <name> SOURCES <files...> LIBS <targets...> [TIMEOUT <s>] [LABELS <l...>]
#               [DEPENDS <programs...>] [AUTOMOC])
# One GoogleTest program; its cases are registered with CTest when the tests run,
# each with a time-out so that nothing waits for ever. DEPENDS names programs the
# test starts, built before it. Every test program is run under ThreadSanitizer
# too, except those labelled no-tsan (tests of Qt widget code: Qt itself is not
# built for it), which a ThreadSanitizer build leaves out.
function(corvessa_test)
  cmake_parse_arguments(T "AUTOMOC" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS;DEPENDS" ${ARGN})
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
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  target_compile_definitions(${T_NAME} PRIVATE CORVESSA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                             CORVESSA_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # One label per test: a list would be split by the discovery script.
  set(label "")
  if("no-tsan" IN_LIST T_LABELS)
    set(label no-tsan)
  elseif(T_LABELS)
    list(GET T_LABELS 0 label)
  endif()
  # A longer time-out marks a longer test: its cost starts it early, so that on
  # a first run (no timings yet) no long test is left to end the run alone.
  gtest_discover_tests(${T_NAME} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 30
                       PROPERTIES TIMEOUT ${T_TIMEOUT} COST ${T_TIMEOUT} LABELS "${label}")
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
