#!/usr/bin/env python3
"""Translates every page of a real HTML manual and counts what came back damaged.

    tools/manual_pages.py [--engine-host build/dist/engine-host]
                          [--manual /usr/share/doc/aptitude/html]
                          [--direction en-nl|nl-en|both] [--keep FOLDER | --counted FOLDER]

Translates each .html page of the aptitude manual (aptitude-doc-en and
aptitude-doc-nl: MANUAL/en translated English to Dutch, MANUAL/nl Dutch to
English) with engine-host and the dictionaries it ships with, and counts per
language, against the page translated:
- inline tags out of order (a closing tag without its element open, or
  crossing another element);
- code elements changed (code, kbd, samp, tt, var, pre, translate="no" and
  the classes documentation generators give code, whole with nesting);
- link texts that are URLs or e-mail addresses, changed;
- pages xmllint does not read as well-formed XML;
- inline elements that come back empty (empty in the translation, less those
  empty in the page translated);
- numbers with a separator, outside <pre>: kept, swapped as the other
  language writes them (a decimal amount, thousands), or changed otherwise.
--keep writes the translations into FOLDER/en and FOLDER/nl; --counted counts
the translations such a folder holds without translating again. Prints the
counts and the first few of each fault; exits with status 1 when
a page could not be translated. Python 3 standard library and xmllint.
"""
from __future__ import annotations

import argparse
import collections
import os
import re
import subprocess
import sys
import tempfile

INLINE = {"a", "abbr", "acronym", "b", "bdo", "big", "blink", "cite", "del", "dfn", "em", "font", "i", "ins", "label",
          "nobr", "q", "s", "small", "span", "strike", "strong", "sub", "sup", "u", "code", "kbd", "samp", "tt", "var"}
CODE_CLASSES = {"command", "computeroutput", "filename", "literal", "notranslate", "option", "replaceable",
                "systemitem", "userinput"}
CODE_TAGS = {"code", "kbd", "samp", "tt", "var", "pre"}
TAG_RE = re.compile(r"<(/?)([A-Za-z][A-Za-z0-9]*)([^>]*?)(/?)>")
EMPTY_RE = re.compile(r"<(" + "|".join(sorted(INLINE)) + r")\b[^>]*></\1>")
NUMBER_RE = re.compile(r"(?<![\w.,])\d+(?:[.,]\d+)+(?![\w])")
URL_RE = re.compile(r"^(https?|ftp)://|^www\.|^[^ ]+@[^ ]+\.[a-z]+$")


def tags_out_of_order(page: str) -> int:
    faults = 0
    stack: list[str] = []
    for m in TAG_RE.finditer(page):
        closing, name, self_closed = m.group(1), m.group(2).lower(), m.group(4)
        if name not in INLINE or self_closed:
            continue
        if not closing:
            stack.append(name)
        elif name in stack:
            if stack[-1] != name:
                faults += 1  # crossing
            del stack[len(stack) - 1 - stack[::-1].index(name):]
        else:
            faults += 1
    return faults


def code_elements(page: str) -> collections.Counter:
    found = []
    for m in TAG_RE.finditer(page):
        closing, name, attributes = m.group(1), m.group(2).lower(), m.group(3)
        if closing or m.group(4):
            continue
        classes = re.search(r'class="([^"]*)"', attributes)
        classes = set(classes.group(1).split()) if classes else set()
        if name not in CODE_TAGS and not classes & CODE_CLASSES and 'translate="no"' not in attributes:
            continue
        depth = 0
        for n in re.finditer(r"<(/?)" + name + r"\b[^>]*?(/?)>", page[m.start():]):
            if n.group(2):
                continue
            depth += -1 if n.group(1) else 1
            if depth == 0:
                found.append(page[m.start():m.start() + n.end()])
                break
    return collections.Counter(found)


def url_link_texts(page: str) -> collections.Counter:
    return collections.Counter(t for t in re.findall(r"<a [^>]*>([^<]*)</a>", page) if URL_RE.match(t))


def numbers(page: str) -> list:
    page = re.sub(r"(?s)<pre\b.*?</pre>", " ", page)
    return NUMBER_RE.findall(re.sub(r"<[^>]*>", " ", page))


def swapped(number: str) -> str:
    return number.translate(str.maketrans(".,", ",."))


