# The end-to-end cases load the installed libzeroruv.so with dlopen, or run
# the installed engine-host, over the installation's general dictionary; the
# sample text is the one the README shows.
add_dependencies(${target} engine-host zeroruv zr_gen_eh_dictionary zr_irregular_forms)
target_compile_definitions(${target} PRIVATE ZR_SAMPLE_TEXT="${PROJECT_SOURCE_DIR}/data/samples/english.txt")
