# Documents made and opened by the programs people use (LibreOffice, pandoc,
# chromium), translated by the real engine-host over a dictionary without a
# single entry and over the general dictionary.
add_dependencies(${target} zeroruv engine-host zr_gen_eh_dictionary zr_gen_he_dictionary)
zr_add_dictionary(TARGET ${target}_no_words_eh
  SOURCE ${ZR_FIXTURES}/loop/no_words_EH.src BASE ${ZR_TEST_OUTPUT}/roundtrip_dict/no_words_ DIRECTION EH)
add_dependencies(${target} ${target}_no_words_eh)
target_compile_definitions(${target} PRIVATE ZR_ROUNDTRIP_DICT="${ZR_TEST_OUTPUT}/roundtrip_dict"
  ZR_SAMPLES="${PROJECT_SOURCE_DIR}/data/samples")
# Each test runs LibreOffice and chromium with profile folders of its own (in
# its scratch folder), so the round trips run side by side. They are the
# suite's longest entries (a minute or more each): a high cost makes ctest
# start them first, so that the rest of the suite runs beside them rather
# than after.
set(ZR_TEST_PROPERTIES COST 10000)
