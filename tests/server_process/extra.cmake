# The server processes are the installation's own executables: the tests
# start them, register them in a registry store of their own and call them
# over their sockets.
target_link_libraries(${target} PRIVATE server_engine engine_marshal host_support)
add_dependencies(${target} EnNlEngine NlEnEngine engine-host zeroruv zr_gen_eh_dictionary)
target_compile_definitions(${target} PRIVATE ZR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
