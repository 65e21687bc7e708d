# The whole-frame tests load the real libzeroruv.so, as the engines do, and
# open dictionaries that hold no entry at all, so every word is unknown.
add_dependencies(${target} zeroruv)
zr_add_dictionary(TARGET ${target}_no_words_eh
  SOURCE ${ZR_FIXTURES}/loop/no_words_EH.src BASE ${ZR_TEST_OUTPUT}/loop_dict/no_words_ DIRECTION EH)
zr_add_dictionary(TARGET ${target}_no_words_he
  SOURCE ${ZR_FIXTURES}/loop/no_words_HE.src BASE ${ZR_TEST_OUTPUT}/loop_dict/no_words_ DIRECTION HE)
add_dependencies(${target} ${target}_no_words_eh ${target}_no_words_he)
target_compile_definitions(${target} PRIVATE ZR_LOOP_DICT="${ZR_TEST_OUTPUT}/loop_dict")
