"""The generator's morphology sources on small inputs the tests write
themselves: Hunspell's affix and word files, lt-proc's analysis stream,
WordNet's index and exception files, the inflection table; the codes derived
from them; the curated senses and the ranking."""
import collections
import contextlib
import io
import os
import re
import sys
import tempfile
import unittest
import unittest.mock
from contextlib import redirect_stdout

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "dictgen"))
import dictgen  # noqa: E402
import morphology  # noqa: E402
from test_dictgen import write_dictd  # noqa: E402

AFF = """SET UTF-8
FLAG long
SFX Zb Y 2
SFX Zb 0 en/CaCb [^eo]\t\tts:NN2
SFX Zb 0 ën/CaCb [eo]\t\tts:NN2
SFX Ze Y 2
SFX Ze 0 ten/CaCb t\t\tts:NN2
SFX Ze 0 sen/CaCb s\t\tts:NN2
SFX Za Y 1
SFX Za 0 s .\t\tts:NN2
SFX V3 Y 1
SFX V3 0 t [^ao]\t\tts:VB3
SFX Vp Y 2
SFX Vp 0 de .\t\tts:VBh1
SFX Vp 0 den .\t\tts:VBh
SFX Vq Y 2
SFX Vq 0 te .\t\tts:VBh1
SFX Vq 0 ten .\t\tts:VBh
"""

DIC = """12
kat/Zb
kat/Ze
idee/Zb
verwerking/Zb
installeer/V3Vp
installeren
maak/V3Vq
maken
waardeer/V3Vp
waarderen
opgewaardeerd
tafel/Za
doop/V3Vq
dop/V3Vq
ondersteun/V3Vp
ondersteund
verf/V3Vp
raad/V3Vp
raden
geraden
afraad/V3Vp
"""

# lt-proc's output for a few words (the analyser itself is not run here).
STREAM = (
    "^kat/kat<n><mf><sg>/kat<n><mf><sg><compound-R>$ ^./.<sent>$\n"
    "^katten/kat<n><mf><pl>$ ^./.<sent>$\n"
    "^huis/huis<n><nt><sg>$ ^./.<sent>$\n"
    "^huizen/huis<n><nt><pl>$ ^./.<sent>$\n"
    "^boom/boom<n><m><sg>$ ^./.<sent>$\n"
    "^lopen/lopen<vblex><inf>/loop<n><m><pl>$ ^./.<sent>$\n"
    "^loop/lopen<vblex><pres><p1><sg>/loop<n><m><sg>$ ^./.<sent>$\n"
    "^loopt/lopen<vblex><pres><p3><sg>$ ^./.<sent>$\n"
    "^liep/lopen<vblex><past><p3><sg>$ ^./.<sent>$\n"
    "^liepen/lopen<vblex><past><pl>$ ^./.<sent>$\n"
    "^gelopen/lopen<vblex><pp>$ ^./.<sent>$\n"
    "^weglopen/weglopen<vblex><sep><inf>$ ^./.<sent>$\n"
    "^groot/groot<adj><sint><pred>$ ^./.<sent>$\n"
    "^grote/groot<adj><sint><attr>$ ^./.<sent>$\n"
    "^groter/groot<adj><sint><comp><pred>$ ^./.<sent>$\n"
    "^grootst/groot<adj><sint><sup><pred><nt>$ ^./.<sent>$\n"
    "^dood/dood<adj><pred>/dood<adj><attr><uninfl>$ ^./.<sent>$\n"
    "^dode/dood<adj><attr>$ ^./.<sent>$\n"
    "^vaak/vaak<adv>$ ^./.<sent>$\n"
    "^xyz/*xyz$ ^./.<sent>$\n"
    "^huisdeur/huis<n><nt><sg>+deur<n><f><sg>$ ^./.<sent>$\n"
)

INFLECTION = """[endings]
  1  oo
[records]
1..32    unused
35       2  o     -     -     -     -      # oo -> o: boom (2): bomen
38       1  z     -     -     -     -      # s -> z: huis (4): huizen
102      1  oo    oo    ie    ie    -      # lopen (lop, 2): loop, loopt, liep, liepen, gelopen
129      1  aa    aa    aa    aa    aa     # maken (mak, 2)
183      1  ee    ee    ee    ee    ee     # leren (ler, 2)
"""

PARTICLES = """  1  aan
  8  af
  9  -
115  op
203  weg
"""


def generator_folder(eng_nld, curated_eh, lexicon):
    """A scratch folder with an English-Dutch word list, an empty Dutch-English
    one, the curated English keys, no curated Dutch keys and a lexicon;
    returns it with the paths the generator writes."""
    d = tempfile.mkdtemp()
    write_dictd(os.path.join(d, "eng-nld"), eng_nld)
    write_dictd(os.path.join(d, "nld-eng"), [])
    write(d, "cur_EH.src", "direction EH\n" + curated_eh)
    write(d, "cur_HE.src", "direction HE\n")
    write(d, "lexicon.txt", lexicon)
    return d, os.path.join(d, "gen_EH.src"), os.path.join(d, "gen_HE.src")


def generate_in(d, out_eh, out_he):
    """Runs the generator on the word lists, curated sources, lexicon and
    senses written into folder d."""
    return dictgen.main(["--eng-nld", os.path.join(d, "eng-nld"), "--nld-eng", os.path.join(d, "nld-eng"),
                         "--curated-eh", os.path.join(d, "cur_EH.src"), "--curated-he", os.path.join(d, "cur_HE.src"),
                         "--lexicon", os.path.join(d, "lexicon.txt"), "--senses", os.path.join(d, "senses.src"),
                         "--out-eh", out_eh, "--out-he", out_he])


def write(folder, name, text):
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return path


