#!/usr/bin/env bash
# cmake --install into a scratch folder gives a working installation:
# - the embedder's C example (examples/translate.c), compiled with the C
#   compiler against the installed header and library through pkg-config,
#   translates text with LF line ends;
# - the host example (examples/engine.cpp), compiled against the installed
#   platform headers, translates through the installed engine server;
# - the installed engine-host translates through the servers registered in
#   the installed registry;
# - a moved and a copied installation register their servers again on first
#   use, each in its own registry; one that cannot write its registry says
#   what to run.
#   install_test.sh BUILD_DIR SOURCE_DIR SCRATCH_DIR [C compiler flags...]
# The examples are compiled with $CC and $CXX when they are set (the
# compilers of the build, whose sanitizer run-time the flags may ask for),
# else with cc and c++.
set -euo pipefail
build=$1 source=$2 scratch=$3
shift 3
unset ZR_REGISTRY_DIR
rm -rf "$scratch"
mkdir -p "$scratch"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# Whether the registry hive holds the path (stored in Windows form, escaped).
registered() { grep -qF "$(printf %s "$2" | sed 's|/|%5C|g')" "$1"; }
expect() { # what, got, expected
  if [ "$2" != "$3" ]; then fail "$1: got $(printf %q "$2"), expected $(printf %q "$3")"; fi
}

cmake --install "$build" --prefix "$scratch/first" > "$scratch/install.log"
folder=$scratch/first/lib/zeroruv
for f in engine-host EnNlEngine NlEnEngine libzeroruv.so libplatform.so irve0.dat tabmv.dat upper.dat \
         DIC/gen_EH.dic DIC/gen_HE.dic Tables "Technical Dictionaries" "User Dictionaries" registry/HKCR.reg; do
  [ -e "$folder/$f" ] || fail "the installation lacks $f"
done
[ -e "$scratch/first/include/zeroruv.h" ] || fail "the installation lacks include/zeroruv.h"
[ -e "$scratch/first/include/zeroruv/platform/automation.h" ] || fail "the installation lacks the platform headers"
registered "$folder/registry/HKCR.reg" "$folder/EnNlEngine" || fail "EnNlEngine is not registered in the installed place"
registered "$folder/registry/HKCR.reg" "$folder/NlEnEngine" || fail "NlEnEngine is not registered in the installed place"

# The README shows the examples as they are.
for example in translate.c engine.cpp; do
  while IFS= read -r line; do
    [ -z "$line" ] || grep -qxF "    $line" "$source/README.md" || fail "README lacks the line of $example: $line"
  done < "$source/examples/$example"
done

# The C example, built from the installed header and library only.
export PKG_CONFIG_PATH=$scratch/first/lib/pkgconfig
"${CC:-cc}" -std=c99 -Wall -Wextra -pedantic -Werror "$@" "$source/examples/translate.c" \
   $(pkg-config --cflags --libs zeroruv) -o "$scratch/translate"
dictionary=$(pkg-config --variable=dictionaries zeroruv)/gen_
translate() { printf "$1" | "$scratch/translate" "$dictionary" | od -An -c | tr -s ' \n' ' '; }
expect "LF text" "$(translate 'The dog walks.\n')" "$(printf 'De hond loopt.\n' | od -An -c | tr -s ' \n' ' ')"
expect "LF paragraphs" "$(translate 'I read the manual.\n\nThe dog walks.\n')" \
       "$(printf 'Ik lees de handleiding.\n\nDe hond loopt.\n' | od -An -c | tr -s ' \n' ' ')"
expect "CR LF text" "$(translate 'The dog walks.\r\n')" "$(printf 'De hond loopt.\r\n' | od -An -c | tr -s ' \n' ' ')"
if "$scratch/translate" "$scratch/absent_" < /dev/null 2> "$scratch/error.txt"; then
  fail "a missing dictionary was not reported"
fi
grep -q "status 0x1030" "$scratch/error.txt" || fail "a missing dictionary: $(cat "$scratch/error.txt")"

# The host example, built from the installed platform headers and library
# only, drives the installed EnNlEngine: text in, the result document read.
"${CXX:-c++}" -std=c++20 -Wall -Wextra -pedantic -Werror "$@" "$source/examples/engine.cpp" \
    $(pkg-config --cflags --libs zeroruv-engine) -o "$scratch/engine"
expect "engine example" "$(printf 'The dog walks.' | "$scratch/engine")" "De hond loopt."
expect "engine example, LF lines" "$(printf 'The dog walks.\nI read the manual.' | "$scratch/engine")" \
       "De hond loopt. Ik lees de handleiding."
expect "engine example, an option and escaped text" \
       "$(printf 'The "blorf" & the dog.' | "$scratch/engine" '<t:Option Name="MarkUnknownWords">1</t:Option>')" \
       'De "*blorf" & de hond.'

# The installed engine-host, through the servers.
expect "installed engine-host" "$(printf 'The dog walks.\n' | "$scratch/first/bin/engine-host")" "De hond loopt."
expect "installed engine-host nl-en" \
       "$(printf 'De hond loopt.\n' | "$scratch/first/bin/engine-host" --direction nl-en)" "The dog walks."

# Moved, then copied: each registers its servers in its own registry.
mv "$scratch/first" "$scratch/moved"
expect "moved installation" "$(printf 'The dog walks.\n' | "$scratch/moved/bin/engine-host")" "De hond loopt."
registered "$scratch/moved/lib/zeroruv/registry/HKCR.reg" "$scratch/moved/lib/zeroruv/EnNlEngine" ||
  fail "the moved installation did not register EnNlEngine again"
cp -a "$scratch/moved" "$scratch/copied"
expect "copied installation" \
       "$(printf 'De hond loopt.\n' | "$scratch/copied/bin/engine-host" --direction nl-en)" "The dog walks."
registered "$scratch/copied/lib/zeroruv/registry/HKCR.reg" "$scratch/copied/lib/zeroruv/NlEnEngine" ||
  fail "the copied installation did not register NlEnEngine again"
! registered "$scratch/moved/lib/zeroruv/registry/HKCR.reg" "$scratch/copied/" ||
  fail "the copy changed the registry of the installation it was copied from"

# A copy whose registry may not be written does not use the original's
# servers; it says what to run.
cp -a "$scratch/moved" "$scratch/readonly"
chmod a-w "$scratch/readonly/lib/zeroruv/registry" "$scratch/readonly/lib/zeroruv/registry/"*.reg
status=0
printf 'The dog walks.\n' | "$scratch/readonly/bin/engine-host" > /dev/null 2> "$scratch/error.txt" || status=$?
expect "read-only copy's status" "$status" 3
grep -q "/RegServer" "$scratch/error.txt" || fail "read-only copy: $(cat "$scratch/error.txt")"
chmod -R u+w "$scratch/readonly"

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "installation and C example: all checks passed"
