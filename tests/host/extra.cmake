target_link_libraries(${target} PRIVATE host_support)
add_dependencies(${target} engine-host)
