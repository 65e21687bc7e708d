target_link_libraries(${target} PRIVATE server_dictionaries dictionary_editor server_support)
add_dependencies(${target} zr_gen_eh_dictionary)
