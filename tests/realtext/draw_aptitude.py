#!/usr/bin/env python3
"""Draws the English-Dutch sentence pairs of en_nl.tsv from the aptitude
manual (aptitude-doc-en, aptitude-doc-nl) with a fixed seed.

The English and Dutch pages have their paragraphs in the same order; a
paragraph pair whose sides split into the same number of sentences gives one
pair per sentence. Sentences of 4 to 45 words are kept, and COUNT of them
drawn with random.Random(SEED), in the manual's order.

    tests/realtext/draw_aptitude.py [COUNT] > table.tsv
"""
import html.parser
import os
import random
import re
import sys

MANUAL = "/usr/share/doc/aptitude/html"
SEED = 38


class Paragraphs(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.paragraphs, self.current = [], None

    def handle_starttag(self, tag, attrs):
        if tag == "p" and self.current is None:
            self.current = []

    def handle_endtag(self, tag):
        if tag == "p" and self.current is not None:
            self.paragraphs.append(" ".join("".join(self.current).split()))
            self.current = None

    def handle_data(self, data):
        if self.current is not None:
            self.current.append(data)


def paragraphs(path):
    parser = Paragraphs()
    with open(path, encoding="utf-8") as f:
        parser.feed(f.read())
    return parser.paragraphs


# A sentence ends at . ! or ? before a space and a capital, a digit or a
# quotation mark; abbreviations such as "e.g." do not end one.
END = re.compile(r"(?<!\be\.g)(?<!\bi\.e)(?<!\betc)(?<!\bvs)(?<!\bbijv)(?<!\bbv)(?<!\bd\.w\.z)(?<=[.!?])\s+(?=[A-Z0-9“\"'])")


def sentences(paragraph):
    return [s.strip() for s in END.split(paragraph) if s.strip()]


def sentence_pairs(english_paragraphs, dutch_paragraphs, split=sentences):
    """The (English, Dutch) sentences of paired paragraphs whose two sides
    split into as many sentences."""
    for e, d in zip(english_paragraphs, dutch_paragraphs):
        es, ds = split(e), split(d)
        if len(es) == len(ds):
            yield from zip(es, ds)


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 110
    pages = sorted(set(n for n in os.listdir(f"{MANUAL}/en") if n.endswith(".html"))
                   & set(n for n in os.listdir(f"{MANUAL}/nl") if n.endswith(".html")))
    pairs = []
    for page in pages:
        english, dutch = paragraphs(f"{MANUAL}/en/{page}"), paragraphs(f"{MANUAL}/nl/{page}")
        if len(english) != len(dutch):
            continue
        for se, sd in sentence_pairs(english, dutch):
            if 4 <= len(se.split()) <= 45 and "\t" not in se + sd:
                pairs.append((f"{page[:-5]}.{len(pairs)}", se, sd))
    chosen = sorted(random.Random(SEED).sample(range(len(pairs)), count))
    print("id\tsource\toutput\thuman\trating\tcause")
    for index in chosen:
        ident, english, dutch = pairs[index]
        print(f"{ident}\t{english}\t\t{dutch}\t\t")
    print(f"{len(pairs)} pairs, {count} drawn", file=sys.stderr)


if __name__ == "__main__":
    main()
