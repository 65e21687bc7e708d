#!/usr/bin/env python3
"""Draws sentence pairs from the Dutch message catalogues of Debian's
command-line tools (their --help texts and messages: coreutils, bash's help
on its builtins, grep, findutils, diffutils, gawk, make, dpkg, apt, adduser,
man-db, gettext) and their English originals, for a rated table of either
direction, with a fixed seed.

A catalogue pairs each English message with its Dutch translation. A message
is cut into paragraphs at its blank lines; an option list's lines (those
that start with a space) and lines of usage are left out, and a paragraph's
wrapped lines are joined. A paragraph pair whose sides split into the same
number of sentences gives one pair per sentence; sentences of 4 to 45 words
that end as sentences do are kept, leaving out those with a format directive
(%s, %d, ...) or not opening with a letter, those the translators left in English and pairs met before.
COUNT of them are drawn with random.Random(SEED), in the catalogues' order.

    tests/realtext/draw_msg.py en-nl|nl-en [COUNT] > table.tsv
"""
import gettext
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_aptitude import sentence_pairs  # noqa: E402
from draw_edu import direction_and_count, print_drawn  # noqa: E402
from draw_faq import faq_sentences, kept_pair  # noqa: E402

CATALOGUES = "/usr/share/locale/nl/LC_MESSAGES"
DOMAINS = ("coreutils", "bash", "grep", "findutils", "diffutils", "gawk", "make", "dpkg", "dpkg-dev", "apt",
           "libapt-pkg6.0", "adduser", "man-db", "gettext-tools", "gettext-runtime")
SEEDS = {"en-nl": 57, "nl-en": 59}
DIRECTIVE = re.compile(r"%[-#0 +'I]*[0-9*]*(?:\.[0-9*]+)?(?:hh|h|ll|l|L|q|j|z|t)?[a-zA-Z%]|%\d+\$")


def paragraphs(message):
    """The message's prose paragraphs, each joined onto one line."""
    found = []
    for block in re.split(r"\n\s*\n", message):
        lines = [line for line in block.split("\n") if line.strip()]
        if not lines or any(line[0].isspace() for line in lines):
            continue
        if lines[0].lower().startswith(("usage:", "gebruik:")):
            continue
        found.append(" ".join(" ".join(line.split()) for line in lines))
    return found


def pairs_of_domain(domain, pairs, seen):
    path = f"{CATALOGUES}/{domain}.mo"
    if not os.path.exists(path):
        return
    with open(path, "rb") as f:
        catalogue = gettext.GNUTranslations(f)._catalog  # the file's own message table
    for english, dutch in catalogue.items():
        if not isinstance(english, str) or not english or not isinstance(dutch, str):
            continue
        e_paragraphs, d_paragraphs = paragraphs(english), paragraphs(dutch)
        if len(e_paragraphs) != len(d_paragraphs):
            continue
        for se, sd in sentence_pairs(e_paragraphs, d_paragraphs, faq_sentences):
            if kept_pair(se, sd) and not DIRECTIVE.search(se + sd) and se[:1].isalpha() and (se, sd) not in seen:
                seen.add((se, sd))
                pairs.append((f"{domain}.{len(pairs)}", se, sd))


def main():
    direction, count = direction_and_count("draw_msg.py", SEEDS)
    pairs, seen = [], set()
    for domain in DOMAINS:
        pairs_of_domain(domain, pairs, seen)
    print_drawn(pairs, direction, count, SEEDS[direction])


if __name__ == "__main__":
    main()
