# The sample dictionary tests read the installation's gen_EH files with the
# dictionary tests' file probe, and check the Dutch forms its codes give
# against the inflection and particle tables the build made.
target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/dictionary/file_probe.cpp)
add_dependencies(${target} zr_gen_eh_dictionary zr_inflection_table zr_particle_table)
target_compile_definitions(${target} PRIVATE ZR_GENERATED="${CMAKE_BINARY_DIR}/generated")
