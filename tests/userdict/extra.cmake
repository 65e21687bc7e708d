# The user-dictionary tests compare the insertion with indexes the builder
# writes.
target_link_libraries(${target} PRIVATE dictbuild_lib)
