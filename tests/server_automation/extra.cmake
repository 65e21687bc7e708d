# A host that knows the engine only by its ProgID: it starts the
# installation's server through the registry store and calls it by name.
target_link_libraries(${target} PRIVATE engine_marshal)
add_dependencies(${target} EnNlEngine NlEnEngine zeroruv zr_gen_eh_dictionary)
