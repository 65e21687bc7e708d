# The matrix builder is a CMake script: the tests run it on bad sources.
target_compile_definitions(${target} PRIVATE ZR_CMAKE_COMMAND="${CMAKE_COMMAND}"
  ZR_MATRIX_SCRIPT="${PROJECT_SOURCE_DIR}/data/tables/homograph_matrix.cmake"
  ZR_MATRIX_SOURCE="${PROJECT_SOURCE_DIR}/data/tables/homograph_matrix.txt")
