# The irregular-form search is also tested on the irve0.dat the build makes
# from the shipped source.
add_dependencies(${target} zr_irregular_forms)
