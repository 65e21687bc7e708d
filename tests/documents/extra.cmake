# Whole documents through the real libzeroruv.so and engine-host, over
# dictionaries without a single entry (nothing may change) in both directions.
add_dependencies(${target} zeroruv engine-host zr_gen_eh_dictionary zr_gen_he_dictionary)
zr_add_dictionary(TARGET ${target}_no_words_eh
  SOURCE ${ZR_FIXTURES}/loop/no_words_EH.src BASE ${ZR_TEST_OUTPUT}/documents_dict/no_words_ DIRECTION EH)
zr_add_dictionary(TARGET ${target}_no_words_he
  SOURCE ${ZR_FIXTURES}/loop/no_words_HE.src BASE ${ZR_TEST_OUTPUT}/documents_dict/no_words_ DIRECTION HE)
add_dependencies(${target} ${target}_no_words_eh ${target}_no_words_he)
target_link_libraries(${target} PRIVATE host_support)
target_compile_definitions(${target} PRIVATE ZR_DOCUMENTS_DICT="${ZR_TEST_OUTPUT}/documents_dict")
# Every test opens the same fixture dictionaries, whose index the core locks:
# they run one at a time.
set(ZR_TEST_PROPERTIES RESOURCE_LOCK documents_dictionaries)
