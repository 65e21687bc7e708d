"""The handbook's pairing on a small page in both languages written by the
test: the navigation bars and banner are no part of the structure, a
stretch between matched ids pairs only when its blocks agree, a paragraph's
URL blocks, footnote marks and code markup are handled, and titles,
screens, label-only and untranslated paragraphs give no sentence."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import draw_handbook  # noqa: E402


def page(navigation, body):
    return ('<?xml version="1.0" encoding="UTF-8" standalone="no"?>\n'
            '<html xmlns="http://www.w3.org/1999/xhtml"><head><meta charset="UTF-8" /></head><body>'
            '<div id="banner"><a href="x"><span class="text">Download the ebook</span></a></div>'
            f'<ul class="docnav top">{navigation}</ul><div class="section">{body}</div>'
            f'<ul class="docnav">{navigation}</ul></body></html>')


def section(name, title, content):
    return (f'<div class="section"><div class="titlepage"><h3 class="title"><a id="{name}"></a>{title}</h3></div>'
            f'{content}</div>')


def para(text):
    return f'<div class="para">\n\t\t{text}\n\t</div>'


SIDEBAR = ('<div class="sidebar"><div class="titlepage"><p class="title"><strong>{}</strong></p></div>{}</div>')
SCREEN = '<pre class="screen"><code class="prompt">$ </code><strong class="userinput">apt update</strong></pre>'

ENGLISH = page(
    '<li class="previous"><a href="a.html"><strong>Prev</strong></a></li>',
    section("sect.one", "1.1. Updates", para(
        'The <code class="command">apt update</code> command refreshes the package lists. '
        'It reads <code class="filename">/etc/apt/sources.list</code> first.<a class="footnote" href="#f">'
        '<sup class="footnote">[1]</sup></a> <div class="url">→ <a href="https://example.org">'
        'https://example.org</a></div>')
        + SCREEN
        + para('<code class="command">apt</code> <code class="option">-y</code> upgrade')
        + para('This paragraph was left in English by the translators.')
        + SIDEBAR.format("TIP Incremental updates", para("Only the differences are downloaded this way.")))
    + section("sect.two", "1.2. Lists", para("The newer English text has this paragraph more."))
    + section("sect.three", "1.3. Removal", '<div class="itemizedlist"><ul><li class="listitem">'
              + para("Removing a package keeps its configuration files.") + "</li></ul></div>"))
DUTCH = page(
    '<li class="previous"><a href="a.html"><strong>Terug</strong></a></li>'
    '<li class="home">Het Handboek</li>',
    section("sect.one", "1.1. Updates", para(
        'Het commando <code class="command">apt update</code> ververst de pakketlijsten. '
        'Het leest eerst <code class="filename">/etc/apt/sources.list</code>.<a class="footnote" href="#f">'
        '<sup class="footnote">[1]</sup></a> <div class="url">→ <a href="https://example.org">'
        'https://example.org</a></div>')
        + SCREEN
        + para('<code class="command">apt</code> <code class="option">-y</code> upgrade')
        + para('This paragraph was left in English by the translators.')
        + SIDEBAR.format("TIP Incrementele updates", para("Zo worden alleen de verschillen gedownload.")))
    + section("sect.two", "1.2. Lijsten", "")
    + section("sect.three", "1.3. Verwijderen", '<div class="itemizedlist"><ul><li class="listitem">'
              + para("Het verwijderen van een pakket behoudt zijn configuratiebestanden.") + "</li></ul></div>"))


class Pairing(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        for language, text in (("en-US", ENGLISH), ("nl-NL", DUTCH)):
            os.makedirs(os.path.join(self.folder.name, language))
            with open(os.path.join(self.folder.name, language, "sect.page.html"), "w", encoding="utf-8") as f:
                f.write(text)
        self.handbook, draw_handbook.HANDBOOK = draw_handbook.HANDBOOK, self.folder.name
        self.addCleanup(setattr, draw_handbook, "HANDBOOK", self.handbook)

    def test_stretches_pair_where_their_blocks_agree(self):
        paired, left_out = draw_handbook.paired_paragraphs("sect.page.html")
        texts = [(e[0], d[0]) for _, e, d in paired]
        # The section with the English paragraph more is left out; the
        # navigation bars, one an item longer in Dutch, and the banner are
        # no part of either page, so the sections around it pair.
        self.assertEqual(left_out, 1)
        self.assertNotIn("The newer English text has this paragraph more.", [e for e, _ in texts])
        self.assertIn(("Removing a package keeps its configuration files.",
                       "Het verwijderen van een pakket behoudt zijn configuratiebestanden."), texts)
        # Code markup is flattened; the footnote mark and the URL under the
        # text are left out, the screen after it is no paragraph.
        self.assertEqual(texts[0][0], "The apt update command refreshes the package lists. "
                                      "It reads /etc/apt/sources.list first.")
        self.assertFalse(any("Prev" in e or "ebook" in e or "Incremental" in e for e, _ in texts))

    def test_sentences_of_translated_prose(self):
        pairs = []
        draw_handbook.pairs_of_page("sect.page.html", pairs, set())
        self.assertEqual([(e, d) for _, e, d in pairs], [
            ("The apt update command refreshes the package lists.",
             "Het commando apt update ververst de pakketlijsten."),
            ("It reads /etc/apt/sources.list first.", "Het leest eerst /etc/apt/sources.list."),
            ("Only the differences are downloaded this way.", "Zo worden alleen de verschillen gedownload."),
            ("Removing a package keeps its configuration files.",
             "Het verwijderen van een pakket behoudt zijn configuratiebestanden."),
        ])

    def test_pages_for_the_chrf_keep_the_translated_paragraphs_markup(self):
        paragraphs = draw_handbook.translated_paragraphs("sect.page.html")
        self.assertEqual(len(paragraphs), 3)
        self.assertIn('<code class="command">apt update</code> ververst', paragraphs[0][2])
        self.assertNotIn("left in English", "".join(e + d for _, e, d in paragraphs))


if __name__ == "__main__":
    unittest.main()
