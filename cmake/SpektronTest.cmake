# spektron_test(name [QT] SOURCES a.cpp b.cpp LIBS lib1 lib2)   QT: main with a QApplication (offscreen)
# One test executable, linked with GoogleTest and the libraries under test; discovered at test time
# so that discovery runs inside CTest's headless environment.

include(GoogleTest)

function(spektron_test name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_QT)
    set(main_lib test_support_qt)
  else()
    set(main_lib test_support)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock ${main_lib})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
