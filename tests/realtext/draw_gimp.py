#!/usr/bin/env python3
"""Draws sentence pairs from GIMP's help (gimp-help-en, gimp-help-nl) for a
rated table of either direction, with a fixed seed.

The help is one HTML page per topic and language, the Dutch page under the
English page's file name, both made from the same sources; a paragraph the
translators have not translated is the English text on the Dutch page. The
paragraphs carry no ids, so they are paired by their position on the page,
and only on pages whose block structure (the sequence of block elements with
their classes: headings, paragraphs, lists and their items, tables and their
cells, notes, figures) is the same on both sides; a page whose structure
differs is left out. A paragraph's inline markup is flattened to its text,
leaving out footnote marks. Figures' and tables' titles, code blocks and
paragraphs that are a menu path or have fewer than three words outside the
markup of menus, interface labels, keys and code are left out. A paragraph
pair whose sides split into the same number of sentences gives one pair per
sentence, unless one of its Dutch sentences is less than half or more than
twice as long as its English one (some Dutch paragraphs render an older or
longer English text freely, or split it otherwise, and have as many
sentences by chance). Sentences of 4 to 45 words that end as sentences do
are kept, leaving out those the translators left in English and pairs met
before (pages share their texts). COUNT of them are drawn with
random.Random(SEED), in the order of the pages' sorted names. The Dutch to
English table takes the Dutch side as its source.

    tests/realtext/draw_gimp.py en-nl|nl-en [COUNT] > table.tsv

With --chrf-pages FOLDER it makes FOLDER/en and FOLDER/nl instead, links to
the pages of the same structure on which the translators translated every
paragraph the drawing would keep (at least three of them), for
tools/realtext.py --chrf --manual FOLDER: most pages of the Dutch help keep
some paragraphs in English, and a page of English text is no reference.

    tests/realtext/draw_gimp.py --chrf-pages /tmp/gimphelp
"""
import html.parser
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_aptitude import sentence_pairs  # noqa: E402
from draw_edu import direction_and_count, print_drawn  # noqa: E402
from draw_faq import faq_sentences, kept_pair  # noqa: E402

HELP = "/usr/share/gimp/2.0/help"
SEEDS = {"en-nl": 71, "nl-en": 73}
BLOCKS = {"h1", "h2", "h3", "h4", "h5", "h6", "p", "pre", "ul", "ol", "li", "dl", "dt", "dd", "table", "tr",
          "td", "th", "div", "blockquote"}
# Inline markup of what the user clicks, types or reads on the screen, and of
# program text.
MENU = {"guimenu", "guisubmenu", "guimenuitem", "guilabel", "guibutton", "guiicon", "keycap", "shortcut",
        "keycombo", "mousebutton", "code", "command", "userinput", "function", "parameter", "literal",
        "varname", "constant", "filename", "option", "replaceable", "systemitem", "computeroutput"}
# Paragraphs that are a figure's, table's or example's title.
LEFT_OUT = {"title"}
# A menu path: names joined by arrows.
PATH = re.compile(r"\S\s*→\s*\S")


class HelpBlocks(html.parser.HTMLParser):
    """The page's block structure and its paragraphs: (class, text, the text
    outside menu, label, key and code markup)."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.structure, self.found = [], []
        self.current = None
        self.body = False
        # Open inline elements: (tag, class).
        self.inline = []

    def handle_starttag(self, tag, attrs):
        kind = dict(attrs).get("class") or ""
        if tag == "body":
            self.body = True
        elif self.body and tag in BLOCKS:
            self.structure.append(f"{tag}.{kind}")
            if tag == "p" and self.current is None:
                self.current = (kind, [], [])
        elif self.current is not None and tag not in ("br", "img", "hr"):
            self.inline.append((tag, kind))

    def handle_endtag(self, tag):
        if tag == "p" and self.current is not None:
            kind, text, plain = self.current
            self.found.append((kind, " ".join("".join(text).split()), " ".join("".join(plain).split())))
            self.current, self.inline = None, []
        elif self.inline and tag == self.inline[-1][0]:
            self.inline.pop()

    def handle_data(self, data):
        if self.current is None or any(tag == "sup" for tag, _ in self.inline):
            return
        self.current[1].append(data)
        if not any(kind in MENU for _, kind in self.inline):
            self.current[2].append(data)


def blocks(path):
    parser = HelpBlocks()
    with open(path, encoding="utf-8") as f:
        parser.feed(f.read())
    return parser


def prose(kind, text, plain):
    words = [w for w in plain.split() if any(c.isalpha() for c in w)]
    return bool(text) and not LEFT_OUT & set(kind.split()) and len(words) >= 3 and not PATH.search(plain)


def pages():
    """The file names of the pages both languages have, sorted."""
    return sorted(n for n in os.listdir(f"{HELP}/en") if n.endswith(".html") and os.path.exists(f"{HELP}/nl/{n}"))


def paired_paragraphs(page):
    """The page's (English, Dutch) paragraphs by position, or None when the
    two pages' structures differ."""
    english, dutch = blocks(f"{HELP}/en/{page}"), blocks(f"{HELP}/nl/{page}")
    if english.structure != dutch.structure or len(english.found) != len(dutch.found):
        return None
    return list(zip(english.found, dutch.found))


def pairs_of_page(page, pairs, seen):
    """Adds the page's sentence pairs; False when its two structures differ."""
    paragraphs = paired_paragraphs(page)
    if paragraphs is None:
        return False
    for index, (e, d) in enumerate(paragraphs):
        if not prose(*e) or e[1] == d[1]:
            continue
        add_sentence_pairs(f"{page[:-len('.html')]}.p{index}", e[1], d[1], pairs, seen)
    return True


def add_sentence_pairs(name, english, dutch, pairs, seen):
    """Adds the sentence pairs of one paragraph pair, named NAME.N, unless a
    Dutch sentence is less than half or more than twice as long as its
    English one (a free rendering of an older text)."""
    sentences = list(sentence_pairs([english], [dutch], faq_sentences))
    if not all(0.5 <= len(sd) / len(se) <= 2 for se, sd in sentences):
        return
    for se, sd in sentences:
        if kept_pair(se, sd) and (se, sd) not in seen:
            seen.add((se, sd))
            pairs.append((f"{name}.{len(pairs)}", se, sd))


def translated_pages():
    """The pages of the same structure whose every prose paragraph (three
    at least) was translated."""
    found = []
    for page in pages():
        kept = [(e, d) for e, d in paired_paragraphs(page) or [] if prose(*e)]
        if len(kept) >= 3 and all(e[1] != d[1] for e, d in kept):
            found.append(page)
    return found


def link_chrf_pages(folder):
    chosen = translated_pages()
    for language in ("en", "nl"):
        os.makedirs(f"{folder}/{language}", exist_ok=True)
        for page in chosen:
            link = f"{folder}/{language}/{page}"
            if os.path.lexists(link):
                os.unlink(link)
            os.symlink(f"{HELP}/{language}/{page}", link)
    print(f"{len(chosen)} pages linked under {folder}", file=sys.stderr)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--chrf-pages":
        link_chrf_pages(sys.argv[2])
        return
    direction, count = direction_and_count("draw_gimp.py", SEEDS)
    pairs, seen, skipped = [], set(), 0
    all_pages = pages()
    for page in all_pages:
        skipped += not pairs_of_page(page, pairs, seen)
    print(f"{len(all_pages)} pages, {skipped} left out for their structure", file=sys.stderr)
    print_drawn(pairs, direction, count, SEEDS[direction])


if __name__ == "__main__":
    main()
