#!/usr/bin/env python3
"""Draws sentence pairs from the Debian installation guide
(installation-guide-amd64: one HTML page per section in every language, the
Dutch page under nl/ with the English page's file name under en/) for a
rated table of either direction, with a fixed seed.

Both languages are made from the same sources, and the Dutch guide is
translated whole, but at places a version behind the English (a paragraph,
a note or a list item more or less). The paragraphs carry no names, but the
sections, figures, tables and list entries around them do (an empty
<a name="..."> before their title, or an id), the same in both languages
but for the names the stylesheets number themselves ("idm963", which count
the elements before them and are left out): the two pages are first matched
by those names, and between two matched names the paragraphs are paired by
position when the stretch's block structure (the sequence of block elements
with their classes: sections, notes and warnings, titles, paragraphs, lists
and their items and terms, tables and their cells, screens) is the same on
both sides; a stretch whose structure differs is left out. The navigation
bars above and below the page and the tables of contents are no part of it.
A paragraph's inline markup is flattened to its text, leaving out footnote
marks; text inside a block nested in a paragraph belongs to that block.
Titles, terms of a list, screens, examples and paragraphs that are a menu
path or have fewer than three words outside the markup of commands, file
names, literals, input, keys, labels and prompts are left out. A paragraph
pair whose sides split into the same number of sentences gives one pair per
sentence, unless one of its Dutch sentences is less than half or more than
twice as long as its English one (a free rendering with as many sentences
by chance). Sentences of 4 to 45 words that end as sentences do are kept,
leaving out those the translators left in English and pairs met before.
COUNT of them are drawn with random.Random(SEED), in the order of the
pages' sorted names. The Dutch to English table takes the Dutch side as
its source and draws from the pairs that the English to Dutch table (of
the same COUNT) did not draw, so the two tables share no sentence.

    tests/realtext/draw_install.py en-nl|nl-en [COUNT] > table.tsv

With --chrf-pages FOLDER it writes FOLDER/en and FOLDER/nl instead, for
tools/realtext.py --chrf --manual FOLDER: the text of each page (without
its navigation bars and table of contents) whose block structure is the
same in both languages from top to bottom and whose Dutch side has three
translated prose paragraphs at least and none left in English.

    tests/realtext/draw_install.py --chrf-pages /tmp/install
"""
import html.parser
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_edu import draw_page_pairs  # noqa: E402
from draw_faq import kept_in_english  # noqa: E402
from draw_gimp import BLOCKS  # noqa: E402
from draw_handbook import DocBookBlocks, add_page_pairs, pair_blocks, prose, write_page_files  # noqa: E402

GUIDE = "/usr/share/doc/installation-guide-amd64"
SEEDS = {"en-nl": 101, "nl-en": 103}
# Elements that have no end tag in the pages' HTML.
VOID = {"area", "base", "br", "col", "hr", "img", "input", "link", "meta", "param"}
# Inline markup (beside code, kbd, samp and tt) of program text and of what
# the user types, presses or reads on the screen.
CODE_CLASSES = {"filename", "userinput", "command", "classname", "literal", "replaceable", "keycap", "prompt",
                "computeroutput", "varname", "option", "envar", "email", "guimenu", "guisubmenu", "guimenuitem",
                "guibutton", "guilabel", "systemitem"}
# The navigation bars and the tables of contents (of the book, a chapter or
# its tables) differ between the languages and are no text of the page.
NAVIGATION_CLASSES = {"navheader", "navfooter", "toc", "list-of-tables"}
# Names the stylesheets number themselves by the elements before them.
NUMBERED_NAME = re.compile(r"(?:ftn\.)?idm\d+$")


