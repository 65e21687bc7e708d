# The end-to-end tests translate Dutch through the installed core over a small
# Dutch-to-English dictionary built from fixture_HE.src beside them.
add_dependencies(${target} zeroruv zr_irregular_forms)
zr_add_dictionary(TARGET ${target}_words_he
  SOURCE ${CMAKE_CURRENT_LIST_DIR}/fixture_HE.src BASE ${ZR_TEST_OUTPUT}/nlphrase_dict/words_ DIRECTION HE)
add_dependencies(${target} ${target}_words_he)
target_compile_definitions(${target} PRIVATE ZR_NLPHRASE_DICT="${ZR_TEST_OUTPUT}/nlphrase_dict")
