#!/usr/bin/env python3
"""Draws sentence pairs from LilyPond's Learning manual (lilypond-doc-html,
lilypond-doc-html-nl) for a rated table of either direction, with a fixed
seed.

The manual is one HTML page per section and language in one folder, the
Dutch page "name.nl.html" beside the English "name.html"; a page one
language lacks is left out. Both languages are made from the same sources,
but the Dutch text is at places a version behind the English: a paragraph or
an example more or less, some subsections on the English page under their
own menu and navigation bar where the Dutch page has a plain heading. Only a
page's main part is read (not the table of contents beside it, nor its
footer), without its navigation bars and menus. The paragraphs carry no ids
(the index anchors between them have Dutch names on the Dutch page), so the
two pages are first matched by their anchors, which both languages share: a
numbered heading by its number, an unnumbered one as any heading, a music
or code example by its code without its comments (which the Dutch manual
translates). Between two matched anchors the text blocks (paragraphs and
list items) are paired by position when the stretch's block structure (the
sequence of headings, paragraphs, lists and their items, tables and their
cells, quotations, divisions and preformatted blocks with their classes) is
the same on both sides; a stretch whose structure differs is left out. A
block's inline markup is flattened to its text. Examples (preformatted
blocks, and the images of the music they make, which have no text) are left
out, as are paragraphs of links into the music glossary ("Music Glossary:
pitch, interval, ..."), lists of references to other manuals, paragraphs
with fewer than three words outside the markup of code, variables, input
and keys, and paragraph pairs whose two sides name other commands of the
input language (a translation of an older text: \\tuplet for \\times). A
paragraph pair whose sides split into the same number of sentences gives
one pair per sentence, unless one of its Dutch sentences is less than half
or more than twice as long as its English one (a free rendering of an
older English text with as many sentences by chance). Sentences of 4 to 45
words that end as sentences do are kept, leaving out those the translators
left in English and pairs met before. COUNT of them are drawn with
random.Random(SEED), in the order of the pages' sorted names. The Dutch to
English table takes the Dutch side as its source and draws from the pairs
that the English to Dutch table (of the same COUNT) did not draw: the
translated part of the manual is small.

    tests/realtext/draw_lily.py en-nl|nl-en [COUNT] > table.tsv

With --chrf-pages FOLDER it writes FOLDER/en and FOLDER/nl instead: the main
part of each page (as above) whose Dutch side has three prose paragraphs at
least and none left in English, for tools/realtext.py --chrf --manual
FOLDER. Most pages of the Dutch manual are English text, which is no
reference, and the table of contents beside every page is the whole
manual's.

    tests/realtext/draw_lily.py --chrf-pages /tmp/lilyhelp
"""
import difflib
import html.parser
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_edu import draw_page_pairs  # noqa: E402
from draw_faq import kept_in_english  # noqa: E402
from draw_gimp import BLOCKS, add_sentence_pairs  # noqa: E402

MANUAL = "/usr/share/doc/lilypond/html/Documentation/learning"
SEEDS = {"en-nl": 81, "nl-en": 83}
# Navigation bars and section menus, which the two languages place
# differently: the English manual puts some subsections on their own pages
# of the same section, the Dutch one under a plain heading.
SKIPPED_TABLES = {"nav_table", "menu"}
HEADING = re.compile(r"h[1-6]")
SECTION_NUMBER = re.compile(r"(?:[A-Z]|\d+)(?:\.\d+)+\b|\d+\b")
# Blocks whose text is kept: paragraphs and list items.
TEXT_BLOCKS = {"p", "li", "dd"}
# Inline markup of program text: input, commands, properties, keys.
CODE = {"code", "var", "samp", "kbd", "tt"}
# A glossary list or a list of references opens with one of these labels.
LISTS = re.compile(r"(?:Music Glossary|Terminology|Terminologie|Glossary|Woordenlijst|See also|Zie ook|"
                   r"Learning Manual|Beginnershandleiding|Notation Reference|Notatie-handleiding|"
                   r"Notatiehandleiding|Snippets|Internals Reference)\s*:")
