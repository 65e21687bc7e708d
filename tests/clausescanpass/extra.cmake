# The verbs of the clause rules get their English forms from the
# irve0.dat the build makes from the shipped source of English irregular verbs.
add_dependencies(${target} zr_irregular_forms)
