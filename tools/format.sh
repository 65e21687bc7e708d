#!/usr/bin/env bash
# Lays out every C++ source of the tree by the .clang-format at its root (tuned with clang-format 14).
cd "$(dirname "$0")/.." && git ls-files -z -- core platform server host tools tests bench fuzz | grep -z -E '\.(cpp|h)$' | xargs -0 clang-format -i
