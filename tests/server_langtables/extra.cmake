# The tables and the system description live in the servers' support library.
target_link_libraries(${target} PRIVATE server_support)
