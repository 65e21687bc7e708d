# The corpus runs the installed engine-host over the shipped Dutch-to-English
# dictionary; the sentence list and the Dutch sample text are read from the
# source tree.
add_dependencies(${target} engine-host zeroruv zr_gen_he_dictionary zr_irregular_forms)
target_compile_definitions(${target} PRIVATE
  ZR_NL_CORPUS="${CMAKE_CURRENT_LIST_DIR}/sentences.txt"
  ZR_DUTCH_SAMPLE="${PROJECT_SOURCE_DIR}/data/samples/dutch.txt")
