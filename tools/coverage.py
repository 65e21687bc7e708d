#!/usr/bin/env python3
"""Measures how many word tokens of a text the general dictionaries know.

    coverage.py --source build/data/dictionaries/gen_EH.src --language en \\
                /usr/share/doc/aptitude/html/en
    coverage.py --source build/data/dictionaries/gen_HE.src --language nl \\
                /usr/share/doc/aptitude/html/nl

Reads the dictbuild source of a dictionary (its keys and the first words of
its expressions) and the text of HTML or plain files (a folder is read
file by file; program listings in <pre> are left out, they are no prose).
A token is known when the dictionary finds it the way the core's lookup
does, approximated here:
  en  the token itself, or its lemma: a regular ending taken off ("-s",
      "-es", "-ies", "-ed", "-ing", "-er", "-est", with a restored "e" or a
      single consonant where doubled) or an irregular verb form of the
      installation's table (data/tables/irregular_verbs.txt);
  nl  a key that begins the token followed by an inflection ending ("-e",
      "-en", "-s", "-t", "-te", "-de", "-er", "-st", ...), a participle
      "ge-" + key + ending, a separable particle before such a form, or a
      compound of two keys (with a linking "s", "e" or "en"); "is", "ben",
      "was", "heeft", "kunt" are read through "zijn", "hebt", "kan" as the
      analysis does.
Prints the share of known tokens and the most frequent unknown words.
Python 3 standard library only.
"""
from __future__ import annotations

import argparse
import collections
import html
import os
import re
import sys

TOKEN_RE = re.compile(r"[^\W\d_]+(?:'[^\W\d_]+)?")

DUTCH_ENDINGS = ("", "e", "en", "n", "s", "'s", "es", "t", "te", "ten", "de", "den", "d", "er", "ere", "ers",
                 "st", "ste", "ën", "tje", "tjes", "je", "jes", "end", "ende", "heid")


def read_keys(path: str) -> set:
    keys = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            s = line.strip()
            if s.startswith("key "):
                keys.add(s[4:].strip().strip('"').lower())
    return keys


def read_irregular(path: str) -> dict:
    """English irregular form -> base, from the installation's table."""
    forms = {}
    if not path or not os.path.exists(path):
        return forms
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#")[0].strip()
            if not line:
                continue
            if ":" in line:
                form, _, base = line.partition(":")
                forms[form.strip()] = base.strip()
                continue
            parts = line.lstrip("=").split()
            if len(parts) == 3:
                for p in parts[1:]:
                    for alt in p.split("/"):
                        if alt != "-":
                            forms.setdefault(alt, parts[0])
    return forms


def text_of(path: str) -> str:
    with open(path, encoding="utf-8", errors="replace") as f:
        data = f.read()
    if path.endswith((".html", ".htm")):
        data = re.sub(r"(?is)<(pre|script|style)\b.*?</\1>", " ", data)
        data = re.sub(r"(?s)<[^>]*>", " ", data)
        data = html.unescape(data)
    return data


def tokens_of(paths: list) -> list:
    out = []
    for p in paths:
        if os.path.isdir(p):
            for root, _, files in os.walk(p):
                for name in sorted(files):
                    if name.endswith((".html", ".htm", ".txt")):
                        out.extend(TOKEN_RE.findall(text_of(os.path.join(root, name))))
        else:
            out.extend(TOKEN_RE.findall(text_of(p)))
    return out


def english_known(word: str, keys: set, irregular: dict) -> bool:
    w = word.lower()
    if w in keys or irregular.get(w) in keys:
        return True
    if w.endswith("'s") and w[:-2] in keys:
        return True
    for ending, repl in (("ies", "y"), ("es", ""), ("s", ""), ("ed", ""), ("ed", "e"), ("ing", ""), ("ing", "e"),
                         ("ied", "y"), ("er", ""), ("er", "e"), ("est", ""), ("est", "e"), ("ly", ""), ("ily", "y")):
        if w.endswith(ending) and len(w) > len(ending) + 1:
            stem = w[:-len(ending)] + repl
            if stem in keys:
                return True
            # a doubled final consonant: "stopped", "running"
            if not repl and len(stem) > 2 and stem[-1] == stem[-2] and stem[:-1] in keys:
                return True
    return False


def dutch_form_known(w: str, keys: set) -> bool:
    for ending in DUTCH_ENDINGS:
        if ending and not w.endswith(ending):
            continue
        stem = w[:len(w) - len(ending)] if ending else w
        if len(stem) < 1:
            continue
        if stem in keys:
            return True
        # a doubled consonant before the ending: "katten", "zette"
        if ending and len(stem) > 2 and stem[-1] == stem[-2] and stem[:-1] in keys:
            return True
    return False


# The analysis reads these forms through one entry of their verb.
DUTCH_TOKEN_FORMS = {"ben": "zijn", "is": "zijn", "bent": "zijn", "was": "zijn", "waren": "zijn", "heeft": "hebt",
                     "kunt": "kan"}


def dutch_known(word: str, keys: set) -> bool:
    w = word.lower()
    w = DUTCH_TOKEN_FORMS.get(w, w)
    if w.startswith(("geï", "geë")):
        w = "ge" + {"ï": "i", "ë": "e"}[w[2]] + w[3:]
    if dutch_form_known(w, keys):
        return True
    if w.startswith("ge") and len(w) > 4 and dutch_form_known(w[2:], keys):
        return True
    # a separable particle or a compound's first element
    for i in range(2, len(w) - 1):
        head, rest = w[:i], w[i:]
        if head not in keys:
            continue
        for link in ("", "s", "e", "en"):
            if rest.startswith(link) and len(rest) > len(link) + 1:
                tail = rest[len(link):]
                if dutch_form_known(tail, keys) or (tail.startswith("ge") and dutch_form_known(tail[2:], keys)):
                    return True
    return False


def measure(tokens: list, known) -> tuple:
    unknown = collections.Counter()
    hits = 0
    cache = {}
    for t in tokens:
        k = t.lower()
        if k not in cache:
            cache[k] = known(t)
        if cache[k]:
            hits += 1
        else:
            unknown[k] += 1
    return hits, unknown


def main(argv=None) -> int:
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--source", required=True, help="the dictionary's dictbuild source")
    ap.add_argument("--language", required=True, choices=("en", "nl"))
    ap.add_argument("--irregular", help="the English irregular verb table (data/tables/irregular_verbs.txt)")
    ap.add_argument("--top", type=int, default=30)
    ap.add_argument("--target", type=float, help="exit with status 1 below this share (percent)")
    ap.add_argument("texts", nargs="+")
    args = ap.parse_args(argv)

    keys = read_keys(args.source)
    tokens = tokens_of(args.texts)
    if not tokens:
        print("no word tokens found", file=sys.stderr)
        return 2
    if args.language == "en":
        irregular = read_irregular(args.irregular)
        hits, unknown = measure(tokens, lambda t: english_known(t, keys, irregular))
    else:
        hits, unknown = measure(tokens, lambda t: dutch_known(t, keys))
    share = 100.0 * hits / len(tokens)
    print(f"{args.language}: {hits} of {len(tokens)} word tokens known ({share:.1f}%), "
          f"{len(keys)} keys, {len(unknown)} unknown word types")
    print(f"the {args.top} most frequent unknown words:")
    for word, n in unknown.most_common(args.top):
        print(f"  {n:6d}  {word}")
    if args.target is not None and share < args.target:
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
