# The platform tests need a second module besides the test program: a small
# shared library that allocates blocks, registers clipboard formats and
# carries resources of its own, loaded at run time like the core is.
add_library(platform_probe SHARED ${CMAKE_CURRENT_LIST_DIR}/probe/probe.cpp)
target_link_libraries(platform_probe PRIVATE platform)
set_target_properties(platform_probe PROPERTIES
  LIBRARY_OUTPUT_DIRECTORY ${ZR_TEST_OUTPUT}
  CXX_VISIBILITY_PRESET hidden
  BUILD_RPATH "${ZR_DIST}")
zr_add_resource(platform_probe NAME 53 FILE ${ZR_FIXTURES}/platform/probe.bin)

# Numbers the core does not use: the test program also carries the core's
# own resources, through the static core it links.
zr_add_resource(${target} NAME 901 FILE ${ZR_FIXTURES}/platform/all_bytes.bin)
zr_add_resource(${target} NAME 902 FILE ${ZR_FIXTURES}/platform/empty.bin)

add_dependencies(${target} platform_probe zeroruv resgen)
target_compile_definitions(${target} PRIVATE
  ZR_PROBE_LIBRARY="$<TARGET_FILE:platform_probe>"
  ZR_CORE_LIBRARY="$<TARGET_FILE:zeroruv>"
  ZR_RESGEN="$<TARGET_FILE:resgen>")
