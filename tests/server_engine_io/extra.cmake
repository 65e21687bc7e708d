# The in-memory source and sink are engine code, in server_engine (English to
# Dutch); the strings they hand out come from the platform's COM layer.
target_link_libraries(${target} PRIVATE server_support server_engine)
