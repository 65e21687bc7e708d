"""The installation guide's pairing on small pages in both languages written
by the test: the navigation bars and tables of contents are no part of the
structure, the names the stylesheets number themselves do not pair, a
stretch between matched names pairs only when its blocks agree, footnote
marks, code markup and the void elements of HTML are handled, and titles,
screens, label-only and untranslated paragraphs give no sentence."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import draw_install  # noqa: E402


def page(previous, body, more=""):
    return ('<html><head><meta http-equiv="Content-Type" content="text/html; charset=UTF-8">'
            '<link rel="stylesheet" href="install.css"></head><body>'
            f'<div class="navheader"><table><tr><td><a href="a.html"><img src="prev.png" alt="{previous}"></a>'
            f'</td>{more}</tr></table><hr></div>{body}'
            f'<div class="navfooter"><hr><table><tr><td>{previous}</td></tr></table></div></body></html>')


def section(name, title, content):
    return (f'<div class="sect2"><div class="titlepage"><div><div><h3 class="title"><a name="{name}"></a>{title}'
            f'</h3></div></div></div>{content}</div>')


def note(label, text):
    return (f'<div class="note"><table border="0"><tr><td rowspan="2"><img alt="[{label}]" src="note.png"></td>'
            f'<th align="left">{label}</th></tr><tr><td><p>\n{text}\n</p></td></tr></table></div>')


SCREEN = ('<div class="informalexample"><pre class="screen"># <strong class="userinput"><code>apt update</code>'
          '</strong></pre></div>')
TOC = '<div class="toc"><p><b>{}</b></p><dl>{}</dl></div>'
ENTRY = '<dt><span class="sect1"><a href="b.html">{}</a></span></dt>'

ENGLISH_ONE = page("Prev", TOC.format("Table of Contents", ENTRY.format("1.1. Booting")) + section(
    "idm963", "1.1. Booting", '<p>\nThe installer boots from a <span class="emphasis"><em>USB stick</em></span>.'
    '<sup>[<a name="idm970" href="#ftn.idm970" class="footnote">1</a>]</sup> It then shows a menu.\n</p>'
    + SCREEN + note("Note", 'Press <span class="keycap"><strong>Enter</strong></span> to start the '
                            '<span class="command"><strong>installer</strong></span> now.')
    + '<p><code class="filename">/boot</code> <code class="filename">/boot/grub</code></p>'
    + '<p>Some older machines cannot boot from USB at all.</p>'))
DUTCH_TOC = TOC.format("Inhoudsopgave", ENTRY.format("1.1. Opstarten") + ENTRY.format("1.2. Verder"))
DUTCH_ONE = page("Terug", DUTCH_TOC + section(
    "idm970", "1.1. Opstarten", '<p>\nHet installatiesysteem start op van een <span class="emphasis"><em>USB-stick'
    '</em></span>.<sup>[<a name="idm982" href="#ftn.idm982" class="footnote">1</a>]</sup> Daarna toont het een menu.'
    '\n</p>' + SCREEN + note("Opmerking", 'Druk op <span class="keycap"><strong>Enter</strong></span> om het '
                                          '<span class="command"><strong>installer</strong></span> nu te starten.')
    + '<p><code class="filename">/boot</code> <code class="filename">/boot/grub</code></p>'
    + '<p>Sommige oudere machines kunnen helemaal niet van USB opstarten.</p>'), '<td>Hoofdstuk 1</td>')

ENGLISH_TWO = page("Prev", section("partitioning", "2.1. Partitioning",
                                   "<p>The newer English text has this paragraph more.</p>"
                                   "<p>It is followed by another one.</p>")
                   + section("mounting", "2.2. Mounting", '<div class="itemizedlist"><ul><li class="listitem"><p>'
                             "Each partition is mounted before the packages are installed.</p></li></ul></div>"
                             "<p>This paragraph was left in English by the translators.</p>"))
DUTCH_TWO = page("Terug", section("partitioning", "2.1. Indelen", "<p>Daarna volgt er nog een.</p>")
                 + section("mounting", "2.2. Aankoppelen", '<div class="itemizedlist"><ul><li class="listitem"><p>'
                           "Elke partitie wordt aangekoppeld voordat de pakketten geïnstalleerd worden.</p></li></ul>"
                           "</div><p>This paragraph was left in English by the translators.</p>"))


class Pairing(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        for language, one, two in (("en", ENGLISH_ONE, ENGLISH_TWO), ("nl", DUTCH_ONE, DUTCH_TWO)):
            os.makedirs(os.path.join(self.folder.name, language))
            for name, text in (("ch01s01.html", one), ("ch01s02.html", two)):
                with open(os.path.join(self.folder.name, language, name), "w", encoding="utf-8") as f:
                    f.write(text)
        self.guide, draw_install.GUIDE = draw_install.GUIDE, self.folder.name
        self.addCleanup(setattr, draw_install, "GUIDE", self.guide)

    def test_stretches_pair_where_their_blocks_agree(self):
        paired, left_out = draw_install.paired_paragraphs("ch01s02.html")
        texts = [(e[0], d[0]) for _, e, d in paired]
        # The section with the English paragraph more is left out, not
        # paired off by one; the next section pairs.
        self.assertEqual(left_out, 1)
        self.assertEqual(texts, [("Each partition is mounted before the packages are installed.",
                                  "Elke partitie wordt aangekoppeld voordat de pakketten geïnstalleerd worden."),
                                 ("This paragraph was left in English by the translators.",) * 2])

    def test_sentences_of_translated_prose(self):
        pairs = []
        # The names the stylesheets number are shifted by the elements before
        # them (the English footnote's name is the Dutch section's), and the
        # tables of contents and navigation bars differ in length: the page
        # pairs as one stretch.
        self.assertEqual(draw_install.pairs_of_page("ch01s01.html", pairs, set()), 0)
        draw_install.pairs_of_page("ch01s02.html", pairs, set())
        self.assertEqual([(e, d) for _, e, d in pairs], [
            ("The installer boots from a USB stick.", "Het installatiesysteem start op van een USB-stick."),
            ("It then shows a menu.", "Daarna toont het een menu."),
            ("Press Enter to start the installer now.", "Druk op Enter om het installer nu te starten."),
            ("Some older machines cannot boot from USB at all.",
             "Sommige oudere machines kunnen helemaal niet van USB opstarten."),
            ("Each partition is mounted before the packages are installed.",
             "Elke partitie wordt aangekoppeld voordat de pakketten geïnstalleerd worden."),
        ])

    def test_pages_for_the_chrf_are_whole_pages_of_the_same_structure(self):
        self.assertEqual(draw_install.chrf_pages(), ["ch01s01.html"])
        main = draw_install.main_part(draw_install.page_path("nl", "ch01s01.html"))
        self.assertIn("Daarna toont het een menu.", main)
        self.assertIn('<pre class="screen">', main)
        self.assertNotIn("Terug", main)
        self.assertNotIn("Inhoudsopgave", main)


if __name__ == "__main__":
    unittest.main()
