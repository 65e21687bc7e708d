# The codec's own cases, and a check that both builders refuse and show the
# code page's gaps the way the codec does.
target_link_libraries(${target} PRIVATE textcodec dictbuild_lib tablebuild_lib)
