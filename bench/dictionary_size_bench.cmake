# The samples-only general dictionaries, built from the curated sources beside
# the benchmark, to compare with the installed (generated) ones.
zr_add_dictionary(TARGET ${target}_samples_eh
  SOURCE ${PROJECT_SOURCE_DIR}/data/dictionaries/gen_EH.src BASE ${CMAKE_BINARY_DIR}/bench/samples_DIC/gen_ DIRECTION EH)
zr_add_dictionary(TARGET ${target}_samples_he
  SOURCE ${PROJECT_SOURCE_DIR}/data/dictionaries/gen_HE.src BASE ${CMAKE_BINARY_DIR}/bench/samples_DIC/gen_ DIRECTION HE)
add_dependencies(${target} ${target}_samples_eh ${target}_samples_he zr_gen_eh_dictionary zr_gen_he_dictionary)
target_compile_definitions(${target} PRIVATE ZR_SAMPLE_DICTIONARIES="${CMAKE_BINARY_DIR}/bench/samples_DIC/gen_")
# The tenfold dictionaries are built when the benchmark runs, from the
# installed dictionaries' sources, with the dictionary builder.
if(ZR_DICTIONARIES STREQUAL "freedict")
  set(general_sources ${CMAKE_BINARY_DIR}/data/dictionaries/gen_)
else()
  set(general_sources ${PROJECT_SOURCE_DIR}/data/dictionaries/gen_)
endif()
add_dependencies(${target} dictbuild)
target_compile_definitions(${target} PRIVATE ZR_GENERAL_SOURCES="${general_sources}"
                                             ZR_DICTBUILD="$<TARGET_FILE:dictbuild>"
                                             ZR_TENFOLD_DICTIONARIES="${CMAKE_BINARY_DIR}/bench/tenfold_DIC/gen_")
