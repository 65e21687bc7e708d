#!/usr/bin/env python3
"""Draws sentence pairs from the Debian FAQ (debian-faq, debian-faq-nl) for a
rated table of either direction, with a fixed seed.

The FAQ is one HTML page per chapter and language. The pages of a chapter
carry the same anchor names (id="..."), but the Dutch translation can be a
version behind, so paragraphs are paired only inside a stretch after the
same anchor name on both pages whose paragraph counts agree. A paragraph
pair whose sides split into the same number of sentences gives one pair per
sentence; sentences of 4 to 45 words are kept, leaving out pieces that end
without a full stop or the like (list items of names ending in a comma, text
cut off by a code block) and those the translators left in English (the same
text on both sides, or a Dutch side with more English than Dutch function
words). COUNT of them are drawn with random.Random(SEED), in
the FAQ's order. The Dutch to English table takes the
Dutch side as its source.

    tests/realtext/draw_faq.py en-nl|nl-en [COUNT] > table.tsv
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_aptitude import sentence_pairs, sentences  # noqa: E402
from draw_edu import Stretches, direction_and_count, print_drawn  # noqa: E402

FAQ = "/usr/share/doc/debian/FAQ"
SEEDS = {"en-nl": 45, "nl-en": 47}

# Function words that tell an English sentence from a Dutch one; the words
# both languages write alike ("in", "is") count for neither.
ENGLISH = {"the", "and", "of", "to", "you", "that", "which", "are", "with", "for", "this", "be", "it", "an",
           "can", "your", "not", "on", "by", "from", "or", "as", "have", "will"}
DUTCH = {"de", "het", "een", "en", "van", "te", "u", "dat", "die", "zijn", "met", "voor", "dit", "wordt",
         "niet", "op", "door", "uit", "kan", "kunt", "uw", "worden", "naar", "of", "als", "heeft", "zal"}


# The shared splitter cuts after an abbreviation's last dot ("i.e. Debian",
# "Mr. Potato"); such pieces are joined again.
ABBREVIATION = re.compile(r"(?:\b(?:i\.e|e\.g|bijv|bv|d\.w\.z|o\.a|Mr|Mrs|Dr|dhr)\.)$")
# A piece of a paragraph cut short by a code block ends without a full stop,
# question mark, exclamation mark or colon (a closing bracket or quotation
# mark may follow it).
ENDED = re.compile(r"[.!?:][)\"'”’]*$")


def faq_sentences(paragraph):
    joined = []
    for piece in sentences(paragraph):
        if joined and ABBREVIATION.search(joined[-1]):
            joined[-1] += " " + piece
        else:
            joined.append(piece)
    return joined


def kept_in_english(text):
    words = [w.strip(".,:;()“”\"'?!").lower() for w in text.split()]
    return sum(w in ENGLISH for w in words) > sum(w in DUTCH for w in words)


def kept_pair(english, dutch):
    """A translated sentence of 4 to 45 words that ends as sentences do."""
    return (english != dutch and not kept_in_english(dutch) and 4 <= len(english.split()) <= 45
            and ENDED.search(english) is not None and "\t" not in english + dutch)


def stretches(path):
    """The page's non-empty paragraphs, grouped by the name of the anchor
    before them."""
    parser = Stretches()
    with open(path, encoding="utf-8") as f:
        parser.feed(f.read())
    grouped = {}
    for name, text in zip(parser.names, parser.paragraphs):
        if text:
            grouped.setdefault(name, []).append(text)
    return grouped


def pairs_of_page(page, pairs):
    english = stretches(f"{FAQ}/{page}.en.html")
    dutch = stretches(f"{FAQ}/nl/{page}.nl.html")
    for name, paragraphs in english.items():
        other = dutch.get(name, [])
        if len(other) != len(paragraphs):
            continue
        for se, sd in sentence_pairs(paragraphs, other, faq_sentences):
            if kept_pair(se, sd):
                pairs.append((f"{page}.{name}.{len(pairs)}", se, sd))


def main():
    direction, count = direction_and_count("draw_faq.py", SEEDS)
    pages = sorted(n[:-len(".en.html")] for n in os.listdir(FAQ)
                   if n.endswith(".en.html") and os.path.exists(f"{FAQ}/nl/{n[:-len('.en.html')]}.nl.html"))
    pairs = []
    for page in pages:
        pairs_of_page(page, pairs)
    print_drawn(pairs, direction, count, SEEDS[direction])


if __name__ == "__main__":
    main()
