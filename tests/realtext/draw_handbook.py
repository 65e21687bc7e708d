#!/usr/bin/env python3
"""Draws sentence pairs from the Debian Administrator's Handbook
(debian-handbook: one XHTML page per section in every language, the Dutch
page under html/nl-NL with the English page's file name under html/en-US)
for a rated table of either direction, with a fixed seed.

Both languages are made from the same sources, and a paragraph the
translators have not translated (about three in four) stands in English on
the Dutch page. The paragraphs carry no ids, but the sections, sidebars,
figures and examples around them do, the same in both languages: the two
pages are first matched by those ids, and between two matched ids the
paragraphs are paired by position when the stretch's block structure (the
sequence of block elements with their classes: sections, sidebars, titles,
paragraphs, lists and their items, tables and their cells, screens and
program listings) is the same on both sides; a stretch whose structure
differs is left out. The page's navigation bars and banner are no part of
it. A paragraph's inline markup is flattened to its text, leaving out
footnote marks and the URL blocks inside it; text inside a block nested in
a paragraph belongs to that block (a list item's paragraph is its own, a
screen or program listing is no paragraph). Titles (of sections, sidebars,
figures, examples), screens, program listings, tables of contents and
paragraphs that are a menu path or have fewer than three words outside the
markup of commands, file names, literals, packages, keys and labels are
left out. A paragraph pair whose sides split into the same number of
sentences gives one pair per sentence, unless one of its Dutch sentences is
less than half or more than twice as long as its English one (a free
rendering with as many sentences by chance). Sentences of 4 to 45 words
that end as sentences do are kept, leaving out those the translators left
in English and pairs met before. COUNT of them are drawn with
random.Random(SEED), in the order of the pages' sorted names. The Dutch to
English table takes the Dutch side as its source and draws from the pairs
that the English to Dutch table (of the same COUNT) did not draw, so the
two tables share no sentence.

    tests/realtext/draw_handbook.py en-nl|nl-en [COUNT] > table.tsv

With --chrf-pages FOLDER it writes FOLDER/en and FOLDER/nl instead, for
tools/realtext.py --chrf --manual FOLDER: each page with three translated
prose paragraphs at least, reduced to those paragraphs with their markup
(a paragraph holding a list gives the list's paragraphs instead). Only
three short pages of the Dutch handbook are translated whole, and English
text is no reference.

    tests/realtext/draw_handbook.py --chrf-pages /tmp/handbook
"""
import difflib
import html.parser
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_edu import draw_page_pairs  # noqa: E402
from draw_faq import kept_in_english  # noqa: E402
from draw_gimp import PATH, add_sentence_pairs  # noqa: E402

HANDBOOK = "/usr/share/doc/debian-handbook/html"
LANGUAGES = {"en": "en-US", "nl": "nl-NL"}
SEEDS = {"en-nl": 91, "nl-en": 93}
BLOCKS = {"h1", "h2", "h3", "h4", "h5", "h6", "p", "pre", "ul", "ol", "li", "dl", "dt", "dd", "table", "tr",
          "td", "th", "div", "blockquote"}
# Inline markup of program text and of what the user types, clicks or reads
# on the screen.
CODE_TAGS = {"code", "kbd", "samp", "tt"}
CODE_CLASSES = {"pkg", "userinput", "replaceable", "keycap", "guimenu", "guisubmenu", "guimenuitem", "guibutton",
                "guilabel", "command", "filename", "literal", "computeroutput", "varname", "option", "email"}
# The navigation bars, the banner over the page and the title line with the
# project's logos differ between the languages and are no text of the page.
NAVIGATION_CLASSES = {"docnav"}
NAVIGATION_IDS = {"banner", "title"}