NAVIGATION = re.compile(r'<table class="nav_table">.*?</table>', re.S)
# A command of the input language; a paragraph pair whose sides name other
# commands follows two versions of the text (\tuplet for \times).
COMMAND = re.compile(r"\\[A-Za-z]+")


class ManualBlocks(html.parser.HTMLParser):
    """The page's block structure inside its main part, its anchors for
    pairing (structure index, key: a heading's number or "heading", an
    example's code without its comments) and its text blocks (structure
    index, tag, text, the text outside code markup)."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.structure, self.anchors, self.found = [], [], []
        # The open text blocks: (structure index, tag, text, plain); text
        # inside a nested block belongs to the innermost.
        self.open = []
        # The open heading or example: (structure index, tag, its text).
        self.anchor = None
        self.main = self.done = False
        # Open inline elements by tag.
        self.inline = []
        # Open tables: whether each is a navigation or menu table, or inside one.
        self.tables = []

    def skipping(self):
        return not self.main or self.done or (bool(self.tables) and self.tables[-1])

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        if tag == "div" and attributes.get("id") in ("main", "footer"):
            self.main, self.done = True, self.done or attributes["id"] == "footer"
            return
        if tag == "table" and self.main:
            self.tables.append(attributes.get("class") in SKIPPED_TABLES or self.skipping())
        if self.skipping():
            return
        if tag in BLOCKS:
            index = len(self.structure)
            self.structure.append("heading" if HEADING.fullmatch(tag) else f"{tag}.{attributes.get('class') or ''}")
            if (tag == "pre" or HEADING.fullmatch(tag)) and self.anchor is None:
                self.anchor = (index, tag, [])
            elif tag in TEXT_BLOCKS and self.anchor is None:
                self.open.append((index, tag, [], []))
        elif tag not in ("br", "img", "hr", "input", "a") and self.open:
            self.inline.append(tag)

    def handle_endtag(self, tag):
        if tag == "table" and self.main and self.tables:
            self.tables.pop()
            return
        if self.skipping():
            return
        if self.anchor is not None and tag == self.anchor[1]:
            index, _, text = self.anchor
            self.anchors.append((index, anchor_key(tag, "".join(text))))
            self.anchor = None
        elif self.open and tag == self.open[-1][1]:
            index, kind, text, plain = self.open.pop()
            self.found.append((index, kind, " ".join("".join(text).split()), " ".join("".join(plain).split())))
            self.inline = []
        elif self.inline and tag == self.inline[-1]:
            self.inline.pop()

    def handle_data(self, data):
        if self.skipping():
            return
        if self.anchor is not None:
            self.anchor[2].append(data)
        elif self.open:
            self.open[-1][2].append(data)
            if not any(tag in CODE for tag in self.inline):
                self.open[-1][3].append(data)


def anchor_key(tag, text):
    """A heading's section number ("2.2.1", "A.3"; an unnumbered heading is
    any heading), an example's code without its comments, which the Dutch
    manual translates, and quotation marks, which one side's version writes
    where the other's does not (\\clef "bass", \\clef bass)."""
    if tag != "pre":
        number = SECTION_NUMBER.match(text.strip())
        return f"heading {number.group(0)}" if number else "heading"
    return "example " + " ".join(re.sub(r"%[^\n]*", "", text).replace('"', "").split())


def blocks(path):
    parser = ManualBlocks()
    with open(path, encoding="utf-8") as f:
        parser.feed(f.read())
    return parser


def prose(kind, text, plain):
    """A paragraph or list item of prose: three words at least outside code,
    no glossary or reference list."""
    words = [w for w in plain.split() if any(c.isalpha() for c in w)]
    return bool(text) and len(words) >= 3 and not LISTS.match(text)


