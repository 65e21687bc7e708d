# The converter lives in the servers' support library.
target_link_libraries(${target} PRIVATE server_support)
