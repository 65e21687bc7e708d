"""The dictionary generator on small word lists in the dictd format of the
FreeDict packages: reading, repairs, codes taken only from the lexicon,
curated keys left alone, and sources that dictbuild accepts."""
import collections
import gzip
import io
import os
import subprocess
import sys
import tempfile
import unittest
from contextlib import redirect_stdout

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "dictgen"))
import dictgen  # noqa: E402

B64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"


def b64(n):
    s = ""
    while True:
        s = B64[n % 64] + s
        n //= 64
        if n == 0:
            return s


def write_dictd(base, entries, compress=False):
    """entries: (headword, body) with body the lines after the head line."""
    data = b""
    index = ["00databaseshort\tA\tA"]
    for head, body in entries:
        text = (f"{head} /x/\n" + body).encode("utf-8")
        index.append(f"{head}\t{b64(len(data))}\t{b64(len(text))}")
        data += text
    if compress:
        with gzip.open(base + ".dict.dz", "wb") as f:
            f.write(data)
    else:
        with open(base + ".dict", "wb") as f:
            f.write(data)
    with open(base + ".index", "w", encoding="utf-8") as f:
        f.write("\n".join(index) + "\n")


CURATED_EH = """direction EH
key dog
  reading [n]
    translation hond [n | 1 | a - D]
key work
  reading [v]
    translation werk [v | - | - H - #119 | 01]
key her
  reading [n]
    translation haar [n | 3 | a]
key drink
  reading [v]
    translation drink [v | - | - H - #73 | 01 | #3#92]  # a stem change: lends nothing
key house
  reading [n]
    translation huis [n | 4 | - - -]
key nice
  reading [a]
    translation mooi [a | - | #5]
    expression weather  # an expression's translation lends nothing
      translation h2=* weer [n | 4 | - - -]
"""

CURATED_HE = """direction HE
key hond
  reading [n | 1 | a - D]
    translation dog [n | 1 | a]
"""

ENG_NLD = [
    ("hound", "hond\n"),
    ("dog", "1. kat\n"),  # a curated key: never generated
    ("hairs", "haar\n"),  # only the pronoun "haar" is curated: not lent out
    ("cottage", "1. huis, huisje\n"),  # huisje has no codes
    ("labour", "werken\n"),
    ("toil", "werken\n"),
    ("good", "1. mooi\n"),
    ("always", "altĳd, immer\n"),
    ("pretty", "mooi\n"),
    ("passive", "helpwerkw. voor lĳdende vorm\n"),
    ("afternoon", "middag\n"),
    ("booze", "drinken\n"),
    ("lake", "meer\n"),
    ("albert", "Albert\n"),
]
NLD_ENG = [
    ("werken", "1. work, labour\n2. function, operate\n3. toil, run\n"),
    ("hond", "dog, hound\n"),
    ("huis", "1. home\n2. building, house‐front\n"),
    ("mooi", "1. goodafternoon\n2. pretty, fine\n"),
    ("meer", "LakeAlbert\n"),
    ("voor", "feel...\n"),
    ("ŝaŭmo", "foam\n"),
]


class DictdReading(unittest.TestCase):
    def test_numbered_and_plain_senses_from_both_file_forms(self):
        with tempfile.TemporaryDirectory() as d:
            for compress in (False, True):
                base = os.path.join(d, "list" + str(compress))
                write_dictd(base, [("werken", "1. work, labour\n2. function\n"), ("hond", "dog; hound\n"),
                                   ("leeg", "")], compress)
                entries = dictgen.read_dictd(base)
                self.assertEqual([e.headword for e in entries], ["werken", "hond", "leeg"])
                self.assertEqual(entries[0].senses, [["work", "labour"], ["function"]])
                self.assertEqual(entries[1].senses, [["dog", "hound"]])
                self.assertEqual(entries[2].senses, [])

    def test_missing_list_is_an_error(self):
        with self.assertRaises(FileNotFoundError):
            dictgen.read_dictd("/nonexistent/freedict-xyz")


