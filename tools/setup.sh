#!/usr/bin/env bash
# Shared set-up of the README commands: installs the Debian packages the
# build needs when they are missing, then configures and builds one tree
# (only the targets ZR_BUILD_TARGETS names, when it is set).
#   tools/setup.sh <build-dir> [cmake options...]
set -euo pipefail

# clang builds the fuzz targets; python3 runs tools/dictgen; the FreeDict
# word lists feed the general dictionaries, with the morphology of WordNet
# (English), Apertium's Dutch analyser (run by lttoolbox's lt-proc) and
# Hunspell's Dutch word list, with the Dutch message catalogues of
# LibreOffice, GTK, GLib and the accessibility toolkit; the aptitude manual
# in English and Dutch is the text pair tools/coverage.py measures the
# dictionaries on; it, the Debian Edu manual, the Debian FAQ and
# LibreOffice's help, GIMP's help, LilyPond's Learning manual, the
# Debian Administrator's Handbook and the Debian installation guide (for
# amd64: one package of HTML pages in every language, the Dutch one
# translated whole) in both languages are the documents the
# rated tables of tests/realtext are drawn from (GIMP's help pages want a
# browser, which chromium below provides; the English LilyPond pages bring
# the documentation's info files along; the handbook is one package of
# HTML pages in every language, without dependencies). pandoc, a LibreOffice Writer without its
# windows and chromium make and open the documents of the round-trip tests (tests/roundtrip), whose translated XHTML
# pages xmllint parses; pkgconf compiles the embedder's example against the
# installation (tests/install); clang-format lays out the sources (tools/format.sh);
# lld links the programs (CMakeLists.txt).
packages=(cmake ninja-build g++ lld libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev python3 pkgconf
          dict-freedict-eng-nld dict-freedict-nld-eng wordnet-base apertium-afr-nld lttoolbox hunspell-nl
          libreoffice-l10n-nl libgtk-3-common libgtk2.0-common libglib2.0-data at-spi2-common
          aptitude-doc-en aptitude-doc-nl debian-edu-doc-en debian-edu-doc-nl debian-faq debian-faq-nl
          libreoffice-help-en-us libreoffice-help-nl gimp-help-en gimp-help-nl
          lilypond-doc-html lilypond-doc-html-nl debian-handbook installation-guide-amd64
          pandoc libreoffice-writer-nogui chromium libxml2-utils
          clang-format)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  echo "Installing missing packages: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

build_dir=$1
shift
# The unit tests are on unless the caller turns them off (./run-tests does in
# its normal tree): a tree that ./run-tests configured gets them back here.
cmake -S "$(dirname "$0")/.." -B "$build_dir" -G Ninja -DZR_UNIT_TESTS=ON "$@" >/dev/null
targets=()
for t in ${ZR_BUILD_TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$build_dir" "${targets[@]}"
