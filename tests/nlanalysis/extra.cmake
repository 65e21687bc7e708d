# The Dutch analysis tests open a small Dutch-to-English dictionary built from
# fixture_HE.src beside them, with the core's inflection and particle tables
# and the installation's irregular English forms; the end-to-end tests load
# the installed core over the same dictionary.
add_dependencies(${target} zeroruv zr_irregular_forms)
zr_add_dictionary(TARGET ${target}_words_he
  SOURCE ${CMAKE_CURRENT_LIST_DIR}/fixture_HE.src BASE ${ZR_TEST_OUTPUT}/nlanalysis_dict/words_ DIRECTION HE)
add_dependencies(${target} ${target}_words_he)
target_compile_definitions(${target} PRIVATE ZR_NL_DICT="${ZR_TEST_OUTPUT}/nlanalysis_dict")
zr_add_dictionary(TARGET ${target}_edited_he
  SOURCE ${CMAKE_CURRENT_LIST_DIR}/edited_HE.src BASE ${ZR_TEST_OUTPUT}/nlanalysis_dict/edited_ DIRECTION HE)
add_dependencies(${target} ${target}_edited_he)
