# The engine's code is in server_engine (English to Dutch). The direction
# test also runs against the Dutch-to-English twin, in a program of its own,
# since the two libraries hold the same symbols.
target_link_libraries(${target} PRIVATE server_support server_engine)
target_compile_definitions(${target} PRIVATE ZR_EXPECTED_ENGINE_DIRECTION=0)

add_executable(${target}_nlen ${CMAKE_CURRENT_LIST_DIR}/direction_test.cpp)
target_link_libraries(${target}_nlen PRIVATE zr_test_support GTest::gtest_main server_engine_nlen)
target_compile_definitions(${target}_nlen PRIVATE ZR_EXPECTED_ENGINE_DIRECTION=1)
set_target_properties(${target}_nlen PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${ZR_TEST_OUTPUT}
  BUILD_RPATH "${ZR_DIST}")
zr_add_gtest_program(${target}_nlen ${name}_nlen)
