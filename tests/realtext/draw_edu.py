#!/usr/bin/env python3
"""Draws sentence pairs from the Debian Edu manual (debian-edu-doc-en,
debian-edu-doc-nl) for a rated table of either direction, with a fixed seed.

The manual is one HTML page per language. Both pages carry their anchors
(id="...") in the same order, though not always under the same names, and
the Dutch page can have a paragraph more or less between two of them, so
paragraphs are paired only inside a stretch between the same two anchors
(counted from the top) whose paragraph counts agree. A paragraph pair whose
sides split into the same number of sentences gives one pair per sentence;
sentences of 4 to 45 words are kept, leaving out those the translators left
in English. COUNT of them are drawn with random.Random(SEED), in the
manual's order. The Dutch to English table takes the Dutch side as its
source.

    tests/realtext/draw_edu.py en-nl|nl-en [COUNT] > table.tsv
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_aptitude import Paragraphs, sentence_pairs  # noqa: E402

MANUAL = "/usr/share/doc/debian-edu-doc-{}/debian-edu-bookworm-manual.html"
SEEDS = {"en-nl": 41, "nl-en": 43}


class Stretches(Paragraphs):
    """The paragraphs of a page with the number of anchors before each, and
    the name of the last of them."""

    def __init__(self):
        super().__init__()
        self.anchor, self.anchors = 0, []
        self.name, self.names = "", []

    def handle_starttag(self, tag, attrs):
        name = dict(attrs).get("id")
        if name and self.current is None:
            self.anchor += 1
            self.name = name
        super().handle_starttag(tag, attrs)

    def handle_endtag(self, tag):
        if tag == "p" and self.current is not None:
            self.anchors.append(self.anchor)
            self.names.append(self.name)
        super().handle_endtag(tag)


def stretches(language):
    """The page's non-empty paragraphs, grouped by the anchor before them."""
    parser = Stretches()
    with open(MANUAL.format(language), encoding="utf-8") as f:
        parser.feed(f.read())
    grouped = {}
    for anchor, text in zip(parser.anchors, parser.paragraphs):
        if text:
            grouped.setdefault(anchor, []).append(text)
    return grouped


def print_drawn(pairs, direction, count, seed):
    """Prints COUNT of the (id, English, Dutch) pairs, drawn with the seed, as
    an unrated table whose source is the side the direction names."""
    chosen = sorted(random.Random(seed).sample(range(len(pairs)), count))
    print("id\tsource\toutput\thuman\trating\tcause")
    for index in chosen:
        ident, english_text, dutch_text = pairs[index]
        source, human = (english_text, dutch_text) if direction == "en-nl" else (dutch_text, english_text)
        print(f"{ident}\t{source}\t\t{human}\t\t")
    print(f"{len(pairs)} pairs, {count} drawn", file=sys.stderr)


def direction_and_count(script, seeds):
    """The command line's direction (one of the seeds' keys) and COUNT."""
    direction = sys.argv[1] if len(sys.argv) > 1 else ""
    if direction not in seeds:
        sys.exit(f"usage: {script} en-nl|nl-en [COUNT]")
    return direction, int(sys.argv[2]) if len(sys.argv) > 2 else 60


def draw_page_pairs(script, seeds, pages, pairs_of_page, write_chrf_pages):
    """The command line of a script that pairs a manual's pages: --chrf-pages
    FOLDER writes the chrF pages; else the table of the direction is drawn,
    the Dutch to English one from the pairs the English to Dutch one did not
    draw (a manual's translated part is small: the two share no sentence)."""
    if len(sys.argv) == 3 and sys.argv[1] == "--chrf-pages":
        write_chrf_pages(sys.argv[2])
        return
    direction, count = direction_and_count(script, seeds)
    pairs, seen, left_out = [], set(), 0
    all_pages = pages()
    for page in all_pages:
        left_out += pairs_of_page(page, pairs, seen)
    print(f"{len(all_pages)} pages, {left_out} stretches left out for their structure", file=sys.stderr)
    if direction == "nl-en":
        drawn = set(random.Random(seeds["en-nl"]).sample(range(len(pairs)), count))
        pairs = [pair for index, pair in enumerate(pairs) if index not in drawn]
        print(f"{len(drawn)} pairs drawn for the English to Dutch table left out", file=sys.stderr)
    print_drawn(pairs, direction, count, seeds[direction])


def main():
    direction, count = direction_and_count("draw_edu.py", SEEDS)
    english, dutch = stretches("en"), stretches("nl")
    pairs = []
    for anchor, paragraphs in english.items():
        other = dutch.get(anchor, [])
        if len(other) != len(paragraphs):
            continue
        for se, sd in sentence_pairs(paragraphs, other):
            if se != sd and 4 <= len(se.split()) <= 45 and "\t" not in se + sd:
                pairs.append((f"edu{anchor}.{len(pairs)}", se, sd))
    print_drawn(pairs, direction, count, SEEDS[direction])


if __name__ == "__main__":
    main()
