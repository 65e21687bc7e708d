#!/usr/bin/env python3
"""Measures how Dutch joins each noun to the next part of a compound.

    tools/compound_linking.py --hunspell /usr/share/hunspell/nl.dic
                              --dictionary build/data/dictionaries/gen_EH.src
                              [-o data/tables/compound_linking.txt] [--report]

Dutch writes a linking "s" or "en" after some first parts of a compound
("gebruikersnaam", "bestandsserver", "hondenhok") and none after others
("netwerkkaart", "systeembeheer"). The suffixes -heid, -ing, -schap and -teit
take the "s" as a rule, which the core applies itself; the rest is usage. For
every Dutch noun the English-to-Dutch dictionary translates to, this counts
the compounds of Hunspell's Dutch word list that begin with the noun and go
on with a word of the list (of four letters or more): straight on, after
"s", or after "en". A noun whose compounds clearly prefer one joint (two to
one, and at least two compounds for "s", three for "en", two for none) and
whose joint differs from the suffix rule is written to the table.

With --report, also prints the suffix rule's error rate on the nouns with
three compounds or more, and the table's rate on the same nouns.
Python 3 standard library only.
"""
from __future__ import annotations

import argparse
import bisect
import collections
import re
import sys

HEADER = """\
# How Dutch joins a noun to the next part of a compound, where usage differs
# from the rule (-heid, -ing, -schap and -teit take "s", every other noun
# nothing). Written by tools/compound_linking.py from Hunspell's Dutch word
# list and the English-to-Dutch dictionary; run it again to refresh.
#
# One noun a line: NOUN <TAB> JOINT, the joint "s", "en" or "-" (none).
"""


def suffix_rule(noun: str) -> str:
    if noun.endswith(("heid", "schap", "teit")) or (len(noun) >= 6 and noun.endswith("ing")):
        return "s"
    return ""


def read_words(path: str) -> list:
    words = set()
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            w = line.split("/")[0].strip().replace("\u0133", "ij")
            if w and w.isascii() and w.isalpha() and w.islower():
                words.add(w)
    return sorted(words)


def read_nouns(path: str) -> set:
    nouns = set()
    pattern = re.compile(r"\s+translation ([a-z]+) \[n \| [134]")
    with open(path, encoding="latin-1") as f:
        for line in f:
            m = pattern.match(line)
            if m:
                nouns.add(m.group(1))
    return nouns


def count_joints(noun: str, words: list, heads: set) -> collections.Counter:
    counts = collections.Counter()
    i = bisect.bisect_left(words, noun)
    while i < len(words) and words[i].startswith(noun):
        rest = words[i][len(noun):]
        i += 1
        if rest in heads:
            counts[""] += 1
        elif rest.startswith("s") and rest[1:] in heads:
            counts["s"] += 1
        elif rest.startswith("en") and rest[2:] in heads:
            counts["en"] += 1
    return counts


def decide(c: collections.Counter):
    s, en, none = c["s"], c["en"], c[""]
    if s >= 2 and s >= 2 * (none + en):
        return "s"
    if en >= 3 and en >= 2 * (none + s):
        return "en"
    if none >= 2 and none >= 2 * (s + en):
        return ""
    return None


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--hunspell", required=True)
    ap.add_argument("--dictionary", required=True)
    ap.add_argument("-o", "--output")
    ap.add_argument("--report", action="store_true")
    args = ap.parse_args()
    words = read_words(args.hunspell)
    heads = {w for w in words if len(w) >= 4}
    table = {}
    suffix_errors = checked = 0
    # Over every compound counted: how many join otherwise than the suffix
    # rule, and than the rule with the table.
    compounds = compounds_suffix = compounds_table = 0
    for noun in sorted(read_nouns(args.dictionary)):
        if len(noun) < 3:
            continue
        counts = count_joints(noun, words, heads)
        joint = decide(counts)
        compounds += sum(counts.values())
        compounds_suffix += sum(n for j, n in counts.items() if j != suffix_rule(noun))
        chosen = suffix_rule(noun) if joint is None else joint
        compounds_table += sum(n for j, n in counts.items() if j != chosen)
        if joint is None:
            continue
        if sum(counts.values()) >= 3:
            checked += 1
            suffix_errors += suffix_rule(noun) != joint
        if joint != suffix_rule(noun):
            table[noun] = joint
    lines = [HEADER]
    lines += [f"{noun}\t{joint or '-'}\n" for noun, joint in sorted(table.items())]
    text = "".join(lines)
    if args.output:
        with open(args.output, "w", encoding="ascii") as f:
            f.write(text)
    else:
        sys.stdout.write(text)
    if args.report:
        share = 100.0 * suffix_errors / max(checked, 1)
        print(f"nouns with three compounds or more: {checked}; the suffix rule alone joins "
              f"{suffix_errors} of them otherwise than their compounds ({share:.1f}%); "
              f"table entries: {len(table)}", file=sys.stderr)
        print(f"compounds counted: {compounds}; joined otherwise than the suffix rule: {compounds_suffix} "
              f"({100.0 * compounds_suffix / max(compounds, 1):.1f}%), than the rule with the table: "
              f"{compounds_table} ({100.0 * compounds_table / max(compounds, 1):.1f}%)", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
