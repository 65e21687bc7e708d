# The dictionary code is tested in the English-to-Dutch build, with the
# installation's rule tables, the real core for translations through the
# engine, and the dictionary editor component in process.
target_link_libraries(${target} PRIVATE server_dictionaries dictionary_editor server_support ruletables_lib)
add_dependencies(${target} zeroruv zr_gen_eh_dictionary
  zr_rule_table_Noun_Plural zr_rule_table_Adjective zr_rule_table_Verb_Prefixes zr_rule_table_Verb_Suffixes
  zr_rule_table_Verb zr_rule_table_NounAlterations zr_rule_table_AdjectiveAlterations)