class GuideBlocks(DocBookBlocks):
    """The guide's pages, paired by their names. Every element but the void
    ones is closed in the pages."""

    code_classes = CODE_CLASSES
    blocks = BLOCKS
    void = VOID
    navigation_classes = NAVIGATION_CLASSES

    def opens_paragraph(self, tag, _classes):
        return tag == "p"

    def anchor_names(self, tag, attributes, _classes):
        names = (attributes.get("id"), attributes.get("name") if tag == "a" else None)
        return [name for name in names if name and not NUMBERED_NAME.match(name)]

    def closes(self, tag):
        return tag not in VOID and any(open_tag == tag for open_tag, *_ in self.stack)


def blocks(path):
    return GuideBlocks.parse(path)


def page_path(language, page):
    return f"{GUIDE}/{language}/{page}"


def pages():
    """The file names of the pages both languages have, sorted."""
    return sorted(n for n in os.listdir(f"{GUIDE}/en")
                  if n.endswith(".html") and os.path.exists(page_path("nl", n)))


def paired_paragraphs(page):
    """The page's paragraphs paired between the names both languages share
    (pair_blocks)."""
    return pair_blocks(blocks(page_path("en", page)), blocks(page_path("nl", page)))


def pairs_of_page(page, pairs, seen):
    """Adds the page's sentence pairs; the number of stretches left out."""
    paragraphs, left_out = paired_paragraphs(page)
    add_page_pairs(page, paragraphs, pairs, seen)
    return left_out


class MainPart(html.parser.HTMLParser):
    """The markup of a page's body without its navigation bars and tables
    of contents."""

    def __init__(self, markup):
        super().__init__(convert_charrefs=False)
        self.source = markup
        self.line_starts = [0] + [m.end() for m in re.finditer("\n", markup)]
        self.kept, self.body_start, self.skipped = [], None, []
        self.depth, self.skip_depth = 0, None

    def position(self):
        line, column = self.getpos()
        return self.line_starts[line - 1] + column

    def handle_starttag(self, tag, attrs):
        if tag == "body":
            self.body_start = self.position() + len(self.get_starttag_text())
            return
        if tag in VOID or self.body_start is None:
            return
        self.depth += 1
        classes = set((dict(attrs).get("class") or "").split())
        if self.skip_depth is None and classes & NAVIGATION_CLASSES:
            self.skip_depth = self.depth
            self.skipped.append([self.position(), None])

    def handle_endtag(self, tag):
        if tag == "body" and self.body_start is not None:
            end, start = self.position(), self.body_start
            for skip_start, skip_end in self.skipped:
                self.kept.append(self.source[start:skip_start])
                start = skip_end
            self.kept.append(self.source[start:end])
            return
        if tag in VOID or self.body_start is None:
            return
        if self.skip_depth == self.depth:
            self.skipped[-1][1] = self.source.index(">", self.position()) + 1
            self.skip_depth = None
        self.depth -= 1


def main_part(path):
    with open(path, encoding="utf-8") as f:
        markup = f.read()
    parser = MainPart(markup)
    parser.feed(markup)
    parser.close()
    return "".join(parser.kept)


def chrf_pages():
    """The pages of the same structure throughout with three translated
    prose paragraphs at least and none left in English."""
    chosen = []
    for page in pages():
        english, dutch = blocks(page_path("en", page)), blocks(page_path("nl", page))
        if english.structure != dutch.structure:
            continue
        kept = [(e, d) for e, d in zip(english.found, dutch.found) if prose(*e[1:])]
        # A paragraph the same in both languages can be a list of names
        # ("ext2, ext3, ext4"); one left in English has English words.
        if len(kept) >= 3 and not any(kept_in_english(d[1]) for _, d in kept):
            chosen.append(page)
    return chosen


def write_chrf_pages(folder):
    write_page_files(folder, chrf_pages(), lambda language, page: (
        '<!DOCTYPE html>\n<html><head><meta charset="utf-8"></head><body>\n'
        f"{main_part(page_path(language, page))}\n</body></html>\n"))


def main():
    draw_page_pairs("draw_install.py", SEEDS, pages, pairs_of_page, write_chrf_pages)


if __name__ == "__main__":
    main()
