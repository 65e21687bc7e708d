# The table tests drive the builder's library directly, run the builder
# program for its file handling, and read the files the build made from the
# shipped sources.
target_link_libraries(${target} PRIVATE tablebuild_lib)
add_dependencies(${target} tablebuild zr_particle_table zr_inflection_table zr_irregular_forms)
target_compile_definitions(${target} PRIVATE
  ZR_TABLEBUILD="$<TARGET_FILE:tablebuild>"
  ZR_GENERATED="${CMAKE_BINARY_DIR}/generated"
  ZR_TABLE_SOURCES="${PROJECT_SOURCE_DIR}/data/tables")
# One test opens the built core library to find its embedded tables.
add_dependencies(${target} zeroruv)
