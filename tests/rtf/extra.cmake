# Whole documents go through the real libzeroruv.so, loaded with dlopen, over
# a dictionary without a single entry (every word comes back as it was) and
# over the installation's general dictionary (word-for-word translations).
add_dependencies(${target} zeroruv zr_gen_eh_dictionary)
zr_add_dictionary(TARGET ${target}_no_words_eh
  SOURCE ${ZR_FIXTURES}/loop/no_words_EH.src BASE ${ZR_TEST_OUTPUT}/rtf_dict/no_words_ DIRECTION EH)
zr_add_dictionary(TARGET ${target}_no_words_he
  SOURCE ${ZR_FIXTURES}/loop/no_words_HE.src BASE ${ZR_TEST_OUTPUT}/rtf_dict/no_words_ DIRECTION HE)
add_dependencies(${target} ${target}_no_words_eh ${target}_no_words_he)
target_compile_definitions(${target} PRIVATE ZR_RTF_DICT="${ZR_TEST_OUTPUT}/rtf_dict")