def pages():
    """The English file names of the pages both languages have, sorted."""
    return sorted(n for n in os.listdir(MANUAL) if n.endswith(".html") and not n.endswith(".nl.html")
                  and os.path.exists(f"{MANUAL}/{n[:-len('.html')]}.nl.html"))


def paired_paragraphs(page):
    """The page's text blocks as (index in the English page's structure,
    English (tag, text, plain), Dutch (tag, text, plain)), paired by position
    inside the stretches between the same anchors whose block structures
    agree, and the number of stretches left out."""
    english, dutch = blocks(f"{MANUAL}/{page}"), blocks(f"{MANUAL}/{page[:-len('.html')]}.nl.html")
    matcher = difflib.SequenceMatcher(None, [key for _, key in english.anchors], [key for _, key in dutch.anchors],
                                      autojunk=False)
    bounds = [(-1, -1)]
    for i, j, size in matcher.get_matching_blocks():
        bounds += [(english.anchors[i + k][0], dutch.anchors[j + k][0]) for k in range(size)]
    bounds.append((len(english.structure), len(dutch.structure)))
    paired, left_out = [], 0
    for (e_start, d_start), (e_end, d_end) in zip(bounds, bounds[1:]):
        e_blocks = [b for b in english.found if e_start < b[0] < e_end]
        d_blocks = [b for b in dutch.found if d_start < b[0] < d_end]
        if english.structure[e_start + 1:e_end] != dutch.structure[d_start + 1:d_end]:
            left_out += bool(e_blocks or d_blocks)
            continue
        paired += [(e[0], e[1:], d[1:]) for e, d in zip(e_blocks, d_blocks)]
    return paired, left_out


def pairs_of_page(page, pairs, seen):
    """Adds the page's sentence pairs; the number of stretches left out."""
    paragraphs, left_out = paired_paragraphs(page)
    for index, e, d in paragraphs:
        if not prose(*e) or e[1] == d[1] or set(COMMAND.findall(e[1])) != set(COMMAND.findall(d[1])):
            continue
        add_sentence_pairs(f"{page[:-len('.html')]}.p{index}", e[1], d[1], pairs, seen)
    return left_out


def translated_pages():
    """The pages whose Dutch side has three prose paragraphs at least and
    none left in English or as the English page has it."""
    found = []
    for page in pages():
        english = {b[2] for b in blocks(f"{MANUAL}/{page}").found}
        dutch = [b[2] for b in blocks(f"{MANUAL}/{page[:-len('.html')]}.nl.html").found if prose(*b[1:])]
        if len(dutch) >= 3 and not any(kept_in_english(text) or text in english for text in dutch):
            found.append(page)
    return found


def main_part(path):
    """The page's main part as a page of its own: without the table of
    contents beside it (the whole manual's, the same on every page), its
    footer and its navigation bars."""
    with open(path, encoding="utf-8") as f:
        markup = f.read()
    start, end = markup.index('<div id="main">'), markup.index('<div id="footer">')
    main = NAVIGATION.sub("", markup[start:end])
    return f'<!DOCTYPE html>\n<html><head><meta charset="utf-8"></head><body>\n{main}\n</body></html>\n'


def write_chrf_pages(folder):
    chosen = translated_pages()
    for language, suffix in (("en", ".html"), ("nl", ".nl.html")):
        os.makedirs(f"{folder}/{language}", exist_ok=True)
        for page in chosen:
            with open(f"{folder}/{language}/{page}", "w", encoding="utf-8") as f:
                f.write(main_part(f"{MANUAL}/{page[:-len('.html')]}{suffix}"))
    print(f"{len(chosen)} pages written under {folder}: {' '.join(chosen)}", file=sys.stderr)


def main():
    draw_page_pairs("draw_lily.py", SEEDS, pages, pairs_of_page, write_chrf_pages)


if __name__ == "__main__":
    main()
