# The English participles come from the irve0.dat the build makes from the
# shipped irregular verbs.
add_dependencies(${target} zr_irregular_forms)
