# rovanta_add_test(<name> SOURCES <files...> LIBS <targets...> [GUI] [TIMEOUT <seconds>])
#
# One executable per test group, run by CTest with a fixed locale, time zone and the offscreen
# Qt platform, so that money reads "$1,234.50" and dates "01/15/2004" on every machine and no test
# needs a display. GUI tests link the shared main that creates a QApplication and the test support
# (tests/common: the scripted dialogs, a data folder of its own); the others use GoogleTest's own
# main. Each test makes its own temporary data folder (tests/common/testSupport.h, dataFolder.h).
include_guard(GLOBAL)

function(rovanta_add_test name)
  cmake_parse_arguments(T "GUI" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT TARGET GTest::gtest)
    find_package(GTest REQUIRED)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  if(T_GUI)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/common/guiTestMain.cpp)
    target_link_libraries(${name} PRIVATE ${T_LIBS} rovanta_test_support Qt6::Widgets Qt6::Test
                                          GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 600)
  endif()
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=America/New_York;LANG=en_US.UTF-8;LC_ALL=en_US.UTF-8;ROVANTA_SOURCE_DIR=${PROJECT_SOURCE_DIR};ROVANTA_BIN_DIR=${CMAKE_BINARY_DIR}/bin")
endfunction()
