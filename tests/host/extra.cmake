target_link_libraries(${target} PRIVATE host_support)
add_dependencies(${target} engine-host zeroruv zr_gen_eh_dictionary zr_gen_he_dictionary)
# engine-host is also run over a dictionary without a single entry, where
# every document must come back as it was.
zr_add_dictionary(TARGET ${target}_no_words_eh
  SOURCE ${ZR_FIXTURES}/loop/no_words_EH.src BASE ${ZR_TEST_OUTPUT}/host_dict/no_words_ DIRECTION EH)
add_dependencies(${target} ${target}_no_words_eh)
target_compile_definitions(${target} PRIVATE ZR_HOST_DICT="${ZR_TEST_OUTPUT}/host_dict")
# Which general dictionaries the build made: the test of the frequent words
# reads the full ones only.
target_compile_definitions(${target} PRIVATE ZR_GENERAL_DICTIONARIES="${ZR_DICTIONARIES}")