def measure(engine_host: str, language: str, direction: str, source: str, scratch: str, totals, examples,
            translate=True):
    os.makedirs(scratch, exist_ok=True)
    for name in sorted(os.listdir(source)):
        if not name.endswith(".html"):
            continue
        page_in = os.path.join(source, name)
        page_out = os.path.join(scratch, name)
        totals[language, "pages"] += 1
        result = subprocess.run([engine_host, "--direction", direction, page_in, "-o", page_out],
                                capture_output=True) if translate else None
        if result is not None and result.returncode != 0:
            totals[language, "pages not translated"] += 1
            examples[language, "pages not translated"].append(f"{name}: {result.stderr.decode(errors='replace')}")
            continue
        with open(page_in, encoding="utf-8") as f:
            a = f.read()
        with open(page_out, encoding="utf-8") as f:
            b = f.read()
        faults = tags_out_of_order(b)
        totals[language, "inline tags out of order"] += faults
        if faults:
            examples[language, "inline tags out of order"].append(name)
        codes_a, codes_b = code_elements(a), code_elements(b)
        totals[language, "code elements"] += sum(codes_a.values())
        totals[language, "code elements changed"] += sum((codes_a - codes_b).values())
        examples[language, "code elements changed"] += [f"{name}: {c}" for c in (codes_a - codes_b).elements()]
        links_a, links_b = url_link_texts(a), url_link_texts(b)
        totals[language, "URL link texts"] += sum(links_a.values())
        totals[language, "URL link texts changed"] += sum((links_a - links_b).values())
        xml = subprocess.run(["xmllint", "--noout", "--nonet", page_out], capture_output=True)
        if xml.returncode != 0:
            totals[language, "pages not well-formed XML"] += 1
            examples[language, "pages not well-formed XML"].append(name)
        empty = (collections.Counter(m.group(0) for m in EMPTY_RE.finditer(b)) -
                 collections.Counter(m.group(0) for m in EMPTY_RE.finditer(a)))
        totals[language, "inline elements come back empty"] += sum(empty.values())
        examples[language, "inline elements come back empty"] += [
            f"{name}: {b[max(0, m.start() - 60):m.end() + 20]}" for m in EMPTY_RE.finditer(b) if m.group(0) in empty]
        numbers_a, numbers_b = collections.Counter(numbers(a)), collections.Counter(numbers(b))
        totals[language, "numbers with a separator"] += sum(numbers_a.values())
        lost = numbers_a - numbers_b
        swaps = collections.Counter(swapped(n) for n in lost.elements()) & (numbers_b - numbers_a)
        totals[language, "numbers swapped"] += sum(swaps.values())
        totals[language, "numbers changed otherwise"] += sum(lost.values()) - sum(swaps.values())
        examples[language, "numbers swapped"] += [f"{name}: {swapped(n)} -> {n}" for n in swaps.elements()]
        for n in (lost - collections.Counter(swapped(s) for s in swaps.elements())).elements():
            examples[language, "numbers changed otherwise"].append(f"{name}: {n}")


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--engine-host", default="build/dist/engine-host")
    parser.add_argument("--manual", default="/usr/share/doc/aptitude/html")
    parser.add_argument("--direction", choices=("en-nl", "nl-en", "both"), default="both")
    parser.add_argument("--keep", help="write the translated pages into this folder")
    parser.add_argument("--counted", help="count the translated pages this folder holds (from --keep)")
    args = parser.parse_args()
    totals: collections.Counter = collections.Counter()
    examples: dict = collections.defaultdict(list)
    runs = [("en", "en-nl"), ("nl", "nl-en")]
    with tempfile.TemporaryDirectory() as scratch:
        root = args.counted or args.keep or scratch
        for language, direction in runs:
            if args.direction in (direction, "both"):
                measure(args.engine_host, language, direction, os.path.join(args.manual, language),
                        os.path.join(root, language), totals, examples, translate=not args.counted)
    for language, direction in runs:
        keys = [k for (lang, k) in totals if lang == language]
        if not keys:
            continue
        print(f"{language} pages, {direction}:")
        for key in keys:
            print(f"  {key}: {totals[language, key]}")
            for example in examples[language, key][:5]:
                print("    " + " ".join(example[:200].split()))
    return 1 if any(k == "pages not translated" for (_, k) in totals) else 0


if __name__ == "__main__":
    sys.exit(main())
