# spektron_test(name [QT] SOURCES a.cpp b.cpp LIBS lib1 lib2 [FIXTURES f] [NO_SANITIZE filter])
# QT: main with a QApplication (offscreen); FIXTURES: CTest fixtures its tests need (natively);
# NO_SANITIZE: the cases of this GoogleTest filter are labelled no_sanitize (natively: the sanitizer
# run leaves them out; say beside the call why nothing is lost).
# One test executable, linked with GoogleTest and the libraries under test; discovered at test time
# so that discovery runs inside CTest's headless environment.

include(GoogleTest)

function(spektron_test name)
  cmake_parse_arguments(ARG "QT" "FIXTURES;NO_SANITIZE" "SOURCES;LIBS" ${ARGN})
  if(EMSCRIPTEN)
    # wasm: the Qt-free suites only, each one CTest run under node (starting node per test case
    # would cost more than the tests themselves).
    if(ARG_QT)
      return()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock test_support)
    target_link_options(${name} PRIVATE ${SPEKTRON_WASM_NODE_LINK})
    add_test(NAME ${name} COMMAND ${SPEKTRON_NODE} $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES LABELS wasm)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_QT)
    set(main_lib test_support_qt)
  else()
    set(main_lib test_support)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock ${main_lib})
  set(fixtures)
  if(ARG_FIXTURES)
    set(fixtures FIXTURES_REQUIRED ${ARG_FIXTURES})
  endif()
  if(NOT ARG_NO_SANITIZE)
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${fixtures})
    return()
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    TEST_FILTER "-${ARG_NO_SANITIZE}"
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${fixtures})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    TEST_FILTER "${ARG_NO_SANITIZE}"
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS no_sanitize ${fixtures})
endfunction()
