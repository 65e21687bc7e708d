#!/usr/bin/env python3
"""Draws sentence pairs from LibreOffice's help (libreoffice-help-en-us,
libreoffice-help-nl) for a rated table of either direction, with a fixed
seed.

The help is one XHTML page per topic and language, the Dutch page under the
same path as the English one, and the pages' paragraphs carry the same ids
on both sides (id="par_id3150769", a heading written as a paragraph
"hd_id..."), so each English paragraph is paired with the Dutch paragraph of
its id on the page of its path. A paragraph's inline markup is flattened to
its text; of a switch between systems inside a paragraph ("Command" on one,
"Ctrl" on the others) only the default text is kept. Paragraphs of code or
examples, paragraphs that are a menu path ("Choose Tools - Options.") or
have fewer than three words outside the markup of menus and keys, and
related-topic links are left out. A paragraph pair whose sides split into the same number of sentences
gives one pair per sentence; sentences of 4 to 45 words that end as
sentences do are kept, leaving out those the translators left in English and
pairs met before (pages share their texts). COUNT of them are drawn with
random.Random(SEED), in the order of the pages' sorted paths. The Dutch to
English table takes the Dutch side as its source.

    tests/realtext/draw_lohelp.py en-nl|nl-en [COUNT] > table.tsv
"""
import html.parser
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_aptitude import sentence_pairs  # noqa: E402
from draw_edu import direction_and_count, print_drawn  # noqa: E402
from draw_faq import faq_sentences, kept_pair  # noqa: E402

HELP = "/usr/share/libreoffice/help"
SEEDS = {"en-nl": 61, "nl-en": 63}
PARAGRAPH_ID = re.compile(r"(?:par|hd)_")
# Paragraph classes of program text rather than prose, and of the lists of
# links under "Related Topics".
LEFT_OUT = {"code", "codeintable", "smathcode", "example", "related"}
# Inline markup of what the user clicks, types or reads on the screen.
MENU = {"menuitem", "emph", "keycode", "literal", "input", "widget"}
# A menu path written without that markup ("Choose File - Print.", "Open
# context menu - choose Style - Contour."): an instruction's opening words,
# then names in capitals joined by dashes, then perhaps a parenthesis.
PATH_OPENING = re.compile(r"(?:Then |Alternatively )?(?:In [^,]+, )?(?:Open context menu - choose |Menu |"
                          r"(?:[Cc]hoose|[Ss]elect|[Gg]o to|[Oo]pen)(?: the (?:command|menu))? )")
PATH_WORDS = {"and", "or", "of", "to", "&", "tab", "button", "page"}


class HelpParagraphs(html.parser.HTMLParser):
    """The page's paragraphs that carry an id: (id, class, text, the text
    outside menu and key markup)."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.found = []
        self.current = None
        # Open spans: (class, whether their text is a switch's hidden case).
        self.spans = []

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        if tag == "p" and self.current is None and PARAGRAPH_ID.match(attributes.get("id") or ""):
            self.current = (attributes["id"], attributes.get("class") or "", [], [])
        elif tag == "span":
            in_switch = bool(self.spans) and self.spans[-1][0] == "switchinline"
            hidden = in_switch and not (attributes.get("id") or "").startswith("default")
            self.spans.append((attributes.get("class") or "", hidden))

    def handle_endtag(self, tag):
        if tag == "span" and self.spans:
            self.spans.pop()
        elif tag == "p" and self.current is not None:
            ident, kind, text, plain = self.current
            self.found.append((ident, kind, " ".join("".join(text).split()), " ".join("".join(plain).split())))
            self.current = None

    def handle_data(self, data):
        if self.current is None or any(hidden for _, hidden in self.spans):
            return
        self.current[2].append(data)
        if not any(kind in MENU for kind, _ in self.spans):
            self.current[3].append(data)


def menu_path(text):
    text = re.sub(r"\s*\([^()]*\)$", "", text.rstrip("."))
    opening = PATH_OPENING.match(text)
    names = re.split(r" [-–] ", text[opening.end():] if opening else text)
    return (opening is not None or len(names) > 1) and all(
        0 < len(name.split()) <= 5 and all(w[:1].isupper() or w[:1].isdigit() or w in PATH_WORDS for w in name.split())
        for name in names)


def paragraphs(path):
    """The page's prose paragraphs by id (the first of an id met twice)."""
    parser = HelpParagraphs()
    with open(path, encoding="utf-8") as f:
        parser.feed(f.read())
    found = {}
    for ident, kind, text, plain in parser.found:
        words = [w for w in plain.split() if any(c.isalpha() for c in w)]
        if text and not LEFT_OUT & set(kind.split()) and len(words) >= 3 and not menu_path(text):
            found.setdefault(ident, text)
    return found


def pages():
    """The paths under text/ of the pages both languages have, sorted."""
    english_root = f"{HELP}/en-US/text"
    found = []
    for folder, _, names in os.walk(english_root):
        for name in names:
            path = os.path.relpath(os.path.join(folder, name), english_root)
            if name.endswith(".html") and os.path.exists(f"{HELP}/nl/text/{path}"):
                found.append(path)
    return sorted(found)


def pairs_of_page(page, pairs, seen):
    english = paragraphs(f"{HELP}/en-US/text/{page}")
    dutch = paragraphs(f"{HELP}/nl/text/{page}")
    for ident, text in english.items():
        if ident not in dutch:
            continue
        for se, sd in sentence_pairs([text], [dutch[ident]], faq_sentences):
            if kept_pair(se, sd) and (se, sd) not in seen:
                seen.add((se, sd))
                pairs.append((f"{page[:-len('.html')]}.{ident}.{len(pairs)}", se, sd))


def main():
    direction, count = direction_and_count("draw_lohelp.py", SEEDS)
    pairs, seen = [], set()
    for page in pages():
        pairs_of_page(page, pairs, seen)
    print_drawn(pairs, direction, count, SEEDS[direction])


if __name__ == "__main__":
    main()