class DocBookBlocks(html.parser.HTMLParser):
    """A DocBook page's block structure, its anchors for pairing (structure
    index from which they hold, name) and its paragraphs (structure index,
    text, the text outside code markup, the markup inside the paragraph),
    read with a stack of open elements. A page generator's parser gives
    handle_starttag, the code markup it uses (code_classes) and which end
    tags close an open element (closes)."""

    code_classes = CODE_CLASSES
    # The elements whose structure is compared, elements that are never
    # closed, and the classes and ids of navigation left out with all
    # they hold.
    blocks = set()
    void = set()
    navigation_classes = set()
    navigation_ids = set()

    def __init__(self, markup):
        super().__init__(convert_charrefs=True)
        self.structure, self.anchors, self.found = [], [], []
        # Open elements: (tag, classes, paragraph or None, left out).
        # A paragraph is [structure index, text, plain, where its markup starts].
        self.stack = []
        self.body = False
        self.source = markup
        self.line_starts = [0] + [m.end() for m in re.finditer("\n", markup)]

    @classmethod
    def parse(cls, path):
        with open(path, encoding="utf-8") as f:
            markup = f.read()
        parser = cls(markup)
        parser.feed(markup)
        parser.close()
        parser.found.sort()
        return parser

    def position(self):
        line, column = self.getpos()
        return self.line_starts[line - 1] + column

    def closes(self, _tag):
        return bool(self.stack)

    def opens_paragraph(self, _tag, _classes):
        """Whether a block element opens a paragraph of text."""
        return False

    def anchor_names(self, _tag, _attributes, _classes):
        """The names by which an element's place is paired across the
        languages."""
        return []

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        classes = set((attributes.get("class") or "").split())
        if tag == "body":
            self.body = True
            return
        if not self.body or tag in self.void:
            return
        left_out = bool(self.stack and self.stack[-1][3])
        if classes & self.navigation_classes or attributes.get("id") in self.navigation_ids:
            left_out = True
        paragraph = None
        if tag in self.blocks and not left_out:
            index = len(self.structure)
            self.structure.append(f"{tag}.{' '.join(sorted(classes))}")
            if self.opens_paragraph(tag, classes):
                paragraph = [index, [], [], self.position() + len(self.get_starttag_text())]
        if not left_out:
            for name in self.anchor_names(tag, attributes, classes):
                self.anchors.append((len(self.structure), name))
        self.stack.append((tag, classes, paragraph, left_out))

    def handle_endtag(self, tag):
        if not self.closes(tag):
            return
        # An element left open by a stray end tag is closed with it.
        while self.stack:
            open_tag, _, paragraph, _ = self.stack.pop()
            if paragraph is not None:
                index, text, plain, start = paragraph
                self.found.append((index, " ".join("".join(text).split()), " ".join("".join(plain).split()),
                                   self.source[start:self.position()]))
            if open_tag == tag:
                break

    def handle_data(self, data):
        code = False
        for tag, classes, paragraph, left_out in reversed(self.stack):
            if left_out or tag == "sup":
                return
            if paragraph is not None:
                paragraph[1].append(data)
                if not code:
                    paragraph[2].append(data)
                return
            if tag in BLOCKS:
                # A block nested in a paragraph keeps its text to itself: a
                # list's or table's paragraphs are found on their own, a
                # screen, a program listing or a URL under the text is none.
                return
            code = code or tag in CODE_TAGS or bool(classes & self.code_classes)


class HandbookBlocks(DocBookBlocks):
    """The handbook's pages, paired by their ids. The pages are XHTML, so
    every element is closed."""

    blocks = BLOCKS
    navigation_classes = NAVIGATION_CLASSES
    navigation_ids = NAVIGATION_IDS

    def opens_paragraph(self, tag, classes):
        return tag == "div" and "para" in classes

    def anchor_names(self, _tag, attributes, classes):
        return [attributes["id"]] if attributes.get("id") and "indexterm" not in classes else []


def blocks(path):
    return HandbookBlocks.parse(path)


def prose(text, plain, _markup=""):
    """A paragraph of prose: three words at least outside code and labels,
    no menu path."""
    words = [w for w in plain.split() if any(c.isalpha() for c in w)]
    return bool(text) and len(words) >= 3 and not PATH.search(plain)


def page_path(language, page):
    return f"{HANDBOOK}/{LANGUAGES[language]}/{page}"


def pages():
    """The file names of the pages both languages have, sorted."""
    return sorted(n for n in os.listdir(f"{HANDBOOK}/{LANGUAGES['en']}")
                  if n.endswith(".html") and os.path.exists(page_path("nl", n)))