class Repairs(unittest.TestCase):
    def test_lost_blanks(self):
        vocabulary = {"good", "afternoon", "for", "the", "most", "part", "lake", "albert", "goodness", "a", "go"}
        cases = [
            ("goodafternoon", ["good", "afternoon"]),
            ("forthemostpart", ["for", "the", "most", "part"]),
            ("LakeAlbert", ["Lake", "Albert"]),
            ("goodness", None),  # a known word stays whole
            ("xylophone", None),  # no split into known words
            ("agog", None),  # too short to be a lost phrase
        ]
        for word, want in cases:
            self.assertEqual(dictgen.split_lost_blanks(word, vocabulary), want, word)
        # A word of the language that the lists' vocabulary lacks is no lost
        # phrase: "allow" is not "all ow", "attribute" not "at tribute".
        vocabulary |= {"all", "ow", "at", "tribute"}
        english = {"allow", "attribute"}.__contains__
        for word in ("allow", "attribute"):
            self.assertIsNotNone(dictgen.split_lost_blanks(word, vocabulary), word)
            self.assertIsNone(dictgen.split_lost_blanks(word, vocabulary, english), word)
        self.assertEqual(dictgen.split_lost_blanks("goodafternoon", vocabulary, english), ["good", "afternoon"])

    def test_characters(self):
        counts = dictgen.Counts()
        self.assertEqual(dictgen.repair_characters("altĳd", counts), "altijd")
        self.assertEqual(dictgen.repair_characters("IJsland", counts), "IJsland")
        self.assertEqual(dictgen.repair_characters("Ĳsland", counts), "IJsland")
        self.assertEqual(dictgen.repair_characters("good‐hearted", counts), "good-hearted")
        self.assertEqual(sum(counts.repaired.values()), 3)
        self.assertTrue(dictgen.fits_cp1252("café"))
        self.assertFalse(dictgen.fits_cp1252("ŝaŭmo"))

    def test_noun_given_again_with_its_article(self):
        # "het kanaal" beside "kanaal" is one translation; "de hare" (a
        # pronoun, no bare pair) and "de kat" of "the cat" stay.
        eng_nld = [dictgen.DictEntry("channel", [["het kanaal"], ["kanaal", "buis"]]),
                   dictgen.DictEntry("hers", [["de hare"]]),
                   dictgen.DictEntry("cat", [["kat"]])]
        nld_eng = [dictgen.DictEntry("de kat", [["the cat"]]), dictgen.DictEntry("het kanaal", [["Channel"]])]
        counts = dictgen.Counts()
        pairs = {(p.english, p.dutch): p for p in dictgen.collect_pairs(eng_nld, nld_eng, counts)}
        self.assertEqual(set(pairs), {("channel", "kanaal"), ("channel", "buis"), ("hers", "de hare"),
                                      ("cat", "kat"), ("the cat", "de kat")})
        self.assertEqual(pairs[("channel", "kanaal")].sense, 1)
        self.assertEqual(counts.left_out["Dutch noun given again with its article"], 2)

    def test_quoting(self):
        self.assertEqual(dictgen.quote("hond"), "hond")
        self.assertEqual(dictgen.quote("h2=x"), '"h2=x"')


