# The dictionary code is tested in the English-to-Dutch build, with the
# installation's rule tables, the real core for translations through the
# engine, and the dictionary editor component in process.
target_link_libraries(${target} PRIVATE server_dictionaries dictionary_editor server_support ruletables_lib)
add_dependencies(${target} zeroruv zr_gen_eh_dictionary
  zr_rule_table_Noun_Plural zr_rule_table_Adjective zr_rule_table_Verb_Prefixes zr_rule_table_Verb_Suffixes
  zr_rule_table_Verb zr_rule_table_NounAlterations zr_rule_table_AdjectiveAlterations)
target_compile_definitions(${target} PRIVATE ZR_EXPECTED_ENGINE_DIRECTION=0)

# The direction test also runs against the Dutch-to-English build, in a
# program of its own, since the two libraries hold the same symbols.
add_executable(${target}_nlen ${CMAKE_CURRENT_LIST_DIR}/direction_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dictionary_test_support.cpp)
target_link_libraries(${target}_nlen PRIVATE zr_test_support GTest::gtest_main
  server_dictionaries_nlen dictionary_editor server_support)
target_compile_definitions(${target}_nlen PRIVATE ZR_EXPECTED_ENGINE_DIRECTION=1)
add_dependencies(${target}_nlen zeroruv zr_rule_table_Verb)
set_target_properties(${target}_nlen PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${ZR_TEST_OUTPUT}
  BUILD_RPATH "${ZR_DIST}")
zr_add_gtest_program(${target}_nlen ${name}_nlen)
