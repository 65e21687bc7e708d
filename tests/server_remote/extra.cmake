target_link_libraries(${target} PRIVATE server_engine)