def pair_blocks(english, dutch):
    """Two parsed pages' paragraphs as (index in the English page's
    structure, English (text, plain, markup), Dutch (text, plain, markup)),
    paired by position inside the stretches between the same anchors whose
    block structures agree, and the number of stretches left out. The
    parsers give .anchors (structure index, name), .structure and .found
    (structure index, text, plain, markup)."""
    matcher = difflib.SequenceMatcher(None, [name for _, name in english.anchors],
                                      [name for _, name in dutch.anchors], autojunk=False)
    bounds = [(0, 0)]
    for i, j, size in matcher.get_matching_blocks():
        bounds += [(english.anchors[i + k][0], dutch.anchors[j + k][0]) for k in range(size)]
    bounds.append((len(english.structure), len(dutch.structure)))
    paired, left_out = [], 0
    for (e_start, d_start), (e_end, d_end) in zip(bounds, bounds[1:]):
        e_blocks = [b for b in english.found if e_start <= b[0] < e_end]
        d_blocks = [b for b in dutch.found if d_start <= b[0] < d_end]
        if english.structure[e_start:e_end] != dutch.structure[d_start:d_end]:
            left_out += bool(e_blocks or d_blocks)
            continue
        paired += [(e[0], e[1:], d[1:]) for e, d in zip(e_blocks, d_blocks)]
    return paired, left_out


def paired_paragraphs(page):
    """The page's paragraphs paired between the ids both languages share
    (pair_blocks)."""
    return pair_blocks(blocks(page_path("en", page)), blocks(page_path("nl", page)))


def add_page_pairs(page, paragraphs, pairs, seen):
    """Adds the sentence pairs of a page's paired prose paragraphs."""
    for index, e, d in paragraphs:
        if prose(*e) and e[0] != d[0]:
            add_sentence_pairs(f"{page[:-len('.html')]}.p{index}", e[0], d[0], pairs, seen)


def pairs_of_page(page, pairs, seen):
    """Adds the page's sentence pairs; the number of stretches left out."""
    paragraphs, left_out = paired_paragraphs(page)
    add_page_pairs(page, paragraphs, pairs, seen)
    return left_out


def translated_paragraphs(page):
    """The markup of the page's translated prose paragraphs, English and
    Dutch, as (index, English markup, Dutch markup); a paragraph holding
    paragraphs of its own (a list's items) gives only those."""
    paragraphs, _ = paired_paragraphs(page)
    return [(index, e[2], d[2]) for index, e, d in paragraphs
            if prose(*e) and e[0] != d[0] and not kept_in_english(d[0]) and 'class="para"' not in e[2] + d[2]]


def write_page_files(folder, chosen, document):
    """Writes document(language, page) of each chosen page in both
    languages under folder/en and folder/nl."""
    for page in chosen:
        for language in ("en", "nl"):
            os.makedirs(f"{folder}/{language}", exist_ok=True)
            with open(f"{folder}/{language}/{page}", "w", encoding="utf-8") as f:
                f.write(document(language, page))
    print(f"{len(chosen)} pages written under {folder}: {' '.join(chosen)}", file=sys.stderr)


def write_chrf_pages(folder):
    """Writes the pages with three translated prose paragraphs at least,
    each as a page of those paragraphs alone."""
    paragraphs = {page: translated_paragraphs(page) for page in pages()}
    chosen = [page for page in paragraphs if len(paragraphs[page]) >= 3]

    def document(language, page):
        side = 1 if language == "en" else 2
        body = "\n".join(f'<div class="para">{p[side]}</div>' for p in paragraphs[page])
        return ('<!DOCTYPE html>\n<html xmlns="http://www.w3.org/1999/xhtml"><head><meta charset="utf-8"/>'
                f"</head><body>\n{body}\n</body></html>\n")

    write_page_files(folder, chosen, document)


def main():
    draw_page_pairs("draw_handbook.py", SEEDS, pages, pairs_of_page, write_chrf_pages)


if __name__ == "__main__":
    main()
