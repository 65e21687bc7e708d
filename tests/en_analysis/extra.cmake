# The analysis tests open a small dictionary built from fixture_EH.src beside
# them, with the installation's irregular forms (irve0.dat) and the core's
# inflection table; the end-to-end test runs the installed engine-host over
# the shipped general dictionary.
add_dependencies(${target} engine-host zeroruv zr_gen_eh_dictionary zr_irregular_forms)
zr_add_dictionary(TARGET ${target}_words_eh
  SOURCE ${CMAKE_CURRENT_LIST_DIR}/fixture_EH.src BASE ${ZR_TEST_OUTPUT}/en_analysis_dict/words_ DIRECTION EH)
add_dependencies(${target} ${target}_words_eh)
target_compile_definitions(${target} PRIVATE ZR_EN_DICT="${ZR_TEST_OUTPUT}/en_analysis_dict")
target_compile_definitions(${target} PRIVATE ZR_SAMPLE_TEXT="${PROJECT_SOURCE_DIR}/data/samples/english.txt")
