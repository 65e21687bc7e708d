"""The Learning manual's pairing on two small pages written by the test: the
navigation bars, menus and heading classes that the two languages place
differently are no part of the structure, a stretch between matched
anchors pairs only when its blocks agree, and glossary lists and pairs that
name other commands give no sentence."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import draw_lily  # noqa: E402

NAV = '<table class="nav_table"><tr><td><p>[ Up ]</p></td></tr></table>'
MENU = '<table class="menu"><tr><td><a href="x.html">1.1.1 Pitches</a></td></tr></table>'
TOC = '<div id="tocframe"><ul class="toc"><li>1. Learning the notes of the scale</li></ul></div>'


def page(body):
    return f'<html><body><div id="main">{body}<div id="footer"><p>Footer text of the page.</p></div></div>{TOC}'


def example(code):
    return f'<blockquote><pre class="verbatim">{code}</pre></blockquote>'


# The English page is the newer: it puts a subsection under its own menu and
# navigation bar and has a paragraph more before the second example.
ENGLISH = page(
    NAV + '<h3 class="subsection">1.1 Simple notation</h3>' + MENU
    + "<p>Music Glossary: <a>pitch</a>, <a>interval</a>, <a>scale</a>.</p>"
    + "<p>LilyPond adds some notation elements automatically. The clef is added by LilyPond.</p>"
    + example("% set the starting point\n\\relative { c' d }")
    + "<p>Tuplets are made with the <code>\\tuplet</code> keyword.</p>"
    + NAV + '<h4 class="unnumberedsubsubsec">Pitches</h4>'
    + "<p>This paragraph is only in the newer English text.</p>"
    + "<p>The first note is the middle C of the piano keyboard.</p>"
    + example("\\relative { \\clef bass c'' b }")
    + "<p>Relative mode can be confusing at first, but it is easy.</p>")
DUTCH = page(
    NAV + '<h3 class="subsection">1.1 Eenvoudige notatie</h3>'
    + "<p>Terminologie: <a>pitch</a>, <a>interval</a>, <a>scale</a>.</p>"
    + "<p>LilyPond voegt sommige notatie-elementen automatisch toe. De sleutel wordt door LilyPond toegevoegd.</p>"
    + example("% zet het beginpunt\n\\relative { c' d }")
    + "<p>Antimetrische figuren worden gemaakt met het <code>\\times</code> sleutelwoord.</p>"
    + '<h3 class="subheading">Toonhoogten</h3>'
    + "<p>De eerste noot is de centrale C van het pianoklavier.</p>"
    + example('\\relative { \\clef "bass" c\'\' b }')
    + "<p>Relatieve modus is in het begin verwarrend, maar het is eenvoudig.</p>")


class Pairing(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        for name, text in (("simple.html", ENGLISH), ("simple.nl.html", DUTCH)):
            with open(os.path.join(self.folder.name, name), "w", encoding="utf-8") as f:
                f.write(text)
        self.manual, draw_lily.MANUAL = draw_lily.MANUAL, self.folder.name
        self.addCleanup(setattr, draw_lily, "MANUAL", self.manual)

    def test_stretches_pair_where_their_blocks_agree(self):
        paired, left_out = draw_lily.paired_paragraphs("simple.html")
        texts = [(e[1], d[1]) for _, e, d in paired]
        # The stretch with the English paragraph more is left out; the one
        # after the second example, whose code differs only in its quotation
        # marks, pairs again.
        self.assertEqual(left_out, 1)
        self.assertIn(("Relative mode can be confusing at first, but it is easy.",
                       "Relatieve modus is in het begin verwarrend, maar het is eenvoudig."), texts)
        self.assertNotIn("The first note is the middle C of the piano keyboard.", [e for e, _ in texts])
        self.assertFalse(any("Up" in e or "Footer" in e or "Pitches" in e for e, _ in texts))

    def test_sentences_of_prose_whose_commands_agree(self):
        pairs = []
        draw_lily.pairs_of_page("simple.html", pairs, set())
        self.assertEqual([(e, d) for _, e, d in pairs], [
            ("LilyPond adds some notation elements automatically.",
             "LilyPond voegt sommige notatie-elementen automatisch toe."),
            ("The clef is added by LilyPond.", "De sleutel wordt door LilyPond toegevoegd."),
            ("Relative mode can be confusing at first, but it is easy.",
             "Relatieve modus is in het begin verwarrend, maar het is eenvoudig."),
        ])


if __name__ == "__main__":
    unittest.main()