class Generation(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        d = self.dir.name
        write_dictd(os.path.join(d, "eng-nld"), ENG_NLD, compress=True)
        write_dictd(os.path.join(d, "nld-eng"), NLD_ENG)
        for name, text in (("cur_EH.src", CURATED_EH), ("cur_HE.src", CURATED_HE)):
            with open(os.path.join(d, name), "w", encoding="utf-8") as f:
                f.write(text)
        self.out_eh = os.path.join(d, "gen_EH.src")
        self.out_he = os.path.join(d, "gen_HE.src")
        out = io.StringIO()
        with redirect_stdout(out):
            dictgen.main(["--eng-nld", os.path.join(d, "eng-nld"), "--nld-eng", os.path.join(d, "nld-eng"),
                          "--curated-eh", os.path.join(d, "cur_EH.src"), "--curated-he", os.path.join(d, "cur_HE.src"),
                          "--out-eh", self.out_eh, "--out-he", self.out_he])
        self.report = out.getvalue()
        with open(self.out_eh, encoding="utf-8") as f:
            self.eh = f.read()
        with open(self.out_he, encoding="utf-8") as f:
            self.he = f.read()

    def tearDown(self):
        self.dir.cleanup()

    def generated(self, text):
        return text.split("Generated by tools/dictgen", 1)[1]

    def record(self, text, key):
        lines = self.generated(text).split("\n")
        start = lines.index("key " + key)
        end = next((i for i in range(start + 1, len(lines)) if lines[i].startswith("key ")), len(lines))
        return [line.strip() for line in lines[start + 1:end] if line.strip()]

    def test_curated_sources_come_first_unchanged_and_keep_their_keys(self):
        self.assertTrue(self.eh.startswith(CURATED_EH.rstrip("\n") + "\n"))
        self.assertTrue(self.he.startswith(CURATED_HE.rstrip("\n") + "\n"))
        self.assertNotIn("key dog\n", self.generated(self.eh))
        self.assertNotIn("key hond\n", self.generated(self.he))
        self.assertIn("left out: EH: key held by the curated source", self.report)

    def test_codes_come_from_the_curated_words_only(self):
        self.assertEqual(self.record(self.eh, "hound"), ["reading [n]", "translation hond [n | 1 | a - D]"])
        self.assertEqual(self.record(self.eh, "labour"), ["reading [v]", "translation werk [v | - | - H - #119 | 01]"])
        # huisje has no codes: left out and counted, huis kept.
        self.assertEqual(self.record(self.eh, "cottage"), ["reading [n]", "translation huis [n | 4 | - - -]"])
        self.assertIn("left out: EH: Dutch word without codes in the lexicon", self.report)
        # A pronoun lends no codes: "hairs" gets no key at all.
        self.assertNotIn("key hairs", self.eh)
        # A verb with a stem change lends nothing ("drinken" is not "drink" + "en" for sure).
        self.assertNotIn("key booze", self.eh)
        # Glosses are no translations.
        self.assertNotIn("key passive", self.eh)

    def test_dutch_keys_by_stem_with_at_most_four_translations_both_directions_first(self):
        record = self.record(self.he, "werk")
        self.assertEqual(record[0], "reading [v | - | - H - #119 | 01]")
        translations = [r.split(" ")[1] for r in record[1:]]
        self.assertEqual(len(translations), 4)
        # labour and toil are in both lists; work (sense 1) then function.
        self.assertEqual(translations, ["labour", "toil", "work", "function"])
        self.assertIn("left out: HE: over four translations for the reading", self.report)
        # Pairs of the English-Dutch list count too, by their sense number.
        self.assertEqual(self.record(self.he, "huis"),
                         ["reading [n | 4 | - - -]", "translation cottage [n | 4]", "translation home [n | 4]",
                          "translation building [n | 4]", "translation house-front [n | 4]"])

    def test_repairs_are_reported(self):
        self.assertIn("repaired: English phrase with its blanks restored", self.report)
        self.assertIn("left out: HE: English phrase (word classes of its words not derived)", self.report)
        self.assertIn("left out: characters outside Windows-1252: 1", self.report)
        self.assertIn("(ĳ)", self.report)

    def test_dictbuild_accepts_the_sources(self):
        dictbuild = os.environ.get("DICTBUILD")
        if not dictbuild:
            self.skipTest("DICTBUILD not set")
        for direction, path in (("EH", self.out_eh), ("HE", self.out_he)):
            result = subprocess.run([dictbuild, "--direction", direction, path, os.path.join(self.dir.name, "out_")],
                                    capture_output=True, text=True)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
            self.assertNotIn("warning", result.stdout + result.stderr)


class Derivations(unittest.TestCase):
    """English words the lists lack, derived from a base adjective WordNet
    links them to, with Dutch words that must exist."""

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        d = self.dir.name
        files = {
            "data.adv": "00000001 02 r 01 quickly 0 001 \\ 00000010 a 0101 | fast\n"
                        "00000002 02 r 02 barely 0 hardly 0 000 | only just\n"
                        "00000003 02 r 01 hardly 0 001 \\ 00000011 a 0101 | with difficulty\n",
            "data.adj": "00000010 00 a 01 quick 0 000 | fast\n"
                        "00000011 00 a 01 hard 0 000 | not soft\n"
                        "00000012 00 a 01 clear 0 001 ! 00000013 a 0101 | plain\n"
                        "00000013 00 a 01 unclear 0 001 ! 00000012 a 0101 | not plain\n"
                        "00000014 00 a 01 kind 0 000 | friendly\n",
            "data.noun": "00000020 07 n 01 kindness 0 001 + 00000014 a 0101 | being kind\n"
                         "00000021 06 n 02 automobile 0 motorcar 0 000 | a car\n"
                         "00000022 06 n 02 auto 0 machine 0 000 | a car\n"
                         "00000023 06 n 01 machine 0 000 | a device\n"
                         "00000024 15 n 02 Algerie 0 Algeria 0 000 | a country\n",
        }
        for name, text in files.items():
            with open(os.path.join(d, name), "w", encoding="latin-1") as f:
                f.write(text)
        self.wordnet = dictgen.morphology.WordNet()
        for w in ("quick", "hard", "clear", "unclear", "kind"):
            self.wordnet.classes[w].add("a")
        self.wordnet.classes["kind"].add("n")

    def tearDown(self):
        self.dir.cleanup()

    def test_only_words_every_sense_of_which_is_linked_and_spelt_from_the_base(self):
        links = dictgen.morphology.read_wordnet_derivations(self.dir.name)
        self.assertEqual(links["d"], {"quickly": {"quick"}})  # "hardly" has a sense of its own
        self.assertEqual(links["n"], {"kindness": {"kind"}})
        # Synonyms of one sense only ("machine" has two, so "auto" has none),
        # and no names.
        self.assertEqual(links["syn"], {"automobile": {"motorcar"}, "motorcar": {"automobile"}})
        self.assertEqual(dictgen.english_derivations(links, self.wordnet),
                         [("quickly", "quick", "d"), ("unclear", "clear", "un"), ("kindness", "kind", "n"),
                          ("automobile", "motorcar", "syn"), ("motorcar", "automobile", "syn")])

    def test_pairs_from_the_base_adjective_with_existing_dutch_words(self):
        P = dictgen.Pair
        pairs = [P("quick", "snel", 1, 0, {"en-nl"}), P("clear", "duidelijk", 1, 1, {"en-nl"}),
                 P("clear", "helder", 2, 2, {"nl-en"}), P("kind", "vriendelijk", 1, 3, {"en-nl"}),
                 P("kind", "soort", 1, 4, {"en-nl"}), P("hard", "hard", 1, 5, {"en-nl"})]
        derivations = [("quickly", "quick", "d"), ("unclear", "clear", "un"), ("kindness", "kind", "n"),
                       ("hardly", "hard", "d")]
        asked = []

        def dutch_words(words):
            asked.extend(words)
            return {"onduidelijk", "vriendelijkheid"}

        out = dictgen.derive_pairs(pairs, derivations, dutch_words, dictgen.Counts(), curated_keys={"hard"})
        added = [(p.english, p.dutch, sorted(p.directions)) for p in out[len(pairs):]]
        # "onhelder" and "soortheid" are no words; the adverb's pair is the
        # English key's alone; a curated base ("hard") gives nothing.
        self.assertEqual(added, [("quickly", "snel", ["derived-eh"]), ("unclear", "onduidelijk", ["derived"]),
                                 ("kindness", "vriendelijkheid", ["derived"])])
        self.assertNotIn("snel", asked)
        # A curated base gives its own adjective, not the lists' senses of it.
        out = dictgen.derive_pairs(pairs, derivations[1:2], lambda words: {"onduidelijk", "onhelder"},
                                   dictgen.Counts(), curated_keys={"clear": "duidelijk"})
        self.assertEqual([(p.english, p.dutch) for p in out[len(pairs):]], [("unclear", "onduidelijk")])
        self.assertGreater(dictgen.rank(out[-1]), dictgen.rank(pairs[2]))

    def test_affix_derivations_from_the_base_of_the_expected_class(self):
        wn = dictgen.morphology.WordNet()
        for word, cls in (("reinstall", "v"), ("install", "v"), ("configurable", "a"), ("configure", "v"),
                          ("controllable", "a"), ("control", "v"), ("useless", "a"), ("use", "n"),
                          ("hopeless", "a"), ("hope", "n"),
                          ("validation", "n"), ("validate", "v"), ("stability", "n"), ("stable", "a"),
                          ("station", "n"), ("reply", "v"), ("ply", "v"), ("Reading", "n")):
            wn.classes[word].add(cls)
        # "station" has no verb "state"/"stat" in this WordNet; the bases of
        # "reply" and "useless" are too short; names are left alone.
        self.assertEqual(dictgen.affix_derivations(wn),
                         [("reinstall", "install", "re"), ("configurable", "configure", "able"),
                          ("controllable", "control", "able"), ("hopeless", "hope", "less"),
                          ("validation", "validate", "ation"), ("stability", "stable", "ity")])

    def test_dutch_words_of_the_affixes(self):
        cases = [
            ("re", "installeren", ["herinstalleren"]),
            ("re", "herhalen", []),  # "her-" twice
            ("able", "configureren", ["configureerbaar"]),
            ("able", "lezen", ["lesbaar", "leesbaar"]),
            ("able", "kennen", ["kennbaar", "kenbaar"]),
            ("able", "zijn", []),
            ("less", "nut", ["nutloos", "nuteloos", "nutteloos"]),
            ("less", "hoop", ["hooploos", "hoopeloos", "hopeloos"]),
            ("ation", "valideren", ["validatie"]),
            ("ation", "variëren", []),
            ("ation", "studeren", ["studatie"]),  # no word: Hunspell and the analyser refuse it
            ("ity", "stabiel", ["stabiliteit"]),
            ("ity", "actief", ["activiteit"]),
            ("ity", "normaal", ["normaliteit"]),
            ("ity", "bekwaam", []),  # "ability": no Latin stem in the Dutch adjective
        ]
        for kind, dutch, expected in cases:
            with self.subTest(kind=kind, dutch=dutch):
                self.assertEqual(dictgen.affix_dutch(dutch, kind), expected)

    def test_affix_pairs_take_the_bases_first_translation_and_only_known_words(self):
        P = dictgen.Pair
        pairs = [P("use", "gebruik", 1, 0, {"en-nl"}), P("use", "nut", 2, 1, {"en-nl"}),
                 P("install", "installeren", 1, 2, {"en-nl"}), P("sign", "tekenen", 1, 3, {"en-nl"}),
                 P("stable", "stabiel", 1, 4, {"en-nl"})]
        derivations = [("useless", "use", "less"), ("reinstall", "install", "re"),
                       ("stability", "stable", "ity"), ("configurable", "configure", "able")]
        out = dictgen.derive_pairs(pairs, derivations, lambda words: {"herinstalleren", "stabiliteit", "nutteloos",
                                                                      "configureerbaar"},
                                   dictgen.Counts(), curated_keys={"configure": None},
                                   curated_first={("configure", "v"): "configureren"})
        added = [(p.english, p.dutch, sorted(p.directions)) for p in out[len(pairs):]]
        # "useless" is no "gebruikloos": the first translation's word does not
        # exist, and a later sense ("nut") is not tried; a curated base gives
        # its own first verb.
        self.assertEqual(added, [("reinstall", "herinstalleren", ["derived-affix"]),
                                 ("stability", "stabiliteit", ["derived-affix"]),
                                 ("configurable", "configureerbaar", ["derived-affix"])])
        self.assertEqual(dictgen.tier(out[-1]), 2)

    def test_a_key_the_lists_translate_keeps_their_translations_alone(self):
        P = dictgen.Pair
        lexicon = dictgen.Lexicon()
        for word in ("vaag", "onduidelijk", "onklaar"):
            lexicon.add(word, dictgen.Coded(word, "a | - | #5"))
        pairs = [P("unclear", "onduidelijk", 1, 0, {"derived"}), P("unclear", "vaag", 2, 1, {"en-nl"}),
                 P("unfinished", "onklaar", 1, 2, {"derived"})]
        text = dictgen.generate_eh(pairs, lexicon, dictgen.Curated(), dictgen.Counts(), collections.Counter())
        self.assertIn('key unclear\n  reading [a]\n    translation vaag [a | - | #5]\nkey', text)
        self.assertIn("translation onklaar", text)


def write_catalogue(path, messages):
    """A compiled gettext catalogue (.mo, little-endian) of (msgid, msgstr)."""
    import struct
    messages = sorted(messages)
    ids = b"".join(i.encode() + b"\0" for i, _ in messages)
    strs = b"".join(t.encode() + b"\0" for _, t in messages)
    n = len(messages)
    start = 28 + 16 * n
    table, offset = b"", start
    for i, _ in messages:
        table += struct.pack("<II", len(i.encode()), offset)
        offset += len(i.encode()) + 1
    table2 = b""
    for _, t in messages:
        table2 += struct.pack("<II", len(t.encode()), offset)
        offset += len(t.encode()) + 1
    with open(path, "wb") as f:
        f.write(struct.pack("<IIIIIII", 0x950412DE, 0, n, 28, 28 + 8 * n, 0, 0) + table + table2 + ids + strs)


class Messages(unittest.TestCase):
    """English keys from the one-word messages of software catalogues and
    their Dutch translations, ranked after the word lists' pairs."""

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.wordnet = dictgen.morphology.WordNet()
        for w, classes in (("bookmark", "nv"), ("clipboard", "n"), ("turkish", "an"), ("file", "nv"),
                           ("log", "nv"), ("advanced", "a"), ("unclear", "a")):
            self.wordnet.classes[w].update(classes)

    def tearDown(self):
        self.dir.cleanup()

    def test_catalogue_words(self):
        path = os.path.join(self.dir.name, "ui.mo")
        write_catalogue(path, [("", "Content-Type: text/plain; charset=UTF-8\n"), ("_Bookmark", "_Bladwijzer"),
                               ("Clip\u00adboard", "x"), ("menu\x04Files...", "Bestanden..."),
                               ("Untranslated", ""), ("file\0files", "bestand\0bestanden")])
        self.assertEqual(sorted(dictgen.read_catalogue(path)),
                         [("Clip\u00adboard", "x"), ("Files...", "Bestanden..."), ("_Bookmark", "_Bladwijzer")])
        cases = [("_Bookmark", "bookmark"), ("~Save As...", None), ("Log ~In", "log in"), ("Files\u2026", "files"),
                 ("Name:", "name"), ("ABS", None), ("GtkWidget", None), ("Log file", None), ("3D", None),
                 ("Zoom &Out", "zoom out")]
        self.assertEqual([(t, dictgen.message_word(t)) for t, _ in cases], cases)

    def test_pairs_rank_by_messages_and_leave_names_and_short_words(self):
        paths = []
        for n, messages in enumerate(([("Bookmark", "Bladwijzer"), ("Turkish", "Turks"), ("Log", "Log")],
                                      [("Bookmark", "Favoriet"), ("_Bookmark", "Bladwijzer"), ("Log In", "Aanmelden"),
                                       ("Advanced", "Extra"), ("Clipboard", "Klembord")])):
            paths.append(os.path.join(self.dir.name, f"{n}.mo"))
            write_catalogue(paths[-1], messages)
        pairs = dictgen.message_pairs(paths, self.wordnet, {"turkish"}, 100)
        self.assertEqual([(p.english, p.dutch, p.sense) for p in pairs],
                         [("advanced", "extra", 1), ("bookmark", "bladwijzer", 1), ("bookmark", "favoriet", 2),
                          ("clipboard", "klembord", 1), ("log in", "aanmelden", 1)])
        self.assertTrue(all(p.directions == {"messages"} and p.order >= 100 for p in pairs))

    def test_a_dutch_sense_alone_leaves_the_message_pair_to_the_english_key(self):
        P = dictgen.Pair
        pairs = [P("interaction", "interactie", 1, 0, {"curated-nl"}), P("bookmark", "bladwijzer", 1, 1, {"en-nl"}),
                 P("clipboard", "klembord", 1, 2, {"derived-eh"})]
        messages = [P("interaction", "interactie", 1, 5, {"messages"}), P("bookmark", "bladwijzer", 1, 6, {"messages"}),
                    P("clipboard", "klembord", 1, 7, {"messages"})]
        self.assertEqual([(p.english, p.dutch) for p in dictgen.new_message_pairs(pairs, messages)],
                         [("interaction", "interactie"), ("clipboard", "klembord")])

    def test_a_message_serves_only_a_key_the_lists_leave_and_comes_before_a_derived_pair(self):
        P = dictgen.Pair
        lexicon = dictgen.Lexicon()
        lexicon.add("klembord", dictgen.Coded("klembord", "n | 4 | - - D"))
        lexicon.add("bladwijzer", dictgen.Coded("bladwijzer", "n | 1 | - - D"))
        lexicon.add("boekenlegger", dictgen.Coded("boekenlegger", "n | 1 | - - D"))
        lexicon.add("onduidelijk", dictgen.Coded("onduidelijk", "a | - | #5"))
        messages_lexicon = dictgen.Lexicon()
        messages_lexicon.by_lemma = dict(lexicon.by_lemma)
        messages_lexicon.add("extra", dictgen.Coded("extra", "a | - | #5"))
        pairs = [P("bookmark", "bladwijzer", 1, 5, {"messages"}), P("bookmark", "boekenlegger", 1, 0, {"en-nl"}),
                 P("clipboard", "klembord", 1, 6, {"messages"}), P("unclear", "onduidelijk", 1, 1, {"derived"}),
                 P("advanced", "extra", 1, 7, {"messages"})]
        text = dictgen.generate_eh(pairs, lexicon, dictgen.Curated(), dictgen.Counts(), collections.Counter(),
                                   self.wordnet, messages_lexicon=messages_lexicon)
        self.assertIn("key bookmark\n  reading [n]\n    translation boekenlegger [n | 1 | - - D]\nkey", text)
        self.assertIn("key clipboard\n  reading [n]\n    translation klembord", text)
        self.assertIn("key unclear", text)
        # A Dutch word only a message names is coded for the messages alone.
        self.assertIn("key advanced\n  reading [a]\n    translation extra", text)
        derived = [P("clipboard", "knipbord", 1, 8, {"derived-eh"})] + pairs
        lexicon.add("knipbord", dictgen.Coded("knipbord", "n | 4 | - - D"))
        text = dictgen.generate_eh(derived, lexicon, dictgen.Curated(), dictgen.Counts(), collections.Counter(),
                                   self.wordnet, messages_lexicon=lexicon)
        self.assertIn("key clipboard\n  reading [n]\n    translation klembord [n | 4 | - - D]\nkey", text)
        # The Dutch keys take nothing from the messages.
        he = dictgen.generate_he(pairs, lexicon, dictgen.Curated(), dictgen.Counts(), collections.Counter(),
                                 self.wordnet)
        self.assertNotIn("bladwijzer", he)
        self.assertNotIn("klembord", he)

    def test_a_left_word_goes_with_every_key_of_its_stem(self):
        # "leave gelaat": the plural's key "gelat" goes too, so that
        # "gelaten" is read as the participle of "laten", not as faces.
        P = dictgen.Pair
        lexicon = dictgen.Lexicon()
        lexicon.add("gelaat", dictgen.Coded("gelaat", "n | 1 | - - D | - | #4#33", keys=["gelaat", "gelat"]))
        lexicon.add("gezicht", dictgen.Coded("gezicht", "n | 4 | - - D"))
        pairs = [P("face", "gelaat", 1, 0, {"en-nl", "nl-en"}), P("face", "gezicht", 1, 1, {"en-nl", "nl-en"})]
        he = dictgen.generate_he(pairs, lexicon, dictgen.Curated(), dictgen.Counts(), collections.Counter(),
                                 None, {"gelaat"})
        self.assertNotIn("key gelaat", he)
        self.assertNotIn("key gelat", he)
        self.assertIn("key gezicht", he)


if __name__ == "__main__":
    unittest.main()
