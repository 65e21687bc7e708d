# The exported calls are tested on the real libzeroruv.so, loaded with dlopen,
# over a copy of the fixture dictionary.
add_dependencies(${target} zeroruv)
zr_add_dictionary(TARGET ${target}_dict
  SOURCE ${ZR_FIXTURES}/dict/sample_EH.src BASE ${ZR_TEST_OUTPUT}/plain_dict/sample_ DIRECTION EH)
add_dependencies(${target} ${target}_dict)
target_compile_definitions(${target} PRIVATE ZR_PLAIN_DICT="${ZR_TEST_OUTPUT}/plain_dict")
