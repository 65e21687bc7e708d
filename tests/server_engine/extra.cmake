# The engine is tested against the real core (libzeroruv.so of the
# installation, with the shipped general dictionary) and against a stand-in
# core that records its calls and answers as a test sets it up. Both are
# loaded at run time from a folder laid out as the engine's.
# The stand-in's state is a library of its own, linked by the test programs,
# so that it survives the stand-in being unloaded and loaded again.
add_library(${target}_fake_core_state SHARED ${CMAKE_CURRENT_LIST_DIR}/fake_core/fake_core_state.cpp)
set_target_properties(${target}_fake_core_state PROPERTIES
  LIBRARY_OUTPUT_DIRECTORY ${ZR_TEST_OUTPUT}/fake_core)
add_library(${target}_fake_core SHARED ${CMAKE_CURRENT_LIST_DIR}/fake_core/fake_core.cpp)
target_include_directories(${target}_fake_core PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(${target}_fake_core PRIVATE platform ${target}_fake_core_state)
set_target_properties(${target}_fake_core PROPERTIES
  OUTPUT_NAME zeroruv
  LIBRARY_OUTPUT_DIRECTORY ${ZR_TEST_OUTPUT}/fake_core)

set(zr_engine_test_definitions ZR_FAKE_CORE="${ZR_TEST_OUTPUT}/fake_core/libzeroruv.so")
target_link_libraries(${target} PRIVATE server_support server_engine ${target}_fake_core_state)
target_compile_definitions(${target} PRIVATE ${zr_engine_test_definitions} ZR_EXPECTED_ENGINE_DIRECTION=0
  ZR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_dependencies(${target} ${target}_fake_core zeroruv zr_gen_eh_dictionary)

# The tests that hold for either direction also run against the Dutch-to-
# English build, in a program of its own, since the two libraries hold the
# same symbols.
add_executable(${target}_nlen
  ${CMAKE_CURRENT_LIST_DIR}/engine_adaptor_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine_test_support.cpp)
target_link_libraries(${target}_nlen PRIVATE zr_test_support GTest::gtest_main server_support server_engine_nlen
  ${target}_fake_core_state)
target_compile_definitions(${target}_nlen PRIVATE ${zr_engine_test_definitions} ZR_EXPECTED_ENGINE_DIRECTION=1)
add_dependencies(${target}_nlen ${target}_fake_core)
set_target_properties(${target}_nlen PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${ZR_TEST_OUTPUT}
  BUILD_RPATH "${ZR_DIST}")
zr_add_gtest_program(${target}_nlen ${name}_nlen)
