#!/usr/bin/env python3
"""Counts the words the core leaves untranslated in a real manual.

    tools/unknown_words.py [--engine-host build/dist/engine-host]
                           [--manual /usr/share/doc/aptitude/html]
                           [--direction en-nl|nl-en|both] [--top 100]
                           [--max-en-nl 3] [--max-nl-en 5] [--pages N]

Translates every page of the aptitude manual (aptitude-doc-en and
aptitude-doc-nl: MANUAL/en and MANUAL/nl hold the same pages in both
languages) with engine-host, or of another manual laid out the same way:
the language folders may carry a region (en-US, nl-NL: the Debian
Administrator's Handbook, LibreOffice help) and the pages may lie in
subfolders (each is read with its path below the language folder); --pages
takes every Nth page of a long manual so that it is read in minutes.
engine-host marks and lists the words no dictionary knows (--mark-unknown
--list-unknown). A word token of a page is a run of letters (with an inner apostrophe); tokens that the human translation keeps
unchanged (commands, program and package names, options: any token found
as it stands in the other language's manual) are left out of both counts.
Prints the share of unknown tokens per direction and the most frequent
unknown words; with --max-en-nl or --max-nl-en, exits with status 1 when a
share is above its limit.
Python 3 standard library only.
"""
from __future__ import annotations

import argparse
import collections
import html
import os
import re
import subprocess
import sys
import tempfile

TOKEN_RE = re.compile(r"[^\W\d_]+(?:'[^\W\d_]+)?")


def visible_text(path: str) -> str:
    with open(path, encoding="utf-8", errors="replace") as f:
        data = f.read()
    data = re.sub(r"(?is)<(script|style)\b.*?</\1>", " ", data)
    data = re.sub(r"(?s)<!--.*?-->", " ", data)
    data = re.sub(r"(?s)<[^>]*>", " ", data)
    return html.unescape(data)


def pages(folder: str) -> list:
    found = []
    for root, dirs, files in os.walk(folder):
        dirs.sort()
        found.extend(os.path.join(root, n) for n in files if n.endswith((".html", ".htm", ".xhtml")))
    return sorted(found)


def language_folder(manual: str, language: str) -> str:
    """The folder of one language's pages: "en" itself, else one with a
    region ("en-US", "nl_NL"); a manual with several regions of a language
    takes the first in name order."""
    plain = os.path.join(manual, language)
    if os.path.isdir(plain):
        return plain
    regional = sorted(n for n in os.listdir(manual) if os.path.isdir(os.path.join(manual, n))
                      and n.lower().startswith((language + "-", language + "_")))
    if not regional:
        raise RuntimeError(f"no folder for the language {language!r} in {manual}")
    return os.path.join(manual, regional[0])


def sample(all_pages: list, every: int) -> list:
    return all_pages[::every] if every > 1 else all_pages


def vocabulary(folder: str) -> set:
    words = set()
    for page in pages(folder):
        words.update(TOKEN_RE.findall(visible_text(page)))
    return words


def read_list(path: str) -> collections.Counter:
    counts = collections.Counter()
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            count, _, word = line.rstrip("\n").partition("\t")
            if word and count.isdigit():
                counts[word] += int(count)
    return counts


def measure(engine_host: str, direction: str, source: str, reference: str, scratch: str, every: int = 1):
    kept = vocabulary(reference)
    tokens = 0
    unknown = collections.Counter()
    for page in sample(pages(source), every):
        tokens += sum(1 for t in TOKEN_RE.findall(visible_text(page)) if t not in kept)
        listed = os.path.join(scratch, "unknown.txt")
        result = subprocess.run([engine_host, "--direction", direction, "--mark-unknown", "--list-unknown", listed,
                                 "-o", os.path.join(scratch, "page.html"), page], capture_output=True, text=True)
        if result.returncode != 0:
            raise RuntimeError(f"engine-host failed on {page}: {result.stderr.strip()}")
        for word, n in read_list(listed).items():
            # A token of the count: the letters of the marked word, as the
            # tokens above are cut.
            for piece in TOKEN_RE.findall(word):
                if piece not in kept:
                    unknown[piece] += n
    return tokens, unknown


def main(argv=None) -> int:
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("--engine-host", default=os.path.join(here, "..", "build", "dist", "engine-host"))
    ap.add_argument("--manual", default="/usr/share/doc/aptitude/html")
    ap.add_argument("--direction", choices=("en-nl", "nl-en", "both"), default="both")
    ap.add_argument("--top", type=int, default=100)
    ap.add_argument("--max-en-nl", type=float, help="exit with status 1 above this share of unknown tokens (percent)")
    ap.add_argument("--max-nl-en", type=float)
    ap.add_argument("--pages", type=int, default=1, metavar="N", help="read every Nth page only")
    args = ap.parse_args(argv)

    status = 0
    directions = ("en-nl", "nl-en") if args.direction == "both" else (args.direction,)
    with tempfile.TemporaryDirectory() as scratch:
        for direction in directions:
            source, reference = direction.split("-")
            tokens, unknown = measure(args.engine_host, direction, language_folder(args.manual, source),
                                      language_folder(args.manual, reference), scratch, args.pages)
            total = sum(unknown.values())
            share = 100.0 * total / tokens if tokens else 0.0
            print(f"{direction}: {total} of {tokens} word tokens unknown ({share:.2f}%), "
                  f"{len(unknown)} unknown words")
            print(f"the {args.top} most frequent unknown words:")
            for word, n in unknown.most_common(args.top):
                print(f"  {n:6d}  {word}")
            limit = args.max_en_nl if direction == "en-nl" else args.max_nl_en
            if limit is not None and share > limit:
                status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
