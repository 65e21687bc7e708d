# The dictionary tests drive the builder's library directly, run the dictbuild
# program for its command-line behaviour, and read the fixture dictionaries
# that zr_add_dictionary builds from tests/fixtures/dict.
target_link_libraries(${target} PRIVATE dictbuild_lib)
add_dependencies(${target} dictbuild)
target_compile_definitions(${target} PRIVATE
  ZR_DICTBUILD="$<TARGET_FILE:dictbuild>"
  ZR_DICT_FIXTURES="${ZR_TEST_OUTPUT}/dict")

zr_add_dictionary(TARGET ${target}_sample_eh
  SOURCE ${ZR_FIXTURES}/dict/sample_EH.src BASE ${ZR_TEST_OUTPUT}/dict/sample_ DIRECTION EH)
zr_add_dictionary(TARGET ${target}_sample_he
  SOURCE ${ZR_FIXTURES}/dict/sample_HE.src BASE ${ZR_TEST_OUTPUT}/dict/sample_ DIRECTION HE)
add_dependencies(${target} ${target}_sample_eh ${target}_sample_he)
