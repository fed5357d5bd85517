# Adds every folder below the given roots that holds a CMakeLists.txt.
function(corvessa_add_component_dirs)
  foreach(root IN LISTS ARGN)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${root}/CMakeLists.txt")
    list(SORT lists)
    foreach(f IN LISTS lists)
      get_filename_component(dir "${f}" DIRECTORY)
      add_subdirectory("${dir}")
    endforeach()
  endforeach()
endfunction()

# corvessa_test(NAME <name> SOURCES <files...> LIBS <targets...> [TIMEOUT <s>] [LABELS <l...>])
# One GoogleTest program; its cases are registered with CTest when the tests run,
# each with a time-out so that nothing waits for ever.
function(corvessa_test)
  cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 60)
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  target_compile_definitions(${T_NAME} PRIVATE CORVESSA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                             CORVESSA_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # One label per test: a list would be split by the discovery script.
  set(label "${T_LABELS}")
  if("tsan" IN_LIST T_LABELS)
    set(label tsan)
  elseif(T_LABELS)
    list(GET T_LABELS 0 label)
  endif()
  gtest_discover_tests(${T_NAME} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 30
                       PROPERTIES TIMEOUT ${T_TIMEOUT} LABELS "${label}")
  if("tsan" IN_LIST T_LABELS)
    set_property(GLOBAL APPEND PROPERTY CORVESSA_TSAN_TESTS ${T_NAME})
  endif()
endfunction()

# corvessa_bench(NAME <name> SOURCES <files...> LIBS <targets...>)
function(corvessa_bench)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${B_NAME} ${B_SOURCES})
  target_link_libraries(${B_NAME} PRIVATE ${B_LIBS} benchmark::benchmark Threads::Threads)
endfunction()
