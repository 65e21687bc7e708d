# The Japanese convertors and web text functions live in the servers' support library.
target_link_libraries(${target} PRIVATE server_support)
