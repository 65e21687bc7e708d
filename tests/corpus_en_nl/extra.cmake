# The corpus runs through the installed libzeroruv.so over the installation's
# general dictionary, irregular forms and homograph matrix.
add_dependencies(${target} zeroruv zr_gen_eh_dictionary zr_irregular_forms zr_homograph_matrix)
target_compile_definitions(${target} PRIVATE ZR_CORPUS="${CMAKE_CURRENT_LIST_DIR}/sentences.txt")
