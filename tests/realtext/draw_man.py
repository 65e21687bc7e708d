#!/usr/bin/env python3
"""Draws sentence pairs from the Dutch translations of Debian's system
manual pages (those of dpkg, apt, adduser and man-db that Debian ships in
Dutch) and their English originals, for a rated table of either direction,
with a fixed seed.

Each page is laid out by groff on one very wide line per paragraph. The
Dutch pages are made from the English ones paragraph by paragraph, so a page
whose two layouts have as many paragraphs, each of as many lines, is paired
line by line; a page whose counts differ (a translation behind its original)
is left out. A line pair whose sides split into the same number of sentences
gives one pair per sentence; sentences of 4 to 45 words are kept, leaving
out headings, option lists, examples (lines without a full stop or the
like), lines the translators left in English, and a pair met before (the
pages repeat their common options' texts). COUNT of them are drawn
with random.Random(SEED), in the pages' order.

    tests/realtext/draw_man.py en-nl|nl-en [COUNT] > table.tsv
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_aptitude import sentence_pairs  # noqa: E402
from draw_edu import direction_and_count, print_drawn  # noqa: E402
from draw_faq import faq_sentences, kept_pair  # noqa: E402

MAN = "/usr/share/man"
SEEDS = {"en-nl": 51, "nl-en": 53}


def layout(path):
    """The page's paragraphs, each a list of its lines without indentation."""
    with open(path, "rb") as f:
        source = f.read()
    text = subprocess.run(["gzip", "-dc"], input=source, capture_output=True, check=True).stdout
    shown = subprocess.run(["groff", "-k", "-man", "-Tutf8", "-rLL=3000n", "-P-cbou"], input=text,
                           capture_output=True, check=True).stdout.decode("utf-8", "replace")
    paragraphs, current = [], []
    for line in shown.splitlines()[1:-1]:  # the running header and footer
        if line.strip():
            current.append(" ".join(line.split()))
        elif current:
            paragraphs.append(current)
            current = []
    if current:
        paragraphs.append(current)
    return paragraphs


def pairs_of_page(section, name, pairs, seen):
    english = layout(f"{MAN}/{section}/{name}")
    dutch = layout(f"{MAN}/nl/{section}/{name}")
    if [len(p) for p in english] != [len(p) for p in dutch]:
        return
    page = name[:-len(".gz")]
    for e_lines, d_lines in zip(english, dutch):
        for se, sd in sentence_pairs(e_lines, d_lines, faq_sentences):
            if kept_pair(se, sd) and not se.startswith("-") and (se, sd) not in seen:
                seen.add((se, sd))
                pairs.append((f"{page}.{len(pairs)}", se, sd))


def main():
    direction, count = direction_and_count("draw_man.py", SEEDS)
    pairs, seen = [], set()
    for section in ("man1", "man5", "man7", "man8"):
        if not os.path.isdir(f"{MAN}/nl/{section}"):
            continue
        for name in sorted(os.listdir(f"{MAN}/nl/{section}")):
            if name.endswith(".gz") and os.path.exists(f"{MAN}/{section}/{name}"):
                pairs_of_page(section, name, pairs, seen)
    print_drawn(pairs, direction, count, SEEDS[direction])


if __name__ == "__main__":
    main()
