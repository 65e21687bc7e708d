# The English past forms come from the irve0.dat the build makes from the
# shipped source of English irregular verbs.
add_dependencies(${target} zr_irregular_forms)