class Sources(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        d = self.dir.name
        self.aff = morphology.read_hunspell_affixes(write(d, "nl.aff", AFF))
        self.dic = write(d, "nl.dic", DIC)
        self.records = morphology.read_inflection_records(write(d, "inflection.txt", INFLECTION))
        self.particles = morphology.read_particles(write(d, "particles.txt", PARTICLES))

    def tearDown(self):
        self.dir.cleanup()

    def test_hunspell_suffixes_by_condition_and_only_for_wanted_stems_or_verbs(self):
        words = morphology.read_hunspell_words(self.dic, self.aff, wanted={"kat", "idee"})
        self.assertEqual(words["kat"], {"kat": "", "katen": "NN2", "katten": "NN2"})
        self.assertEqual(words["idee"], {"idee": "", "ideeën": "NN2"})
        # Not wanted: listed as it stands; a verb stem is always expanded.
        self.assertEqual(words["tafel"], {"tafel": ""})
        self.assertEqual(words["installeer"]["installeerde"], "VBh1")
        self.assertEqual(words["maak"]["maakten"], "VBh")

    def test_flags_as_the_affix_file_sets_them(self):
        d = self.dir.name
        aff = morphology.read_hunspell_affixes(write(d, "short.aff", "SET UTF-8\nSFX R Y 1\nSFX R 0 s .\tts:NN2\n"))
        words = morphology.read_hunspell_words(write(d, "short.dic", "2\ntafel/R\nstoel/RX\n"), aff, None)
        self.assertEqual(words["stoel"], {"stoel": "", "stoels": "NN2"})
        self.assertEqual(morphology.split_flags("12,7", "num"), ["12", "7"])

    def test_analyser_stream(self):
        a = morphology.parse_stream(STREAM)
        self.assertEqual(a["kat"], [morphology.Analysis("kat", ("n", "mf", "sg"))])  # compound reading dropped
        self.assertEqual([x.lemma for x in a["lopen"]], ["lopen", "loop"])
        self.assertNotIn("xyz", a)  # unknown
        self.assertNotIn("huisdeur", a)  # a compound analysis is no lexicon word
        self.assertNotIn(".", [k for k in a if not a[k]])

    def test_inflection_records_and_particles(self):
        self.assertEqual([r.number for r in self.records], [35, 38, 102, 129, 183])
        self.assertEqual(self.records[2].forms, ["oo", "oo", "ie", "ie", None])
        self.assertEqual(self.particles, {"aan": 1, "af": 8, "op": 115, "weg": 203})
        self.assertEqual(morphology.find_record("lop", {1: "loop", 2: "loop", 3: "liep", 4: "liep"}, self.records),
                         (2, 102))
        self.assertIsNone(morphology.find_record("lop", {1: "loop", 3: "lap"}, self.records))

    def test_wordnet(self):
        d = self.dir.name
        write(d, "index.noun", "  1 license\nfile n 4 3 @ ~ + 4 2 03 04\nbox n 1 1 @ 1 0 05\n")
        write(d, "index.verb", "file v 3 1 @ 3 1 06\nrun v 2 1 @ 2 5 07\n")
        write(d, "verb.exc", "ran run\n")
        wn = morphology.read_wordnet(d)
        self.assertEqual(wn.classes["file"], {"n", "v"})
        self.assertEqual(wn.senses["file"], 3)
        self.assertEqual(wn.lemma("ran"), "run")
        self.assertEqual(wn.lemma("files"), "file")
        self.assertEqual(wn.lemma("boxes"), "box")
        self.assertEqual(wn.lemma("Running"), "running")  # no lemma found: the word as it stands


class DutchCodes(unittest.TestCase):
    def setUp(self):
        self.records = morphology.read_inflection_records(
            write(tempfile.mkdtemp(), "inflection.txt", INFLECTION))
        self.counts = collections.Counter()

    def noun(self, lemma, gender, plural):
        return morphology.noun_codes(lemma, gender, plural, self.records, self.counts)

    def test_nouns(self):
        cases = [  # lemma, gender, plural, codes, keys
            ("kat", "mf", "katten", "n | 1 | - - U", ["kat"]),
            ("tafel", "f", "tafels", "n | 3 | - - R", ["tafel"]),
            ("idee", "nt", "ideeën", "n | 4 | - - H", ["idee"]),
            ("huis", "nt", "huizen", "n | 4 | - - D | - | #4#38", ["huis", "huiz"]),
            ("boom", "m", "bomen", "n | 1 | - - D | - | #2#35", ["boom", "bom"]),
        ]
        for lemma, gender, plural, codes, keys in cases:
            with self.subTest(lemma):
                w = self.noun(lemma, gender, plural)
                self.assertEqual((w.codes, w.keys), (codes, keys))
        # Codes that cannot be completed: left out and counted, never guessed.
        self.assertIsNone(self.noun("ding", "x", "dingen"))
        self.assertIsNone(self.noun("ding", "nt", None))
        self.assertIsNone(self.noun("schip", "nt", "schepen"))  # no record for i -> e in this table
        self.assertEqual(sum(self.counts.values()), 3)
        self.assertEqual(self.noun("kind", "nt", "kinderen").codes, "n | 4 | - - E")

    def test_adjectives(self):
        adj = morphology.adjective_codes
        self.assertEqual(adj("mooi", "mooie", "mooier", "mooist", self.records, self.counts).codes, "a | - | #5")
        self.assertEqual(adj("zwaar", "zware", "zwaarder", "zwaarst", self.records, self.counts), None)
        groot = adj("groot", "grote", "groter", "grootst", self.records, self.counts)
        self.assertEqual((groot.codes, groot.keys), ("a | - | #5 | - | #3#35", ["groot", "grot"]))
        self.assertEqual(adj("dun", "dunne", "dunner", "dunst", self.records, self.counts), None)
        self.assertEqual(adj("goed", "goede", "beter", "best", self.records, self.counts), None)
        # No comparative given: "meer"/"meest".
        self.assertEqual(adj("praktisch", "praktische", None, None, self.records, self.counts).codes, "a | - | #10")
        # No degrees and an inflected form no record gives: the base form keeps its key.
        self.assertEqual(adj("financieel", "financiële", None, None, self.records, self.counts).codes, "a | - | #10")

    def test_verbs(self):
        V = morphology.VerbForms
        cases = [  # forms, particle slot, auxiliary, codes, keys
            (V("werken", "werk", "werkt", "werkte", "werkten", "gewerkt"), 0, "H",
             "v | - | - H - #119 | 01", ["werk"]),
            (V("ruimen", "ruim", "ruimt", "ruimde", "ruimden", "geruimd"), 115, "H",
             "v | #115 | t H - #35 | 01", ["ruim"]),
            (V("zetten", "zet", "zet", "zette", "zetten", "gezet"), 0, "H",
             "v | - | - H - #22 | 22", ["zet"]),
            (V("maken", "maak", "maakt", "maakte", "maakten", "gemaakt"), 0, "H",
             "v | - | - H - #119 | 01 | #2#129", ["mak", "maak"]),
            (V("lopen", "loop", "loopt", "liep", "liepen", "gelopen"), 0, "S",
             "v | - | - S - #73 | 01 | #2#102", ["lop", "loop", "liep"]),
            (V("installeren", "installeer", "installeert", "installeerde", "installeerden", "geïnstalleerd"), 0, "H",
             "v | - | - H - #35 | 01 | #8#183", ["installer", "installeer"]),
            (V("verklaren", "verklaar", "verklaart", "verklaarde", "verklaarden", "verklaard"), 0, "H",
             "v | - | - H - #163 | 01 | #6#129", ["verklar", "verklaar"]),
        ]
        for forms, slot, aux, codes, keys in cases:
            with self.subTest(forms.infinitive):
                w = morphology.verb_codes(forms, slot, aux, self.records, self.counts)
                self.assertEqual((w.codes, w.keys), (codes, keys))
        ruim = morphology.verb_codes(cases[1][0], 115, "H", self.records, self.counts)
        self.assertEqual(ruim.he_codes, "v | #115 | - H - #35 | 01")  # the particle, no object placeholder
        self.assertEqual(self.counts, collections.Counter())
        # A form missing, or a stem change no record gives: left out and counted.
        self.assertIsNone(morphology.verb_codes(V("zien", "zie", "ziet", "zag", "zagen", None), 0, "H",
                                                self.records, self.counts))
        self.assertIsNone(morphology.verb_codes(V("drinken", "drink", "drinkt", "dronk", "dronken", "gedronken"), 0,
                                                "H", self.records, self.counts))
        self.assertEqual(sum(self.counts.values()), 2)

    def test_weak_verbs_from_hunspell(self):
        d = tempfile.mkdtemp()
        aff = morphology.read_hunspell_affixes(write(d, "nl.aff", AFF))
        words = morphology.read_hunspell_words(write(d, "nl.dic", DIC), aff, wanted=set())
        forms = morphology.hunspell_weak_verb("maken", words)
        self.assertEqual((forms.present1, forms.present3, forms.past_singular, forms.past_plural, forms.participle),
                         ("maak", "maakt", "maakte", "maakten", "gemaakt"))
        self.assertEqual(morphology.hunspell_weak_verb("installeren", words).participle, "geïnstalleerd")
        # A particle before a weak verb whose participle the list holds with the particle.
        particles = {"op": 115}
        w = morphology.hunspell_verb_entry("opwaarderen", words, particles, set(), self.records, self.counts)
        self.assertEqual((w.stem, w.codes), ("waarder", "v | #115 | t H - #35 | 01 | #6#183"))
        self.assertIsNone(morphology.hunspell_weak_verb("lopen", words))
        # An open syllable's vowel is long: "dopen" is "doop", not the "dop"
        # of "doppen"; the list's participle without "ge-" tells an
        # inseparable prefix, and "ver" before no syllable is no prefix.
        self.assertEqual(morphology.hunspell_weak_verb("dopen", words).present1, "doop")
        self.assertEqual(morphology.hunspell_weak_verb("ondersteunen", words).participle, "ondersteund")
        self.assertEqual(morphology.hunspell_weak_verb("verven", words).participle, "geverfd")
        # A weak past with a strong participle: the stem "raad" (also a noun)
        # is no participle without "ge-"; the shipped table's record gives
        # the participle stem unchanged, so "afraden" has "afgeraden".
        raden = morphology.hunspell_weak_verb("raden", words)
        self.assertEqual((raden.past_singular, raden.participle), ("raadde", "geraden"))
        shipped = morphology.read_inflection_records(os.path.join(os.path.dirname(__file__), "..", "..", "data",
                                                                  "tables", "inflection.txt"))
        coded = morphology.verb_codes(raden, 8, "H", shipped, self.counts)
        self.assertEqual(coded.codes, "v | #8 | t H - #67 | 01 | #2#159")
        afraden = morphology.hunspell_verb_entry("afraden", words, {"af": 8}, set(), shipped, self.counts)
        self.assertEqual((afraden.stem, afraden.codes), ("rad", "v | #8 | t H - #67 | 01 | #2#159"))


    def test_verbs_made_of_a_prefix_and_a_coded_verb(self):
        # A particle before a coded verb: its slot and the particle mark; an
        # inseparable prefix: no "ge-" (f4 bit 7) and the stem change moved.
        lexicon = dictgen.Lexicon()
        lexicon.add("lopen", dictgen.Coded("lop", "v | - | - S - #73 | 01 | #2#102", ["lop", "loop", "liep"]))
        lexicon.add("werken", dictgen.Coded("werk", "v | - | t H - #119 | 01", ["werk"], "v | - | - H - #119 | 01"))
        stats = collections.Counter()
        wanted = {"weglopen", "bewerken", "doorlopen", "verlopen", "oplopen", "opwerken"}
        dictgen.add_prefixed_verbs(wanted, lexicon, {"weg": 203, "door": 40, "op": 115},
                                   {"separable": {"weg", "op"}, "inseparable": ("be", "ver")}, stats)
        got = {w: [(c.stem, c.codes, c.he_codes, c.keys) for c in lexicon.lookup(w)] for w in sorted(wanted)}
        self.assertEqual(got, {
            "bewerken": [("bewerk", "v | - | t H - #247 | 01", "v | - | - H - #247 | 01", ["bewerk"])],
            "doorlopen": [],  # a particle the measurements do not let split off
            "oplopen": [("lop", "v | #115 | t S - #73 | 01 | #2#102", "v | #115 | - S - #73 | 01 | #2#102",
                         ["lop", "loop", "liep"])],
            "opwerken": [("werk", "v | #115 | t H - #119 | 01", "v | #115 | - H - #119 | 01", ["werk"])],
            "verlopen": [("verlop", "v | - | - S - #201 | 01 | #5#102", "v | - | - S - #201 | 01 | #5#102",
                          ["verlop", "verloop", "verliep"])],
            "weglopen": [("lop", "v | #203 | t S - #73 | 01 | #2#102", "v | #203 | - S - #73 | 01 | #2#102",
                          ["lop", "loop", "liep"])]})
        self.assertEqual(stats["Dutch verbs (particle before a coded verb)"], 3)

    def test_prefix_rules_measured_on_the_analysers_verbs(self):
        verbs = {"lopen": {"sep": False}, "weglopen": {"sep": True}, "doorlopen": {"sep": False},
                 "werken": {"sep": False}, "bewerken": {"sep": False}}
        for v in verbs.values():
            v.update(present1="x", present3="xt", past_singular="y", past_plural="yen", participle="gex")
        stats = collections.Counter()
        with unittest.mock.patch.object(morphology, "MIN_SEPARABLE_CHECKS", 1):
            rules = morphology.measure_prefix_rules(verbs, {"weg": 203, "door": 40}, set(), self.records, stats)
        self.assertEqual(rules["separable"], {"weg"})
        self.assertIn("verb rule separable particle door-: 1 known verbs, inseparable 100.0% (not used)", stats)


    def test_a_hand_coded_verb_gains_the_keys_of_its_stem_change(self):
        d = tempfile.mkdtemp()
        path = write(d, "lexicon.src", "opslaan\tsla\tv | #115 | t H - #73 | 02 | #3#116\n"
                                       "bestaan\tbesta\tv | - | - H - #137 | 02 | #5#122\tbestaa,bestond\n")
        records = morphology.read_inflection_records(os.path.join(os.path.dirname(__file__), "..", "..", "data",
                                                                  "tables", "inflection.txt"))
        lexicon = dictgen.Lexicon()
        lexicon.read_file(path, records)
        self.assertEqual(lexicon.lookup("opslaan")[0].keys, ["sla", "slaa", "sloeg", "slag"])
        self.assertEqual(lexicon.lookup("bestaan")[0].keys, ["besta", "bestaa", "bestond", "bestaan"])
        self.assertEqual(morphology.stem_forms("werk", "-", records), [])
        # A curated adjective's stem change gives the key its inflected form is found by.
        lexicon.add_curated("speciaal", "a | - | - | - | #6#33")
        dictgen.add_stem_change_keys(lexicon, records, dictgen.Counts())
        self.assertEqual(lexicon.lookup("speciaal")[0].keys, ["speciaal", "special"])

    def test_adjective_forms_by_spelling(self):
        cases = [("groot", "grote"), ("lief", "lieve"), ("wijs", "wijze"), ("ruw", "ruwe"), ("dik", "dikke"),
                 ("lomp", "lompe"), ("zacht", "zachte"), ("raar", "rare"), ("oranje", None), ("fraai", None),
                 ("monter", None), ("Groot", None)]
        for word, attributive in cases:
            with self.subTest(word):
                self.assertEqual(morphology.spelled_attributive(word), attributive)
        counts = collections.Counter()
        codes = {w: morphology.regular_adjective(w, counts, self.records, spelled=True).codes
                 for w in ("dik", "lomp", "groot")}
        self.assertEqual(codes, {"dik": "a | - | #5", "lomp": "a | - | #5", "groot": "a | - | #5 | - | #3#35"})
        self.assertIsNone(morphology.regular_adjective("lomp", counts, self.records, spelled=False))

    def test_english_noun_phrases(self):
        wn = morphology.WordNet()
        for word, classes in {"rear": "an", "wheel": "nv", "labor": "nv", "market": "nv", "time": "nv",
                              "in": "n", "long": "adv"}.items():
            wn.classes[word] = set(classes)
        wn.classes["check"] = {"n", "v"}
        wn.classes["stop"] = {"n", "v"}
        self.assertEqual([dictgen.verb_form(w, wn) for w in ("checked", "checking", "stopped", "reared", "rear")],
                         [True, True, True, False, False])
        for phrase, expected in [("rear wheel", True), ("labor market", True), ("rear wheels", False),
                                 ("in time", False), ("how long", False), ("wheel", False), ("Rear wheel", False)]:
            with self.subTest(phrase):
                self.assertEqual(dictgen.english_noun_phrase(phrase, wn), expected)


class Lexicon(unittest.TestCase):
    def test_lemmas_of_the_wanted_words_with_their_forms(self):
        d = tempfile.mkdtemp()
        records = morphology.read_inflection_records(write(d, "inflection.txt", INFLECTION))
        particles = morphology.read_particles(write(d, "particles.txt", PARTICLES))
        analyses = morphology.parse_stream(STREAM)
        counts, stats = collections.Counter(), collections.Counter()
        wanted = {"kat", "katten", "huis", "lopen", "liep", "weglopen", "groot", "dood", "vaak", "xyz", "boom"}
        lex = morphology.build_dutch_lexicon(analyses, {"kat": {"kat": "", "katten": "NN2"}}, records, particles,
                                             {"lopen"}, wanted, counts, stats)
        self.assertEqual([w.codes for w in lex["kat"]], ["n | 1 | - - U"])
        self.assertEqual([w.codes for w in lex["katten"]], ["n | 1 | - - U"])  # an inflected key: its lemma's entry
        self.assertEqual([w.codes for w in lex["liep"]], ["v | - | - S - #73 | 01 | #2#102"])
        # "lopen" is also the plural of the noun "loop" (record 35 at position 2).
        self.assertEqual([w.codes for w in lex["lopen"]],
                         ["v | - | - S - #73 | 01 | #2#102", "n | 1 | - - D | - | #2#35"])
        self.assertEqual([w.codes for w in lex["weglopen"]], ["v | #203 | t S - #73 | 01 | #2#102"])
        self.assertEqual([w.codes for w in lex["groot"]], ["a | - | #5 | - | #3#35"])
        # An adjective without degrees ("dood", no <sint>) takes the stem
        # change of its inflected form too, with "meer" and "meest".
        self.assertEqual([(w.codes, w.keys) for w in lex["dood"]], [("a | - | #10 | - | #2#35", ["dood", "dod"])])
        self.assertEqual([w.codes for w in lex["vaak"]], ["d"])
        self.assertNotIn("xyz", lex)  # no plural: neither a source nor a rule gives one
        self.assertGreater(counts["Dutch noun unknown to the analyser whose plural no source or rule gives"], 0)
        # "boom": the analysis gives no plural, the regular rule does.
        self.assertEqual([w.codes for w in lex["boom"]], ["n | 1 | - - D | - | #2#35"])

    def test_words_the_analyser_lacks_by_rule(self):
        d = tempfile.mkdtemp()
        records = morphology.read_inflection_records(write(d, "inflection.txt", INFLECTION))
        particles = morphology.read_particles(write(d, "particles.txt", PARTICLES))
        stream = "".join(f"^{surface}/{lemma}<n><{g}><{n}>$ " for surface, lemma, g, n in [
            ("stuk", "stuk", "nt", "sg"), ("stukken", "stuk", "nt", "pl"), ("boek", "boek", "nt", "sg"),
            ("boeken", "boek", "nt", "pl"), ("hand", "hand", "f", "sg"), ("handen", "hand", "f", "pl"),
            ("handboek", "handboek", "nt", "sg"), ("handboeken", "handboek", "nt", "pl"),
            ("hoofd", "hoofd", "nt", "sg"), ("hoofden", "hoofd", "nt", "pl")])
        analyses = morphology.parse_stream(stream)
        counts, stats = collections.Counter(), collections.Counter()
        english = {"hoofdstuk": {"n"}, "stabiel": {"a"}, "momenteel": {"d"}, "landkaart": {"n"}, "snel": {"a"}}
        lex = morphology.build_dutch_lexicon(analyses, {}, records, particles, set(), set(english), counts, stats,
                                             english)
        # A compound takes the gender and plural of its last part ("stuk",
        # after a first part that is a word): measured on "handboek".
        self.assertEqual([w.codes for w in lex["hoofdstuk"]], ["n | 4 | - - M"])
        self.assertIn("gender rule compound's last part: 1 known compounds, de/het error rate 0.0% (used)", stats)
        # No source for the gender: the most likely one, measured on the
        # nouns no other rule reaches (here neuter), and the regular plural.
        self.assertEqual([w.codes for w in lex["landkaart"]], ["n | 4 | - - D"])
        # Adjectives and adverbs by the class of their English translation.
        self.assertEqual([w.codes for w in lex["stabiel"]], ["a | - | #5"])
        self.assertEqual([w.codes for w in lex["momenteel"]], ["d"])
        self.assertNotIn("snel", lex)  # an ending that does not tell the forms (snelle)

    def test_adjectives_by_participle_and_by_suffix(self):
        d = tempfile.mkdtemp()
        boos = "45       3  oz    -     -     -     -      # oos -> oz: boos (2): boze\n"
        inflection = INFLECTION.replace("102 ", boos + "102 ")
        records = morphology.read_inflection_records(write(d, "inflection.txt", inflection))
        particles = morphology.read_particles(write(d, "particles.txt", PARTICLES))
        # Adjectives in "-en" that keep their form, and words in "-ig"/"-baar"
        # the analyser reads as adjectives but one: what the rules are measured on.
        material = ["gouden", "zilveren", "houten", "wollen", "linnen", "koperen", "stenen", "glazen", "lemen",
                    "tinnen"]
        suffixed = ["aardig", "vaardig", "nodig", "zichtbaar", "leesbaar", "bruikbaar", "eenzaam", "traag",
                    "duidelijk", "logisch", "vreselijk"]
        stream = "".join(f"^{w}/{w}<adj><sint><pred>$ " for w in material + suffixed)
        stream += "^koning/koning<n><m><sg>$ ^honing/honing<n><m><sg>$ ^vijandig/vijand<n><m><sg>+ig<n><m><sg>$ "
        stream += "^verborgen/verbergen<vblex><pp>$ ^verzonden/verzenden<vblex><pp>/verzonden<n><nt><sg>$ "
        stream += "^openen/openen<vblex><inf>$ "
        analyses = morphology.parse_stream(stream)
        counts, stats = collections.Counter(), collections.Counter()
        english = {"verborgen": {"a"}, "verzonden": {"a"}, "openen": {"a"}, "kosteloos": {"n"}}
        wanted = set(english) | {"aalachtig", "onderwerp"}
        hunspell = {"aalachtig": {"aalachtig": ""}, "onderwerp": {"onderwerp": ""}}
        lex = morphology.build_dutch_lexicon(analyses, hunspell, records, particles, set(), wanted, counts, stats,
                                             english)
        self.assertIn("adjective rule uninflected -en: 10 known adjectives, error rate 0.0% (used)", stats)
        # Only a participle to the analyser, only an adjective in English: an
        # adjective that keeps its form ("een verborgen bestand").
        self.assertEqual([w.codes for w in lex["verborgen"]], ["a | - | #10"])
        # Read as a noun too ("verzonden") or as an infinitive: no adjective of its own.
        self.assertNotIn("a | - | #10", [w.codes for w in lex.get("verzonden", [])])
        self.assertNotIn("openen", lex)
        # No class from English: the suffix "-ig" makes an adjective, and
        # only a suffix does ("onderwerp" stays out).
        self.assertTrue(any(k.startswith("adjective rule suffix") and "(used" in k for k in stats))
        self.assertEqual([w.codes for w in lex["aalachtig"]], ["a | - | #5"])
        self.assertNotIn("a", [w.grammar for w in lex.get("onderwerp", [])])
        # "-loos" makes only adjectives, also when the English pair is a noun:
        # its inflected forms take the "z" ("kosteloze").
        self.assertEqual([(w.grammar, w.keys) for w in lex["kosteloos"]], [("a", ["kosteloos", "kosteloz"])])

    def test_regular_plurals_and_compound_parts(self):
        cases = [("tafel", "tafels"), ("ziekte", "ziekten"), ("maan", "manen"), ("been", "benen"),
                 ("archief", "archieven"), ("bedrijf", "bedrijven"), ("rij", "rijen"), ("auto", "auto's"),
                 ("aandeel", "aandelen"), ("gelegenheid", "gelegenheden"), ("papier", "papieren"),
                 ("acteur", "acteurs"), ("kat", None), ("monitor", None)]
        for word, plural in cases:
            with self.subTest(word):
                self.assertEqual(morphology.regular_plural(word), plural)
        # "-ie": the ending tells the plural after t, s, c, l and the learned
        # stressed endings; elsewhere the stress decides (komedies, categorieën).
        for word, plural in [("actie", "acties"), ("versie", "versies"), ("provincie", "provincies"),
                             ("familie", "families"), ("psychologie", "psychologieën"),
                             ("democratie", "democratieën"), ("geografie", "geografieën"),
                             ("komedie", None), ("categorie", None), ("knie", None), ("olie", None)]:
            with self.subTest(word):
                self.assertEqual(morphology.ie_plural(word), plural)
        self.assertEqual(morphology.compound_heads("hoofdstuk"), ["fdstuk", "dstuk", "stuk", "tuk"])
        self.assertEqual(morphology.compound_heads("kat"), [])


ENG_NLD = [
    ("file", "1. vijl, dossier, bestand\n2. archiveren\n"),
    ("files", "bestanden\n"),
]
NLD_ENG = [
    ("vijl", "file\n"),
    ("dossier", "file\n"),
]


class SensesAndRanking(unittest.TestCase):
    def test_curated_sense_first_inflected_key_to_lemma_and_zijn_verbs(self):
        d = tempfile.mkdtemp()
        write_dictd(os.path.join(d, "eng-nld"), ENG_NLD)
        write_dictd(os.path.join(d, "nld-eng"), NLD_ENG)
        write(d, "cur_EH.src", "direction EH\n")
        write(d, "cur_HE.src", "direction HE\n")
        write(d, "lexicon.txt", "vijl\tvijl\tn | 3 | - - R\ndossier\tdossier\tn | 4 | - - R\n"
                                "bestand\tbestand\tn | 4 | - - D\n"
                                "archiveren\tarchiveer\tv | - | - H - #35 | 01\n")
        write(d, "senses.src", "# software senses\nsense file = bestand\nzijn komen\n")
        write(d, "index.noun", "file n 1 0 1 1 01\n")
        write(d, "index.verb", "file v 1 0 1 0 02\n")
        out_eh, out_he = os.path.join(d, "gen_EH.src"), os.path.join(d, "gen_HE.src")
        report = io.StringIO()
        with redirect_stdout(report):
            dictgen.main(["--eng-nld", os.path.join(d, "eng-nld"), "--nld-eng", os.path.join(d, "nld-eng"),
                          "--curated-eh", os.path.join(d, "cur_EH.src"), "--curated-he", os.path.join(d, "cur_HE.src"),
                          "--lexicon", os.path.join(d, "lexicon.txt"), "--senses", os.path.join(d, "senses.src"),
                          "--wordnet", d, "--out-eh", out_eh, "--out-he", out_he]
                         + (["--dictbuild", os.environ["DICTBUILD"]] if os.environ.get("DICTBUILD") else []))
        with open(out_eh, encoding="utf-8") as f:
            eh = f.read().split("Generated by tools/dictgen", 1)[1]
        translations = [line.split()[1] for line in eh.splitlines() if line.strip().startswith("translation")]
        # The curated sense first although the list gives it third; then the
        # pairs found in both directions; "files" is no key of its own.
        self.assertEqual(translations, ["bestand", "vijl", "dossier"])
        self.assertNotIn("key files", eh)
        # The verb "archiveren" is left out: the curated sense makes "file" a noun.
        self.assertNotIn("reading [v]", eh)
        self.assertIn("reading of another word class than the key's curated sense: 1", report.getvalue())
        self.assertIn("curated senses: 1, zijn-verbs: 1", report.getvalue())
        self.assertIn("repaired: EH: inflected English key mapped to its lemma: 1", report.getvalue())
        if os.environ.get("DICTBUILD"):
            self.assertRegex(report.getvalue(), r"dictbuild gen_EH: [0-9]+ keys, [0-9.]+ s, data [0-9]+ bytes, index [0-9]+ bytes")
            self.assertNotIn("failed", report.getvalue())

    def test_senses_of_one_english_key_keep_the_files_order_on_the_english_side(self):
        pairs = dictgen.apply_senses([dictgen.Pair("correct", "correct", 1, 0, {"en-nl", "nl-en"}),
                                      dictgen.Pair("correct", "juist", 1, 1, {"en-nl", "nl-en"})],
                                     [("correct", "corrigeren"), ("correct", "correct")], dictgen.Counts())
        english_side = sorted(pairs, key=lambda p: dictgen.rank(p, senses_order=True))
        self.assertEqual([p.dutch for p in english_side], ["corrigeren", "correct", "juist"])
        # The Dutch side ranks the senses first, the pairs of both lists before the others.
        self.assertEqual([p.dutch for p in sorted(pairs, key=dictgen.rank)], ["correct", "corrigeren", "juist"])

    def test_an_english_sense_leaves_the_dutch_words_order(self):
        pairs = dictgen.apply_senses([dictgen.Pair("ignore", "negeren", 1, 0, {"en-nl", "nl-en"})],
                                     [("disregard", "negeren"), ("populate", "vullen")], dictgen.Counts(),
                                     {("disregard", "negeren"), ("populate", "vullen")})
        # The English keys take them first ...
        self.assertEqual(min(pairs, key=lambda p: dictgen.rank(p, senses_order=True)).english, "disregard")
        # ... the Dutch words keep the lists' first translation.
        dutch_side = [p.english for p in sorted(pairs, key=dictgen.rank) if p.dutch == "negeren"]
        self.assertEqual(dutch_side, ["ignore", "disregard"])
        # A pair only the senses file gives stays off the Dutch keys.
        self.assertEqual([p.directions for p in pairs if p.english == "populate"], [{"curated", "curated-en"}])

    def test_a_curated_translation_stands_for_the_sense_by_word_or_stem_not_by_a_shorter_verb(self):
        # (translation, Dutch sense, the sense's stems, same word)
        cases = [("houd", "houden", {"houd"}, True),
                 ("voer", "uitvoeren", {"voer"}, True),  # a separable verb by its stem
                 ("voer", "uitvoeren", set(), True),  # uncoded: by the infinitive's ending
                 ("houd", "behouden", {"behoud"}, False),  # a prefix of the stem's own
                 ("teken", "ondertekenen", {"onderteken"}, False)]
        for text, dutch, stems, same in cases:
            with self.subTest(text=text, dutch=dutch):
                self.assertEqual(dictgen.translates_dutch(text, dutch, stems), same)

    def test_a_separable_verb_ranked_below_a_plain_one_is_left_out(self):
        keys = {"remove": {"v": dictgen.Reading("v", ["verwijder [v | - | - H - #163 | 01]",
                                                      "doek [v | #115 | t H - #119 | 01]",
                                                      "eliminer [v | - | - H - #35 | 01 | #7#183]"])},
                "tidy": {"v": dictgen.Reading("v", ["ruim [v | #115 | t H - #35 | 01]",
                                                    "orden [v | - | - H - #35 | 01]"])},
                # A verb and its fixed preposition is read as a particle verb too.
                "cover": {"v": dictgen.Reading("v", ["bedek [v | - | - H - #247 | 15]",
                                                     "ga [v | - | - S - #9 | 02 | #2#71] door [p | 4]"])}}
        counts = dictgen.Counts()
        dictgen.drop_separable_alternatives(keys, counts)
        self.assertEqual([t.split()[0] for t in keys["remove"]["v"].translations], ["verwijder", "eliminer"])
        self.assertEqual([t.split()[0] for t in keys["tidy"]["v"].translations], ["ruim", "orden"])  # first: kept
        self.assertEqual([t.split()[0] for t in keys["cover"]["v"].translations], ["bedek"])
        self.assertEqual(sum(counts.left_out.values()), 2)

    def test_a_phrase_takes_a_curated_verb_by_its_stem(self):
        function_words = {"gaan": "v | - | - S - #9 | 02 | #2#71", "staan": "v | - | - H - #9 | 02 | #3#122",
                          "hebben": "v | - | - H - #9 | 01 | #2#80", "door": "p | 4"}
        lexicon = dictgen.Lexicon()
        lexicon.add("honger", dictgen.Coded("honger", "n | 1 | - - D"))
        lexicon.add("rij", dictgen.Coded("rij", "n | 1 | - - D"))
        function_words.update({"in": "p | 4", "de": "t"})
        cases = [("gaan door", ("v", "ga [v | - | - S - #9 | 02 | #2#71] door [p | 4]")),
                 ("hebben honger", ("n", "hebb [v | - | - H - #9 | 01 | #2#80] honger [n | 1 | - - D]")),
                 ("in de rij gaan staan", None),  # a verb later in the phrase: no place for it
                 ("gaan zitten", None)]  # a word with no codes
        for dutch, expected in cases:
            with self.subTest(dutch=dutch):
                self.assertEqual(dictgen.phrase_translation(dutch, lexicon, function_words), expected)

    def test_english_word_classes_choose_the_dutch_reading(self):
        coded = [dictgen.Coded("automatisch", "a | - | #10"), dictgen.Coded("automatiseer", "v | - | - H - #35 | 01")]
        counts = dictgen.Counts()
        self.assertEqual([c.codes for c in dictgen.fit_classes(coded, {"v", "n"}, counts)],
                         ["v | - | - H - #35 | 01"])
        # Only an adverb in English: the Dutch adjective serves as the adverb.
        self.assertEqual([(c.stem, c.codes) for c in dictgen.fit_classes(coded, {"d"}, counts)],
                         [("automatisch", "d")])
        self.assertEqual(dictgen.fit_classes(coded, {"n"}, counts), [])

    def test_a_sense_outranks_a_curated_key_and_one_without_codes_fails_the_build(self):
        d, out_eh, out_he = generator_folder(
            [("run", "rennen\n"), ("peter", "plasser\n")],
            "key run\n  reading [v]\n    translation ren [v | - | - & - #35 | 18]\n"
            "    translation voer [v | #171 | t H - #35 | 01]\n",
            "uitvoeren\tvoer\tv | #171 | t H - #35 | 01\nplasser\tplasser\tn | 1 | - - R\n")

        def run(senses):
            write(d, "senses.src", senses)
            errors = io.StringIO()
            with redirect_stdout(io.StringIO()), contextlib.redirect_stderr(errors):
                status = generate_in(d, out_eh, out_he)
            return status, errors.getvalue()

        self.assertEqual(run("sense run = uitvoeren\n"), (0, ""))
        with open(out_eh, encoding="utf-8") as f:
            curated = f.read().split("Generated by tools/dictgen", 1)[0]
        # The sense moved to the top of the curated reading, not written twice.
        self.assertEqual([line.split()[1] for line in curated.splitlines() if "translation" in line], ["voer", "ren"])
        self.assertEqual(run("sense run = uitvoeren\nsense run = uitvoeren\n"), (0, ""))
        with open(out_eh, encoding="utf-8") as f:
            self.assertEqual(f.read().count("translation voer"), 1)
        # A name the lists give a slang sense keeps no generated key.
        with open(out_eh, encoding="utf-8") as f:
            self.assertIn("key peter", f.read())
        self.assertEqual(run("sense run = uitvoeren\nleave peter\n"), (0, ""))
        with open(out_eh, encoding="utf-8") as f:
            self.assertNotIn("key peter", f.read())
        status, errors = run("sense run = uitvoeren\nsense walk = wandelen\n")
        self.assertEqual(status, 1)
        self.assertIn("sense walk = wandelen", errors)

    def test_a_further_class_comes_after_a_curated_keys_own_readings(self):
        d, out_eh, out_he = generator_folder(
            [], "key free\n  reading [a]\n    translation vrij [a | - | #5]\n\n"
            "# next key\nkey full\n  reading [a]\n    translation vol [a | - | #5]\n",
            "vrijmaken\tmak\tv | #192 | t H - #119 | 01 | #2#129\n")
        for line, order in (("sense free = vrijmaken\n", ["v", "a", "a"]),
                            ("also free = vrijmaken\n", ["a", "v", "a"])):
            with self.subTest(line):
                write(d, "senses.src", line)
                with redirect_stdout(io.StringIO()):
                    status = generate_in(d, out_eh, out_he)
                self.assertEqual(status, 0)
                with open(out_eh, encoding="utf-8") as f:
                    curated = f.read().split("Generated by tools/dictgen", 1)[0]
                # "full" keeps its own single reading: the verb stays within "free".
                self.assertEqual(re.findall(r"reading \[(\w)\]", curated), order)
                self.assertLess(curated.index("translation mak"), curated.index("key full"))

    def test_what_a_curated_dutch_key_gains(self):
        cases = [  # curated readings, generated reading, added
            (["d"], "v | - | - H - #119 | 21", True),  # "pas": the verb of "passen"
            (["a | - | #5"], "n | 4 | - - D", False),  # "goed": no noun beside the adjective
            (["v | - | - H - #73 | 01 | #2#74"], "v | #115 | - H - #73 | 01 | #2#74", True),  # "opgeven" on "gev"
            (["v | - | - H - #73 | 01 | #2#74"], "v | - | - H - #35 | 01", False),
            (["v | - | - s - #0 | 01 | #1#165", "a | #1"], "n | 1 | - - D", False),  # "zijn"
        ]
        for curated, codes, added in cases:
            with self.subTest(codes):
                self.assertEqual(dictgen.adds_to_curated(curated, codes), added)

    def test_a_dutch_sense_comes_first_on_the_dutch_side_only(self):
        # "vijl" gets "file" from the lists; the Dutch senses put "rasp" (not
        # in the lists) and then "file" first among its translations, while
        # no English key "rasp" appears and "file" keeps its own order.
        d = tempfile.mkdtemp()
        write_dictd(os.path.join(d, "eng-nld"), ENG_NLD)
        write_dictd(os.path.join(d, "nld-eng"), NLD_ENG + [("vijl", "file, sharpener\n")])
        write(d, "cur_EH.src", "direction EH\n")
        write(d, "cur_HE.src", "direction HE\n")
        write(d, "lexicon.txt", "vijl\tvijl\tn | 3 | - - R\ndossier\tdossier\tn | 4 | - - R\n"
                                "bestand\tbestand\tn | 4 | - - D\n")
        write(d, "index.noun", "file n 1 0 1 1 01\nrasp n 1 0 1 1 01\nsharpener n 1 0 1 1 01\n")
        out_eh, out_he = os.path.join(d, "gen_EH.src"), os.path.join(d, "gen_HE.src")

        def run(senses):
            write(d, "senses.src", senses)
            err = io.StringIO()
            with redirect_stdout(io.StringIO()), contextlib.redirect_stderr(err):
                rc = dictgen.main(["--eng-nld", os.path.join(d, "eng-nld"), "--nld-eng", os.path.join(d, "nld-eng"),
                                   "--curated-eh", os.path.join(d, "cur_EH.src"),
                                   "--curated-he", os.path.join(d, "cur_HE.src"),
                                   "--lexicon", os.path.join(d, "lexicon.txt"),
                                   "--senses", os.path.join(d, "senses.src"),
                                   "--wordnet", d, "--out-eh", out_eh, "--out-he", out_he])
            return rc, err.getvalue()

        rc, err = run("dutch vijl = rasp\ndutch vijl = file\n")
        self.assertEqual((rc, err), (0, ""))
        with open(out_he, encoding="utf-8") as f:
            he = f.read().split("Generated by tools/dictgen", 1)[1]
        vijl = he.split("key vijl\n", 1)[1].split("\nkey ", 1)[0]
        self.assertEqual([line.split()[1] for line in vijl.splitlines() if line.strip().startswith("translation")],
                         ["rasp", "file", "sharpener"])
        with open(out_eh, encoding="utf-8") as f:
            eh = f.read()
        self.assertNotIn("key rasp", eh)
        self.assertIn("key file", eh)
        # A Dutch sense whose Dutch word has no codes fails the build, named.
        rc, err = run("dutch rasp = file\n")
        self.assertEqual(rc, 1)
        self.assertIn("dutch rasp = file", err)

    def test_a_bad_senses_line_is_an_error(self):
        d = tempfile.mkdtemp()
        for line in ("sense file bestand\n", "dutch vijl\n"):
            with self.subTest(line):
                path = write(d, "senses.src", line)
                with self.assertRaisesRegex(ValueError, "senses.src:1"):
                    dictgen.read_senses(path)


if __name__ == "__main__":
    unittest.main()
