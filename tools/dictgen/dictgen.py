#!/usr/bin/env python3
"""Generates the general dictionaries' sources from the FreeDict word lists.

Reads the two dictd word lists of Debian's FreeDict packages (English-Dutch
and Dutch-English), pairs their words in both directions and writes two
dictbuild sources: the hand-curated source unchanged, followed by a key for
every word the curated source does not hold. The curated sources stay in
charge of every key they hold.

FreeDict gives no word classes, genders or inflections. A generated entry
takes its codes from a morphology lexicon: the Dutch words the curated
sources already code (a curated entry is the authority for its word), plus
any lexicon files given with --lexicon. A pair whose Dutch word has no codes
there is left out and counted; codes are never guessed.

    dictgen.py --eng-nld /usr/share/dictd/freedict-eng-nld \\
               --nld-eng /usr/share/dictd/freedict-nld-eng \\
               --curated-eh gen_EH.src --curated-he gen_HE.src \\
               --out-eh gen_EH.full.src --out-he gen_HE.full.src

Lexicon file: UTF-8, one word a line, blank lines and "#" comments ignored:
    LEMMA <TAB> STEM <TAB> CODES [<TAB> KEYS]
with CODES in dictbuild's notation without brackets ("n | 1 | a - D",
"v | - | - H - #35 | 01"). The stem is the text stored (verbs by stem);
KEYS, separated by commas, are further Dutch keys that find it (a stem's
other spellings: "kopieer" beside "kopiër").

Python 3 standard library only.
"""
from __future__ import annotations

import argparse
import collections
import gzip
import os
import re
import struct
import sys
import time
from dataclasses import dataclass, field

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import morphology  # noqa: E402

MAX_TRANSLATIONS = 4  # per reading
MAX_TEXT_BYTES = 29  # a text of the dictionary's text code
MAX_KEY_BYTES = 40
MAX_EXPRESSION_WORDS = 8

# Characters the word lists write where Windows-1252 has a plain form.
CHARACTER_REPAIRS = {
    "\u0133": "ij",  # the ligature, one character in the Dutch list
    "\u0132": "IJ",
    "\u2010": "-",  # hyphen
    "\u2011": "-",  # non-breaking hyphen
    "\u00a0": " ",
}

# A translation text the generator accepts: words of letters, hyphens and
# apostrophes. Glosses ("helpwerkw. voor ..."), patterns ("feel...") and
# numbers are no dictionary words.
WORD_RE = re.compile(r"^[^\W\d_](?:[^\W\d_]|['\-])*$")

# The word classes a curated entry lends its codes for: content words. Articles,
# pronouns, prepositions (their case), conjunctions and "te" are the curated
# sources' own and never reach a generated key.
CONTENT_GRAMMAR = ("n", "v", "a", "d")

# Doubled final consonants of entry code 1 "11".."22" (b d f g k l m n p r s t).
DOUBLING_LETTERS = "bdfgklmnprst"


# ---------------------------------------------------------------------------
# dictd word lists


def _b64(s: str) -> int:
    alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
    n = 0
    for c in s:
        n = n * 64 + alphabet.index(c)
    return n


@dataclass
class DictEntry:
    headword: str
    senses: list  # list of lists of texts, in sense order


def read_dictd(base: str) -> list[DictEntry]:
    """Reads BASE.index and BASE.dict.dz (or BASE.dict)."""
    if os.path.exists(base + ".dict.dz"):
        with gzip.open(base + ".dict.dz", "rb") as f:  # dictzip is gzip-readable
            data = f.read()
    elif os.path.exists(base + ".dict"):
        with open(base + ".dict", "rb") as f:
            data = f.read()
    else:
        raise FileNotFoundError(f"{base}.dict.dz or {base}.dict not found")
    entries = []
    with open(base + ".index", encoding="utf-8") as index:
        for line in index:
            parts = line.rstrip("\n").split("\t")
            if len(parts) != 3 or parts[0].startswith("00database"):
                continue
            start, length = _b64(parts[1]), _b64(parts[2])
            text = data[start:start + length].decode("utf-8", errors="replace")
            entries.append(parse_entry(parts[0], text))
    return entries


def parse_entry(headword: str, text: str) -> DictEntry:
    """An entry: a head line (word and pronunciation), then one line per
    sense, numbered ("1. a, b") or not; texts separated by commas."""
    senses = []
    for line in text.rstrip("\n").split("\n")[1:]:
        m = re.match(r"^\s*\d+\.\s+(.*)$", line)
        body = m.group(1) if m else line.strip()
        texts = [t.strip() for t in re.split(r"[,;]", body) if t.strip()]
        if texts:
            senses.append(texts)
    return DictEntry(headword, senses)


# ---------------------------------------------------------------------------
# Repairs and checks


class Counts:
    def __init__(self):
        self.left_out = collections.Counter()
        self.repaired = collections.Counter()


def repair_characters(text: str, counts: Counts) -> str:
    out = []
    for c in text:
        if c in CHARACTER_REPAIRS:
            counts.repaired["character written in Windows-1252 form (" + repr(c)[1:-1] + ")"] += 1
            out.append(CHARACTER_REPAIRS[c])
        else:
            out.append(c)
    return "".join(out)


def fits_cp1252(text: str) -> bool:
    try:
        text.encode("cp1252")
        return True
    except UnicodeEncodeError:
        return False


def split_lost_blanks(word: str, vocabulary: set, is_word=None) -> list[str] | None:
    """Splits a word the list wrote with its blanks lost ("goodafternoon",
    "LakeAlbert") into known words: capital letters inside the word first,
    else the split into the fewest known words of two letters or more (or
    "a"), only when the whole word is not known itself: not in the lists'
    vocabulary and, with IS_WORD, not an English word by it ("allow" is no
    "all ow", "attribute" no "at tribute")."""
    if word.lower() in vocabulary or (is_word is not None and is_word(word)):
        return None
    camel = re.findall(r"[A-Z][a-z]+|[a-z]+", word)
    if len(camel) > 1 and "".join(camel) == word and all(p.lower() in vocabulary for p in camel):
        return camel
    low = word.lower()
    if len(low) < 5 or not low.isalpha():
        return None
    n = len(low)
    best: list = [None] * (n + 1)
    best[0] = []
    for i in range(n):
        if best[i] is None:
            continue
        for j in range(i + 1, n + 1):
            piece = low[i:j]
            if (len(piece) >= 2 or piece == "a") and piece in vocabulary:
                cand = best[i] + [piece]
                if best[j] is None or len(cand) < len(best[j]):
                    best[j] = cand
    if best[n] is None or len(best[n]) < 2:
        return None
    return best[n]


def dictbuild_key(text: str) -> str:
    return text.lower()


def text_ok(text: str) -> bool:
    return 0 < len(text.encode("cp1252")) <= MAX_TEXT_BYTES


def quote(text: str) -> str:
    """A text as dictbuild reads it: in double quotes when it holds "[", "#"
    or begins like a header."""
    if "[" in text or "#" in text or "]" in text or "|" in text or re.match(r"^h[123]=", text) or text.startswith('"'):
        return '"' + text + '"'
    return text


# ---------------------------------------------------------------------------
# The morphology lexicon


@dataclass
class Coded:
    stem: str
    codes: str  # dictbuild notation without brackets
    keys: list = field(default_factory=list)  # Dutch keys that find it (the stem first)
    he_codes: str = ""  # the codes on the Dutch-to-English side, when they differ
    lemma: str = ""  # the Dutch lemma, when the word it was looked up by is an inflected form of it
    by_spelling: bool = False  # coded by the spelling rules alone: ranked after the other translations

    def __post_init__(self):
        if not self.keys:
            self.keys = [self.stem]
        if not self.he_codes:
            self.he_codes = self.codes

    @property
    def grammar(self) -> str:
        return self.codes.split("|")[0].strip()

    def field(self, i: int) -> str:
        fields = [f.strip() for f in self.codes.split("|")]
        return fields[i] if i < len(fields) else "-"


def verb_infinitive(stem: str, codes: Coded) -> str | None:
    """The infinitive a verb stem with these codes stands for, or None when
    the codes do not tell it plainly (separable particle, irregular)."""
    if codes.field(1) not in ("-", ""):
        return None  # a separable verb: the particle goes in front
    if codes.field(4) not in ("-", ""):
        return None  # a stem change: the key may be a variant ("dronk"), the infinitive not stem + ending
    ec1 = codes.field(3)
    if ec1 == "01":
        return stem + "en"
    if ec1 == "02":
        return stem + "an"
    if re.fullmatch(r"1[1-9]|2[0-2]", ec1):
        return stem + DOUBLING_LETTERS[int(ec1) - 11] + "en"
    return None


class Lexicon:
    """Dutch lemma -> the coded words it is stored as, first source first."""

    def __init__(self):
        self.by_lemma: dict[str, list[Coded]] = collections.OrderedDict()

    def add(self, lemma: str, coded: Coded):
        known = self.by_lemma.setdefault(lemma, [])
        if all(k.grammar != coded.grammar for k in known):
            known.append(coded)

    def add_curated(self, text: str, codes: str):
        coded = Coded(text, codes)
        g = coded.grammar
        if g not in CONTENT_GRAMMAR:
            return  # function words stay the curated sources' own
        if g == "n" and len(coded.field(2).split()) < 3:
            return  # a pronoun (no plural letter), not a noun to lend out
        if g == "a" and coded.field(1) not in ("-", ""):
            return  # a determiner, possessive or numeral
        if g == "v":
            lemma = verb_infinitive(text, coded)
            if lemma is None:
                return
        else:
            lemma = text
        self.add(lemma, coded)

    def lookup(self, word: str) -> list[Coded]:
        return self.by_lemma.get(word) or self.by_lemma.get(word.lower()) or []

    def read_file(self, path: str, records=None):
        """RECORDS (the inflection table's), when given, add the spellings a
        verb's stem change gives to its keys ("sla": sloeg, slag), as the
        analysis needs them to find its past forms and participle."""
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                line = line.rstrip("\n")
                if not line.strip() or line.lstrip().startswith("#"):
                    continue
                parts = line.split("\t")
                if len(parts) not in (3, 4) or not parts[2].strip():
                    raise ValueError(f"{path}:{number}: expected LEMMA, STEM, CODES and optional KEYS separated by tabs")
                codes = parts[2].strip()
                keys = [parts[1].strip()] + ([k.strip() for k in parts[3].split(",") if k.strip()]
                                             if len(parts) == 4 else [])
                coded = Coded(parts[1].strip(), codes, keys)
                if coded.grammar == "v" and records is not None:
                    for form in morphology.stem_forms(coded.stem, coded.field(4), records):
                        if form not in coded.keys:
                            coded.keys.append(form)
                if coded.grammar == "v":
                    # The Dutch-to-English side carries no transitive mark.
                    fields = [f.strip() for f in codes.split("|")]
                    if len(fields) > 2:
                        features = fields[2].split()
                        if features and features[0] == "t":
                            features[0] = "-"
                        fields[2] = " ".join(features)
                        coded.he_codes = " | ".join(fields)
                self.add(parts[0].strip(), coded)


def add_stem_change_keys(lexicon: Lexicon, records, counts: Counts):
    """A coded word's stem change gives the further keys the Dutch analysis
    finds its forms by: "speciaal" (aa -> a) is also found as "special" in
    "speciale", as the curated sources code it without that key."""
    for coded in lexicon.by_lemma.values():
        for c in coded:
            for form in morphology.stem_forms(c.stem, c.field(4), records):
                if form not in c.keys:
                    c.keys.append(form)
                    counts.repaired["key added for a coded word's stem change"] += 1


ENTRY_RE = re.compile(r'^("[^"]*"|[^\s\[]+)\s*(?:\[([^\]]*)\])?\s*')


def parse_entries(rest: str):
    """The entries of a translation line: (text, codes or None), and whether
    headers came first."""
    headers = False
    while re.match(r"^h[123]=\S+\s+", rest):
        headers = True
        rest = re.sub(r"^h[123]=\S+\s+", "", rest, count=1)
    entries = []
    while rest:
        m = ENTRY_RE.match(rest)
        if not m:
            break
        text = m.group(1).strip('"')
        entries.append((text, m.group(2)))
        rest = rest[m.end():]
    return headers, entries


def strip_comment(line: str) -> str:
    # "# " starts a comment at the start or after a blank (not inside quotes;
    # the curated sources quote no "#").
    m = re.search(r"(^|\s)# ", line + " ")
    return line[:m.start()] if m else line


@dataclass
class Curated:
    keys: set = field(default_factory=set)
    text: str = ""
    # HE: the codes of the first reading of each key (the function words a
    # generated phrase may hold: articles, prepositions, pronouns).
    first_codes: dict = field(default_factory=dict)
    # HE: the codes of every reading of each key.
    readings: dict = field(default_factory=dict)
    # EH: the first translation of each key's adjective reading ("clear":
    # duidelijk), the base of the words derived from it.
    first_adjective: dict = field(default_factory=dict)
    # EH: the first translation of each key's noun, verb and adjective
    # reading ((key, "v"): its Dutch verb), the base of the words derived
    # from it by their affixes.
    first_of_class: dict = field(default_factory=dict)


def read_curated(path: str, direction: str, lexicon: Lexicon) -> Curated:
    """The curated source's keys, and its coded Dutch words into the lexicon:
    the single-word translations of EH keys, the readings of HE keys."""
    cur = Curated()
    with open(path, encoding="utf-8") as f:
        cur.text = f.read()
    key = None
    in_expression = False
    grammar = ""
    for raw in cur.text.split("\n"):
        line = strip_comment(raw).strip()
        if not line:
            continue
        kind, _, rest = line.partition(" ")
        rest = rest.strip()
        if kind == "key":
            key = rest.strip('"')
            cur.keys.add(dictbuild_key(key))
        elif kind == "reading":
            in_expression = False
            grammar = rest.strip("[]").split("|")[0].strip()
            if direction == "HE" and key is not None:
                m = re.match(r"^\[(.*)\]$", rest)
                if m:
                    lexicon.add_curated(key, m.group(1))
                    cur.first_codes.setdefault(dictbuild_key(key), m.group(1))
                    cur.readings.setdefault(dictbuild_key(key), []).append(m.group(1).strip())
        elif kind == "expression":
            in_expression = True
        elif kind == "translation" and direction == "EH" and not in_expression:
            headers, entries = parse_entries(rest)
            if not headers and len(entries) == 1 and entries[0][1]:
                lexicon.add_curated(entries[0][0], entries[0][1])
                if grammar in ("n", "v", "a") and entries[0][1].split("|")[0].strip() == grammar:
                    word = entries[0][0]
                    if grammar == "v":
                        word = verb_infinitive(word, Coded(word, entries[0][1]))  # the stem is written
                    cur.first_of_class.setdefault((dictbuild_key(key), grammar), word)
                if grammar == "a" and entries[0][1].split("|")[0].strip() == "a":
                    cur.first_adjective.setdefault(dictbuild_key(key), entries[0][0])
    return cur


# ---------------------------------------------------------------------------
# Pairs


@dataclass
class Pair:
    english: str
    dutch: str
    sense: int
    order: int
    directions: set = field(default_factory=set)
    curated_order: int = -1  # the line's place in the senses file
    dutch_order: int = -1  # the place of its "dutch" line in the senses file


def collect_pairs(eng_nld: list, nld_eng: list, counts: Counts, is_english_word=None) -> list[Pair]:
    """Every (English, Dutch) pair of both lists, with the lower sense number
    and the directions it was found in. IS_ENGLISH_WORD, when given, tells
    the English words whose blanks were not lost."""
    english_vocabulary = set()
    for e in eng_nld:
        for w in e.headword.split():
            english_vocabulary.add(w.lower())
    for e in nld_eng:
        for sense in e.senses:
            for t in sense:
                if " " in t:
                    for w in t.split():
                        english_vocabulary.add(w.lower())

    pairs: dict = {}
    order = 0

    def clean(text: str) -> str | None:
        text = repair_characters(text, counts).strip()
        text = re.sub(r"\s+", " ", text)
        if not fits_cp1252(text):
            counts.left_out["characters outside Windows-1252"] += 1
            return None
        if not text or not all(WORD_RE.match(w) and not w.endswith("-") for w in text.split(" ")):
            counts.left_out["not a word or phrase (gloss, pattern, number, word part)"] += 1
            return None
        return text

    def english(text: str) -> str | None:
        text = clean(text)
        if text is None:
            return None
        if " " not in text:
            split = split_lost_blanks(text, english_vocabulary, is_english_word)
            if split:
                counts.repaired["English phrase with its blanks restored"] += 1
                text = " ".join(split)
        return text

    def add(e: str, d: str, sense: int, direction: str):
        nonlocal order
        k = (e, d)
        if k not in pairs:
            pairs[k] = Pair(e, d, sense, order)
            order += 1
        p = pairs[k]
        p.sense = min(p.sense, sense)
        p.directions.add(direction)

    for entry in eng_nld:
        e = english(entry.headword)
        if e is None:
            continue
        for number, sense in enumerate(entry.senses, 1):
            for t in sense:
                d = clean(t)
                if d is not None:
                    add(e, d, number, "en-nl")
    for entry in nld_eng:
        d = clean(entry.headword)
        if d is None:
            continue
        for number, sense in enumerate(entry.senses, 1):
            for t in sense:
                e = english(t)
                if e is not None:
                    add(e, d, number, "nl-en")
    # A list that gives a noun with its article ("Channel": "het kanaal")
    # beside the bare noun gives one translation twice (the keys fold case);
    # the article in the translation would stand beside the one the sentence
    # chooses ("het IRC het kanaal"). The bare noun takes the better rank.
    folded = {(e.lower(), d): k for k, (e, d) in reversed(list(enumerate(pairs)))}
    keys = list(pairs)
    for (e, d), p in list(pairs.items()):
        article, _, noun = d.partition(" ")
        if article not in ("de", "het") or not noun or " " in noun or (e.lower(), noun) not in folded:
            continue
        bare = pairs[keys[folded[(e.lower(), noun)]]]
        bare.sense = min(bare.sense, p.sense)
        bare.order = min(bare.order, p.order)
        bare.directions |= p.directions
        del pairs[(e, d)]
        counts.left_out["Dutch noun given again with its article"] += 1
    return list(pairs.values())


def english_derivations(derivations: dict, wordnet) -> list:
    """(derived English word, its base adjective, kind) for the words WordNet
    links word by word to an adjective they are spelt from: an adverb in
    "-ly" ("quickly": quick, "happily", "probably", "automatically"), an
    adjective in "un-" with its antonym ("unclear": clear) and a noun in
    "-ness" ("kindness": kind); then a synonym of one sense whose synonym
    the lists pair ("motorcar": automobile). KIND is "d", "un", "n" or
    "syn"."""
    out = []

    def spelt(word: str, base: str, kind: str) -> bool:
        if kind == "d":
            return word in (base + "ly", base[:-1] + "ily", base[:-2] + "ly", base + "ally", base[:-1] + "y")
        if kind == "syn":
            return True
        if kind == "un":
            # Only "un-": "in-" and "non-" words often take a Dutch false
            # friend ("nonarbitrary" is no "onwillekeurig", involuntary).
            return word == "un" + base
        return word in (base + "ness", base[:-1] + "iness")

    for kind in ("d", "un", "n"):
        for word, bases in sorted(derivations.get(kind, {}).items()):
            fitting = [b for b in sorted(bases) if spelt(word, b, kind) and "a" in wordnet.classes.get(b, ())]
            if len(fitting) == 1 and word.isalpha():
                out.append((word, fitting[0], kind))
    # A synonym's translations come after the word's own derivation's.
    for word, others in sorted(derivations.get("syn", {}).items()):
        if len(word) < 4:
            continue  # symbols and abbreviations ("zr", "lu") would take over short words
        for other in sorted(others):
            out.append((word, other, "syn"))
    return out


# English affixes whose Dutch counterpart is regular: (kind, class of the
# derived English word, class of its base). The Dutch word is made from the
# base's first translation (affix_dutch) and must be a word Hunspell's list
# or the analyser knows.
AFFIXES = (("re", "v", "v"), ("able", "a", "v"), ("less", "a", "n"), ("ation", "n", "v"),
           ("ity", "n", "a"))


def affix_bases(word: str, kind: str) -> list:
    """The English words WORD may be spelt from by the affix KIND."""
    if kind == "re":
        return [word[2:]] if word.startswith("re") and len(word) > 5 else []
    endings = {"able": "able", "less": "less", "ation": "ation", "ity": "ity"}
    ending = endings[kind]
    if not word.endswith(ending) or len(word) - len(ending) < 3:
        return []
    stem = word[:-len(ending)]
    out = [stem, stem + "e"]
    if len(stem) > 3 and stem[-1] == stem[-2] and stem[-1] not in "aeiou":
        out.append(stem[:-1])  # "controllable": control
    if stem.endswith("i"):
        out.append(stem[:-1] + "y")  # "reliable": rely, "penniless": penny
    if kind == "ation":
        out.append(stem + "ate")  # "validation": validate
    if kind == "ity":
        if stem.endswith("il"):
            out.append(stem[:-2] + "le")  # "stability": stable
        if stem.endswith("os"):
            out.append(stem[:-2] + "ous")  # "curiosity": curious
    return out


def affix_derivations(wordnet) -> list:
    """(derived English word, its base, kind) for the English words spelt
    from one base of the expected word class by a regular affix: "reinstall"
    (install), "configurable" (configure), "useless" (use), "validation"
    (validate), "stability" (stable). Words under 4 letters and names are
    left alone."""
    out = []
    for kind, cls, base_cls in AFFIXES:
        for word in sorted(w for w, c in wordnet.classes.items() if cls in c and w.isalpha() and w.islower()):
            bases = [b for b in dict.fromkeys(affix_bases(word, kind)) if base_cls in wordnet.classes.get(b, ())]
            if len(bases) == 1 and len(bases[0]) >= 4:
                out.append((word, bases[0], kind))
    return out


def cognate(english: str, dutch: str) -> bool:
    """Whether the Dutch word begins as the English one (c and k alike):
    the Latin nouns whose Dutch form is a loan of the same stem."""
    return english[:3].replace("c", "k") == dutch[:3].replace("c", "k")


def affix_dutch(dutch: str, kind: str) -> list:
    """The Dutch words the affix KIND may make of a base's translation:
    "her" before a verb, the verb's stem + "baar", a noun + "loos", "-eren"
    verbs' "-atie" nouns, an adjective's "-iteit" noun."""
    if kind == "re":
        return ["her" + dutch] if dutch.endswith("en") and not dutch.startswith("her") else []
    if kind == "able":
        if dutch.endswith("eren"):
            return [dutch[:-4] + "eerbaar"]  # configureren: configureerbaar
        if not dutch.endswith("en") or len(dutch) < 5:
            return []
        stem = dutch[:-2]
        out = [stem]
        if len(stem) > 2 and stem[-1] == stem[-2]:
            out.append(stem[:-1])  # kennen: kenbaar
        if len(stem) > 2 and stem[-2] in "aeou" and stem[-3] not in "aeiou":
            out.append(stem[:-1] + stem[-2] + stem[-1])  # lezen: lees-, dragen: draag-
        out = [w[:-1] + {"z": "s", "v": "f"}[w[-1]] if w[-1] in "zv" else w for w in out]
        return [w + "baar" for w in out]
    if kind == "less":
        out = [dutch + "loos", dutch + "eloos"]
        if len(dutch) > 2 and dutch[-1] not in "aeiou" and dutch[-2] in "aeiou" and dutch[-3] not in "aeiou":
            out.append(dutch + dutch[-1] + "eloos")  # nut: nutteloos
        if len(dutch) > 3 and dutch[-3] == dutch[-2] and dutch[-2] in "aeou":
            out.append(dutch[:-2] + dutch[-1] + "eloos")  # hoop: hopeloos
        return out
    if kind == "ation":
        return [dutch[:-4] + "atie"] if dutch.endswith("eren") and not dutch.endswith("ieren") else []
    if kind == "ity":
        # Only the Dutch adjective of the same Latin stem: "stabiel":
        # stabiliteit, "actief": activiteit.
        if dutch.endswith(("iel", "ief", "aal", "eus")) and len(dutch) > 4:
            root = {"iel": "il", "ief": "iv", "aal": "al", "eus": "os"}[dutch[-3:]]
            return [dutch[:-3] + root + "iteit"]
        return []
    return []


def derive_pairs(pairs: list, derivations: list, dutch_words, counts: Counts, curated_keys=(),
                 curated_first=None) -> list:
    """Pairs for English words the word lists lack, from their base
    adjective's Dutch translations: the Dutch adjective for an adverb
    ("quickly" snel: an adjective serves as the adverb), "on-" before it for
    an "un-" adjective ("unclear" onduidelijk),
    "-heid" after it for a "-ness" noun ("kindness" vriendelijkheid), and a
    synonym's Dutch words for a word of one sense. A Dutch word made so must be
    a word of Hunspell's list or of the analyser: DUTCH_WORDS takes the
    candidates and returns those. An adverb's pair makes an English key
    only ("snel" keeps its own translations); an English word with a
    translation from the lists takes none of these (generate_eh). A base the
    curated source holds gives its first adjective (CURATED_KEYS: key ->
    that adjective, or a set of keys to leave alone): the lists' senses of
    it are the ones the curated source overrides."""
    by_english = collections.defaultdict(list)
    for p in pairs:
        if " " not in p.english and " " not in p.dutch and p.directions - CURATED:
            by_english[p.english.lower()].append(p)
    candidates = []
    for word, base, kind in derivations:
        if kind in AFFIX_CLASSES:
            # The base's own first translation of its class, the curated
            # source's when it has one.
            base_cls = AFFIX_CLASSES[kind]
            if base in curated_keys:
                first = (curated_first or {}).get((base, base_cls))
            else:
                own = sorted((p for p in by_english.get(base, ()) if p.directions & {"en-nl", "nl-en"}),
                             key=lambda p: (p.sense, p.order))
                first = own[0].dutch if own else None
            for dutch in affix_dutch(first, kind) if first else ():
                if kind in ("ation", "ity") and not cognate(word, dutch):
                    continue  # "incitation" is no "agitatie" though "incite" is "agiteren"
                candidates.append((word, dutch, 1, "derived-affix", kind))
            continue
        if base in curated_keys:
            # The curated source's adjective, not the lists' senses of it
            # ("true" waar, not the lists' "echt"; "wide" breed, not "groot").
            dutch = curated_keys[base] if isinstance(curated_keys, dict) else None
            bases = [Pair(base, dutch, 1, -1, {"curated"})] if dutch else []
        else:
            bases = sorted(by_english.get(base, ()), key=lambda p: (p.sense, p.order))
        for bp in bases:
            if kind in ("d", "syn"):
                candidates.append((word, bp.dutch, bp.sense, "derived-eh", kind))
            elif kind == "un" and not bp.dutch.startswith("on"):
                candidates.append((word, "on" + bp.dutch, bp.sense, "derived", kind))
            elif kind == "n":
                candidates.append((word, bp.dutch + "heid", bp.sense, "derived", kind))
    real = dutch_words(sorted({c[1] for c in candidates if c[4] not in ("d", "syn")}))
    order = max((p.order for p in pairs), default=0) + 1
    added = []
    seen = set()
    for word, dutch, sense, direction, kind in candidates:
        if (kind not in ("d", "syn") and dutch not in real) or (word, dutch) in seen:
            continue
        seen.add((word, dutch))
        added.append(Pair(word, dutch, sense, order, {direction}))
        order += 1
        counts.repaired[f"English word derived from an adjective's pair ({DERIVATION_NAMES[kind]})"] += 1
    return pairs + added


# ---------------------------------------------------------------------------
# Software messages: the Dutch translations Debian's packages ship


def new_message_pairs(pairs: list, messages: list) -> list:
    """The messages' pairs that no pair of the lists or curated senses gives.
    A Dutch sense alone ("dutch" line) gives no English key, so the message's
    pair still serves the English word ("interaction": interactie)."""
    known = {(p.english, p.dutch) for p in pairs if not p.directions <= DERIVED | {"curated-nl"}}
    return [p for p in messages if (p.english, p.dutch) not in known]


def read_catalogue(path: str) -> list:
    """(msgid, msgstr) of a compiled gettext catalogue (.mo), without the
    header, the plural entries and untranslated messages; a message's
    context is dropped."""
    with open(path, "rb") as f:
        data = f.read()
    if len(data) < 28:
        return []
    magic = struct.unpack("<I", data[:4])[0]
    order = "<" if magic == 0x950412DE else ">" if struct.unpack(">I", data[:4])[0] == 0x950412DE else None
    if order is None:
        return []
    n, originals, translations = struct.unpack(order + "III", data[8:20])
    out = []
    for i in range(n):
        try:
            ol, oo = struct.unpack(order + "II", data[originals + 8 * i:originals + 8 * i + 8])
            tl, to = struct.unpack(order + "II", data[translations + 8 * i:translations + 8 * i + 8])
            msgid = data[oo:oo + ol].decode("utf-8")
            msgstr = data[to:to + tl].decode("utf-8")
        except (struct.error, UnicodeDecodeError):
            continue
        if not msgid or not msgstr or "\0" in msgid or "\0" in msgstr:
            continue
        out.append((msgid.split("\x04")[-1], msgstr))
    return out


# The particles of an English verb a one-word Dutch verb translates ("Log in":
# aanmelden, "Look up": opzoeken).
MESSAGE_PARTICLES = frozenset({"up", "down", "in", "out", "on", "off", "back", "over", "away"})


def message_word(text: str) -> str | None:
    """A message as a word: the access-key marks and a closing colon or
    ellipsis taken off, one word of letters in lower case, or None. A word
    written in capitals or with a capital inside ("ABS", "GtkWidget") is a
    name or a symbol."""
    text = re.sub(r"[_&~]", "", text).strip()
    text = re.sub(r"(\.\.\.|\u2026|:)$", "", text).strip()
    words = text.split(" ")
    if not 1 <= len(words) <= 2 or not all(w.isalpha() and w[1:] == w[1:].lower() for w in words):
        return None
    if len(words) == 2 and words[1].lower() not in MESSAGE_PARTICLES:
        return None
    return text.lower()


def message_pairs(catalogues: list, wordnet, names: set, order: int) -> list:
    """Pairs of the one-word messages of software catalogues (a menu word
    and its Dutch: "Bookmark" bladwijzer) and of verb-and-particle messages
    whose Dutch is one verb ("Log in" aanmelden). The English word must be a
    word of WordNet, not only a name, of four letters at least (a symbol or
    an abbreviation: "abs", "mod") unless a particle follows; the Dutch one
    a word the analyser codes (generate_eh checks the classes agree). The
    translations of a word rank by how many messages give them (sense 1 for
    the most frequent); every pair ranks after the word lists'."""
    found = collections.Counter()
    for path in catalogues:
        for msgid, msgstr in read_catalogue(path):
            e, d = message_word(msgid), message_word(msgstr)
            if e is None or d is None or " " in d or not fits_cp1252(d):
                continue
            head = e.split(" ")[0]
            lemma = wordnet.lemma(head)
            if (len(head) < 4 and " " not in e) or lemma not in wordnet.classes or lemma in names:
                continue
            if " " in e and "v" not in wordnet.classes.get(lemma, ()):
                continue
            found[(e, d)] += 1
    by_english = collections.defaultdict(list)
    for (e, d), n in found.items():
        by_english[e].append((-n, d))
    out = []
    for e in sorted(by_english):
        for sense, (_, d) in enumerate(sorted(by_english[e]), 1):
            out.append(Pair(e, d, sense, order, {"messages"}))
            order += 1
    return out


DERIVED = frozenset({"derived", "derived-eh", "derived-affix"})
# Pairs of no word list: derived ones and the software messages' (English
# keys only).
SECONDARY = DERIVED | {"messages"}
# Pairs whose Dutch words are coded in a pass of their own (message_lexicon)
# and that make English keys only: a word they add neither lets a pair of the
# lists in nor changes how the lists' words are coded ("essentialiteit" made
# "essentieel" lose its adjective reading).
OWN_PASS = frozenset({"messages", "derived-affix"})
# The marks of the senses file rather than of a word list.
CURATED = frozenset({"curated", "curated-nl", "curated-en"})


def tier(p: Pair) -> int:
    """0 a pair of the word lists (or curated), 1 of the software messages
    only, 2 derived only."""
    return 2 if p.directions <= DERIVED else 1 if p.directions <= SECONDARY else 0
DERIVATION_NAMES = {"syn": "synonym of one sense", "d": "adverb in -ly", "un": "adjective in un-, Dutch on-",
                    "n": "noun in -ness, Dutch -heid", "re": "verb in re-, Dutch her-",
                    "able": "adjective in -able, Dutch -baar", "less": "adjective in -less, Dutch -loos",
                    "ation": "noun in -ation, Dutch -atie", "ity": "noun in -ity, Dutch -iteit"}
AFFIX_CLASSES = {kind: base_cls for kind, _, base_cls in AFFIXES}


def rank(p: Pair, frequency=None, senses_order=False):
    # A curated sense first, then pairs found in both directions, then by
    # sense number, then the more frequent word (WordNet's tagged sense count
    # of the English word), then as first met. With SENSES_ORDER (the English
    # keys) the curated senses keep the senses file's order: of "correct =
    # corrigeren" and "correct = correct", the verb's reading comes first.
    # The Dutch keys (no SENSES_ORDER) put a Dutch sense ("dutch" line) before
    # an English one: it names the Dutch word's own first translation.
    if senses_order and "curated" in p.directions:
        return (0, False, 0, 0, p.curated_order)
    if not senses_order and "curated-nl" in p.directions:
        return (0, False, 0, 0, p.dutch_order)
    freq = frequency(p.english) if frequency else 0
    # A pair derived from another word's ranks after every pair of the lists.
    curated = 1 if "curated" in p.directions and "curated-en" not in p.directions else 2 + tier(p)
    return (curated, len(p.directions - CURATED) < 2, p.sense, -freq, p.order)


def read_senses(path: str, leave: set | None = None, dutch: list | None = None,
                after: set | None = None, english_only: set | None = None) -> tuple[list, set]:
    """The curated senses file: "sense ENGLISH = DUTCH" lines (a frequent
    sense the word lists get wrong or rank low), "dutch DUTCH = ENGLISH"
    lines (the same for the Dutch-to-English dictionary alone: the English
    word comes first among the Dutch word's translations, the English keys
    stay as they are), "zijn DUTCH-INFINITIVE" lines (a verb whose perfect
    takes "zijn") and "leave WORD" lines (a word that gets no generated key
    in either direction: a name the lists give a sense of its own, which must
    stay a name); LEAVE receives the last, DUTCH the "dutch" lines as
    (ENGLISH, DUTCH) pairs. "also ENGLISH = DUTCH" lines are senses too, of
    a further class: AFTER receives them as (ENGLISH, DUTCH) pairs.
    "english ENGLISH = DUTCH" lines are senses of the English key alone:
    ENGLISH_ONLY receives them, and the Dutch word's own translations keep
    their order (a verb of manuals such as "disregard" must not displace
    "ignore" as the translation of "negeren")."""
    senses, zijn = [], set()
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = strip_comment(raw).strip()
            if not line or line.startswith("#"):
                continue
            kind, _, rest = line.partition(" ")
            if kind in ("sense", "also", "english", "dutch") and "=" in rest:
                left, _, right = rest.partition("=")
                left, right = left.strip(), right.strip()
                if left and right:
                    if kind in ("sense", "also", "english"):
                        senses.append((left, right))
                        if kind == "also" and after is not None:
                            after.add((left, right))
                        if kind == "english" and english_only is not None:
                            english_only.add((left, right))
                    elif dutch is not None:
                        dutch.append((right, left))
                    continue
            elif kind == "zijn" and rest.strip():
                zijn.add(rest.strip())
                continue
            elif kind == "leave" and rest.strip():
                if leave is not None:
                    leave.add(dictbuild_key(rest.strip()))
                continue
            raise ValueError(f"{path}:{number}: expected \"sense ENGLISH = DUTCH\", \"also ENGLISH = DUTCH\", "
                             f"\"english ENGLISH = DUTCH\", "
                             f"\"dutch DUTCH = ENGLISH\", "
                             f"\"zijn VERB\" or \"leave WORD\"")
    return senses, zijn


def _mark_senses(pairs: list, senses: list, counts: Counts, direction: str,
                 order_field: str, label: str) -> list:
    """Marks curated senses with `direction` (adding the pairs the lists
    lack) and records each one's place in its senses list in `order_field`,
    so that ranking puts them first."""
    by_key = {(p.english, p.dutch): p for p in pairs}
    order = len(pairs)
    for number, (english, dutch) in enumerate(senses):
        p = by_key.get((english, dutch))
        if p is None:
            p = Pair(english, dutch, 1, order)
            order += 1
            pairs.append(p)
            by_key[(english, dutch)] = p
            counts.repaired[f"{label} added"] += 1
        else:
            counts.repaired[f"{label} ranked first"] += 1
        if direction not in p.directions:
            setattr(p, order_field, number)
        p.directions.add(direction)
    return pairs


def apply_senses(pairs: list, senses: list, counts: Counts, english_only: set = frozenset()) -> list:
    """Marks the curated senses as such, so that ranking puts them first; a
    sense of ENGLISH_ONLY is marked "curated-en" as well: the Dutch keys rank
    it as the word lists do, and take it not at all when only the senses
    file gives it."""
    _mark_senses(pairs, senses, counts, "curated", "curated_order", "curated sense")
    for p in pairs:
        if (p.english, p.dutch) in english_only:
            p.directions.add("curated-en")
    return pairs


def apply_dutch_senses(pairs: list, senses: list, counts: Counts) -> list:
    """Marks the Dutch-to-English senses ("dutch" lines): such a pair ranks
    first among the Dutch word's translations and, when only the senses
    file gives it, never reaches an English key."""
    return _mark_senses(pairs, senses, counts, "curated-nl", "dutch_order", "Dutch sense")


# ---------------------------------------------------------------------------
# Generation


@dataclass
class Reading:
    codes: str
    translations: list = field(default_factory=list)  # entry lines
    expressions: dict = field(default_factory=dict)  # words -> translation lines


def english_codes(dutch: Coded) -> str:
    """The codes of an English translation of a Dutch word: its grammar
    character and, for nouns and pronouns, the class and the person mark."""
    g = dutch.grammar
    if g == "n":
        cls = dutch.field(1)
        features = dutch.field(2).split()
        return "n | " + cls + (" | a" if features and features[0] == "a" else "")
    return g


def english_classes(word: str, wordnet) -> set | None:
    if wordnet is None:
        return None
    return wordnet.classes.get(word.lower())


def fit_classes(coded: list, classes: set, counts: Counts) -> list:
    """The Dutch words of the English word's classes. A Dutch adjective
    serves uninflected as the adverb ("automatisch", automatically) when the
    English word is only an adverb."""
    fitting = [c for c in coded if c.grammar in classes]
    if not fitting and classes == {"d"}:
        fitting = [Coded(c.stem, "d", [c.stem] if c.stem in c.keys else list(c.keys[:1])) for c in coded
                   if c.grammar == "a"]
        if fitting:
            counts.repaired["Dutch adjective given as the adverb of an English adverb"] += 1
    return fitting


def curated_verb_stem(infinitive: str, codes: str) -> str | None:
    """The stem a verb's infinitive is stored by, read from its entry code 1
    ("gaan" by "ga", "hebben" by "hebb"); None when the ending does not fit."""
    ec1 = Coded(infinitive, codes).field(3)
    ending = "an" if ec1 == "02" else "en" if ec1 == "01" else \
        DOUBLING_LETTERS[int(ec1) - 11] + "en" if re.fullmatch(r"1[1-9]|2[0-2]", ec1) else None
    if ending is None or not infinitive.endswith(ending) or len(infinitive) <= len(ending):
        return None
    return infinitive[:-len(ending)]


def phrase_translation(dutch: str, lexicon: Lexicon, function_words: dict):
    """A Dutch phrase as one translation line, each word with its codes: a
    content word's from the lexicon (its base form only), a function word's
    from the curated source. The reading takes the class of the phrase's head:
    its last noun, else a verb that opens it, else its last adjective or
    adverb. None when a word has no codes or a verb stands later in it (the
    Dutch verb rules place a verb by its clause, not by the phrase)."""
    parts = []
    for i, word in enumerate(dutch.split(" ")):
        coded = [c for c in lexicon.lookup(word) if not c.lemma and (c.grammar != "v" or i == 0)]
        codes = function_words.get(word.lower())
        grammar = codes.split("|")[0].strip() if codes is not None else ""
        if codes is not None and (not coded or word.lower() in ("de", "het", "een")):
            if grammar == "v":
                # A curated verb key is its infinitive ("gaan"): the entry
                # stores the stem ("ga"), which a verb later in the phrase
                # would not be placed by ("blijven staan" for "halt" gave
                # "werd gebleven staan").
                word = curated_verb_stem(word, codes) if i == 0 else None
                if word is None:
                    return None
            parts.append((word, grammar, codes))
        elif coded:
            c = coded[0]
            parts.append((c.stem if c.grammar == "v" else word, c.grammar, c.codes))
        else:
            return None
        if not text_ok(parts[-1][0]):
            return None
    grammars = [g for _, g, _ in parts]
    if "n" in grammars:
        head = "n"
    elif grammars[0] == "v":
        head = "v"
    elif "a" in grammars or "d" in grammars:
        head = next(g for g in reversed(grammars) if g in ("a", "d"))
    else:
        return None
    return head, " ".join(f"{quote(text)} [{codes}]" for text, _, codes in parts)


def generate_eh(pairs: list, lexicon: Lexicon, curated: Curated, counts: Counts, stats: dict, wordnet=None,
                missing_senses=None, function_words=None, left_keys=None, messages_lexicon=None) -> str:
    """MISSING_SENSES, when given, receives each curated sense that did not
    become a translation, with the reason. MESSAGES_LEXICON, when given,
    codes the software messages' pairs (message_lexicon)."""
    keys: dict = collections.OrderedDict()
    sense_classes: dict = {}  # key -> word classes of its curated senses
    placed = set()

    def leave(p: Pair, reason: str, n: int = 1):
        counts.left_out[reason] += n
        if "curated" in p.directions and missing_senses is not None:
            missing_senses.setdefault((p.english, p.dutch), reason)

    def lexicon_of(p: Pair) -> Lexicon:
        return messages_lexicon if messages_lexicon is not None and p.directions <= OWN_PASS else lexicon

    def by_spelling_last(p: Pair):
        coded = lexicon_of(p).lookup(p.dutch) if " " not in p.dutch else []
        return bool(coded) and all(c.by_spelling for c in coded), rank(p, senses_order=True)

    # A pair of the software messages comes after every pair of the lists, a
    # derived pair after those; each serves only a key the sources before it
    # give no translation.
    listed_keys = set()
    message_keys = set()
    for p in sorted(pairs, key=lambda p: (tier(p), by_spelling_last(p))):
        if not p.directions - {"curated-nl"}:
            continue  # a Dutch sense alone: no English key
        derived = p.directions <= SECONDARY
        words = p.english.split(" ")
        english_inflected = False
        if len(words) == 1 and wordnet is not None:
            lemma = wordnet.lemma(words[0])
            if lemma != words[0].lower():
                # A key that is only an inflected form: its lemma's entry.
                counts.repaired["EH: inflected English key mapped to its lemma"] += 1
                words = [lemma]
                english_inflected = True
        key = dictbuild_key(words[0])
        if key in curated.keys:
            leave(p, "EH: key held by the curated source")
            continue
        if derived and key in listed_keys:
            leave(p, "EH: derived or message pair for a key the lists translate")
            continue
        if tier(p) == 2 and key in message_keys:
            leave(p, "EH: derived pair for a key the software messages translate")
            continue
        if len(words) == 1 and by_spelling_last(p)[0] and key not in keys and verb_form(key, wordnet):
            # "checked": a key of its own would hide the verb the analysis
            # reads it by, for a Dutch adjective only the spelling rules code.
            leave(p, "EH: -ed or -ing form of an English verb for a Dutch word coded by spelling alone")
            continue
        if key in (left_keys or ()):
            leave(p, "EH: key the senses file leaves out")
            continue
        if len(key.encode("cp1252")) > MAX_KEY_BYTES or len(words) - 1 > MAX_EXPRESSION_WORDS:
            leave(p, "EH: key or expression too long")
            continue
        if " " in p.dutch:
            phrase = phrase_translation(p.dutch, lexicon, function_words or {})
            if phrase is None:
                leave(p, "EH: Dutch phrase (codes of its words not derived)")
                continue
            grammar, line = phrase
            classes = english_classes(words[0], wordnet) if len(words) == 1 else None
            if classes and grammar not in classes:
                leave(p, "EH: word classes of the pair do not agree (WordNet)")
                continue
            readings = keys.setdefault(key, collections.OrderedDict())
            r = readings.setdefault(grammar, Reading(grammar))
            target = r.translations if len(words) == 1 else \
                r.expressions.setdefault(" ".join(dictbuild_key(w) for w in words[1:]), [])
            if line not in target and len(target) < MAX_TRANSLATIONS:
                target.append(line)
                counts.repaired["EH: Dutch phrase coded by its words (the head's class for the reading)"] += 1
            placed.add((p.english, p.dutch))
            if tier(p) < 2:
                (listed_keys if tier(p) == 0 else message_keys).add(key)
            continue
        coded = lexicon_of(p).lookup(p.dutch)
        if not coded:
            leave(p, "EH: Dutch word without codes in the lexicon")
            continue
        if not english_inflected:
            # An inflected Dutch form ("ouder", older) is no translation of an
            # English lemma: its lemma ("oud") would lose the inflection.
            base = [c for c in coded if not c.lemma]
            if not base:
                leave(p, "EH: inflected Dutch form paired with an English lemma")
                continue
            coded = base
        classes = english_classes(words[0], wordnet) if len(words) == 1 else None
        if classes:
            fitting = fit_classes(coded, classes, counts)
            if not fitting:
                leave(p, "EH: word classes of the pair do not agree (WordNet)")
                continue
            coded = fitting
        if not text_ok(coded[0].stem) or not all(text_ok(w) for w in words):
            leave(p, "EH: text over 29 bytes")
            continue
        readings = keys.setdefault(key, collections.OrderedDict())
        if len(words) == 1 and "curated" in p.directions:
            sense_classes.setdefault(key, set()).update(c.grammar for c in coded)
        if len(words) == 1:
            for c in coded:
                r = readings.setdefault(c.grammar, Reading(c.grammar))
                line = f"{quote(c.stem)} [{c.codes}]"
                if line in r.translations:
                    placed.add((p.english, p.dutch))
                    if tier(p) < 2:
                        (listed_keys if tier(p) == 0 else message_keys).add(key)
                    continue
                if len(r.translations) >= MAX_TRANSLATIONS:
                    leave(p, "EH: over four translations for the reading")
                    continue
                r.translations.append(line)
                placed.add((p.english, p.dutch))
                if tier(p) < 2:
                    (listed_keys if tier(p) == 0 else message_keys).add(key)
        else:
            c = coded[0]
            expression = " ".join(dictbuild_key(w) for w in words[1:])
            r = readings.setdefault(c.grammar, Reading(c.grammar))
            lines = r.expressions.setdefault(expression, [])
            line = f"{quote(c.stem)} [{c.codes}]"
            if line not in lines and len(lines) < MAX_TRANSLATIONS:
                lines.append(line)
            placed.add((p.english, p.dutch))
            if tier(p) < 2:
                (listed_keys if tier(p) == 0 else message_keys).add(key)
    if missing_senses is not None:
        for placed_pair in placed:
            missing_senses.pop(placed_pair, None)
    drop_separable_alternatives(keys, counts)
    keep_curated_sense_classes(keys, sense_classes, counts)
    return write_records(keys, "EH", counts, stats, reading_codes=lambda r: r.codes)


def verb_form(word: str, wordnet) -> bool:
    """Whether an English word is the -ed or -ing form of a WordNet verb."""
    if wordnet is None or not word.endswith(("ed", "ing")):
        return False
    stem = word[:-2] if word.endswith("ed") else word[:-3]
    candidates = {stem, stem + "e", stem[:-1] if len(stem) > 2 and stem[-1] == stem[-2] else stem,
                  stem[:-1] + "y" if stem.endswith("i") else stem, wordnet.exceptions.get(word, stem)}
    return any("v" in wordnet.classes.get(c, ()) for c in candidates)


def curated_translations(text: str, key: str) -> list:
    """The translation texts of a key of a curated source, in order (the
    first word of each translation line)."""
    out = []
    inside = False
    for raw in text.split("\n"):
        line = strip_comment(raw).strip()
        kind, _, rest = line.partition(" ")
        if kind == "key":
            inside = dictbuild_key(rest.strip().strip('"')) == key
        elif inside and kind == "translation":
            _, entries = parse_entries(rest.strip())
            if entries:
                out.append(" ".join(e[0] for e in entries))
    return out


def translates_dutch(text: str, dutch: str, stems: set) -> bool:
    """Whether a translation text stands for the Dutch word: the word, a
    stem it is stored by, or (a verb's) the stem its infinitive is made from,
    a separable verb's without its particle."""
    first = text.split(" ")[0]
    if text == dutch or first == dutch or first in stems:
        return True
    # A stem the Dutch word is stored by that ends in the translation's word
    # holds a prefix of its own: "onderteken" (sign) is no "teken" (draw).
    if any(s != first and s.endswith(first) for s in stems):
        return False
    return len(first) >= 2 and ((dutch.startswith(first) and len(dutch) - len(first) <= 3)
                                or dutch.endswith((first + "en", first + "an", first + first[-1] + "en")))


def merge_senses_into_curated(curated: Curated, senses: list, lexicon: Lexicon, counts: Counts,
                              after: set = frozenset()):
    """A curated sense of a one-word key that the curated source holds
    becomes the first translation of that key's reading of its word class
    (a reading of the class is added first when the key has none, or after
    the key's own readings for a sense in AFTER, an "also" line): the
    senses file outranks both the word lists and the curated entries."""
    lines = curated.text.split("\n")
    for english, dutch in senses:
        if " " in english or " " in dutch:
            continue
        key = dictbuild_key(english)
        if key not in curated.keys:
            continue
        coded = [c for c in lexicon.lookup(dutch) if not c.lemma] or lexicon.lookup(dutch)
        if not coded:
            continue  # reported by check_senses
        start = next((i for i, raw in enumerate(lines)
                      if strip_comment(raw).strip().partition(" ")[0] == "key"
                      and dictbuild_key(strip_comment(raw).strip().partition(" ")[2].strip().strip('"')) == key), None)
        if start is None:
            continue
        end = next((i for i in range(start + 1, len(lines))
                    if strip_comment(lines[i]).strip().partition(" ")[0] == "key"), len(lines))
        readings = [i for i in range(start + 1, end) if strip_comment(lines[i]).strip().startswith("reading")]
        chosen = None
        for c in coded:
            for i in readings:
                m = re.match(r"^reading\s*\[([^\]|]*)", strip_comment(lines[i]).strip())
                if m and m.group(1).strip() == c.grammar:
                    chosen = (i, c)
                    break
            if chosen:
                break
        if chosen is None:
            # The analysis prefers the earlier reading: a further class
            # ("also") goes after the key's own readings, so that the curated
            # adjective stays first ("Free software", "a clear message") and
            # the verb is found for the forms only it has ("cleared").
            c = coded[0]
            at = start
            if (english, dutch) in after:
                at = max([start] + [i for i in range(start + 1, end) if strip_comment(lines[i]).strip()])
            lines[at + 1:at + 1] = [f"  reading [{c.grammar}]", f"    translation {quote(c.stem)} [{c.codes}]"]
            counts.repaired["curated sense added to a curated key as a reading of its own"] += 1
            continue
        i, c = chosen
        # The reading's own translations run to its first expression or the
        # next reading. One that already stands for the Dutch word keeps its
        # curated codes ("will" of "willen") and only moves to the top.
        j = i + 1
        own = None
        while j < end and strip_comment(lines[j]).strip().startswith("translation"):
            _, entries = parse_entries(strip_comment(lines[j]).strip()[len("translation"):].strip())
            if own is None and entries and translates_dutch(" ".join(e[0] for e in entries), dutch, {c.stem}):
                own = j
            j += 1
        if own == i + 1:
            continue
        line = lines.pop(own) if own is not None else f"    translation {quote(c.stem)} [{c.codes}]"
        lines.insert(i + 1, line)
        counts.repaired["curated sense ranked first in a curated key"] += 1
    curated.text = "\n".join(lines)


def check_senses(missing: dict, curated: Curated, lexicon: Lexicon) -> list:
    """The curated senses that reached no dictionary: each missing one is
    still present when its key is curated and the curated entry translates
    it (by the Dutch word or the stem it is stored by)."""
    errors = []
    for (english, dutch), reason in sorted(missing.items()):
        key = dictbuild_key(english.split(" ")[0])
        if key in curated.keys:
            stems = {c.stem for c in lexicon.lookup(dutch)}
            if any(translates_dutch(t, dutch, stems) for t in curated_translations(curated.text, key)):
                continue
            reason = "the curated entry of the key does not translate it"
        errors.append(f"sense {english} = {dutch}: {reason}")
    return errors


def keep_curated_sense_classes(keys: dict, sense_classes: dict, counts: Counts):
    """A key with a curated sense keeps only the readings of its word class:
    "packages" in a manual is the noun, and a verb reading beside it would
    let the analysis take "Managing packages" for a verb."""
    for key, classes in sense_classes.items():
        readings = keys.get(key)
        if not readings:
            continue
        for grammar in [g for g in readings if g not in classes]:
            counts.left_out["EH: reading of another word class than the key's curated sense"] += 1
            del readings[grammar]


# A separable verb, or a verb phrase that ends in a fixed preposition
# ("gaan door", "reiken tot"): the analysis reads both as a verb with a
# particle.
SEPARABLE_TRANSLATION = re.compile(r"\[v \| #\d+|\[p \| 4\]$")


def drop_separable_alternatives(keys: dict, counts: Counts):
    """The English analysis prefers a translation with a separable particle
    or a fixed preposition to the others of its reading whenever an object
    follows ("removes" would become "doekt op" although "verwijdert" ranks
    first, "covers the table" "gaat door de tafel" although "bedekt" does):
    such a translation ranked below a plain one is left out."""
    for readings in keys.values():
        for r in readings.values():
            if not r.translations or SEPARABLE_TRANSLATION.search(r.translations[0]):
                continue
            kept = [t for t in r.translations if not SEPARABLE_TRANSLATION.search(t)]
            if len(kept) != len(r.translations):
                counts.left_out["EH: separable verb ranked below a plain one (the analysis would prefer it)"] += \
                    len(r.translations) - len(kept)
                r.translations = kept


def generate_he(pairs: list, lexicon: Lexicon, curated: Curated, counts: Counts, stats: dict, wordnet=None,
                left_keys=None, missing_senses=None) -> str:
    """MISSING_SENSES, when given, receives each Dutch sense ("dutch" line)
    that did not become a translation, with the reason."""
    keys: dict = collections.OrderedDict()
    additions: dict = collections.OrderedDict()  # curated key -> readings added after its own
    frequency = (lambda w: wordnet.senses.get(w.lower(), 0)) if wordnet is not None else None
    # A noun phrase ranks after every one-word translation: it translates a
    # Dutch noun the word lists give no single English word for.
    def phrase_last(p: Pair):
        return (" " in p.english and english_noun_phrase(p.english, wordnet)
                and p.english.lower() not in wordnet.classes), rank(p, frequency)

    placed = set()
    reasons = {}

    def left(p: Pair, reason: str):
        counts.left_out[reason] += 1
        if "curated-nl" in p.directions:
            reasons.setdefault((p.english, p.dutch), reason)

    for p in sorted(pairs, key=phrase_last):
        if p.directions <= {"derived-eh"} | OWN_PASS or p.directions == {"curated", "curated-en"}:
            continue  # an English key's pair only
        if " " in p.dutch:
            left(p, "HE: Dutch phrase (codes of its words not derived)")
            continue
        coded = lexicon.lookup(p.dutch)
        if not coded:
            left(p, "HE: Dutch word without codes in the lexicon")
            continue
        noun_phrase = " " in p.english and english_noun_phrase(p.english, wordnet)
        if " " in p.english and not noun_phrase and (wordnet is None or p.english.lower() not in wordnet.classes):
            left(p, "HE: English phrase (word classes of its words not derived)")
            continue
        if noun_phrase and p.english.lower() not in wordnet.classes:
            # A compound noun ("achterwiel": rear wheel) translated by a noun
            # with its modifiers: one translation text, the Dutch noun's codes.
            coded = [c for c in coded if c.grammar == "n" and not c.lemma]
            if not coded:
                left(p, "HE: English noun phrase for a Dutch word that is no noun")
                continue
            counts.repaired["HE: English noun phrase as one translation of a Dutch noun"] += 1
        # An English phrase WordNet holds as one word ("source code") is one
        # translation text with the codes of the Dutch word.
        english = p.english
        english_inflected = False
        if wordnet is not None:
            lemma = wordnet.lemma(english)
            if lemma != english.lower() and english.lower() not in wordnet.classes:
                counts.repaired["HE: inflected English translation given as its lemma"] += 1
                english = lemma
                english_inflected = True
        if not english_inflected:
            base = [c for c in coded if not c.lemma]
            if not base:
                left(p, "HE: inflected Dutch form paired with an English lemma")
                continue
            coded = base
        classes = english_classes(english, wordnet)
        if classes:
            fitting = fit_classes(coded, classes, counts)
            if not fitting:
                left(p, "HE: word classes of the pair do not agree (WordNet)")
                continue
            coded = fitting
        for c in coded:
            # A word the senses file leaves out goes with every key its
            # stem's spellings give ("gelaat" and the "gelat" of its plural).
            if left_keys and any(dictbuild_key(k) in left_keys for k in c.keys):
                left(p, "HE: key the senses file leaves out")
                continue
            for key in (dictbuild_key(k) for k in c.keys):
                target = keys
                if key in curated.keys:
                    # A curated key keeps its readings, first; a reading of
                    # another word class, or a separable verb's with a
                    # particle it lacks, is added after them ("pas" only
                    # [d] gains the verb of "aanpassen").
                    if not adds_to_curated(curated.readings.get(key, []), c.he_codes):
                        left(p, "HE: key held by the curated source")
                        continue
                    target = additions
                if key in (left_keys or ()):
                    left(p, "HE: key the senses file leaves out")
                    continue
                if not text_ok(english) or not text_ok(key) or len(key.encode("cp1252")) > MAX_KEY_BYTES:
                    left(p, "HE: text over 29 bytes")
                    continue
                readings = target.setdefault(key, collections.OrderedDict())
                r = readings.setdefault(c.he_codes, Reading(c.he_codes))
                line = f"{quote(english)} [{english_codes(c)}]"
                if line in r.translations:
                    placed.add((p.english, p.dutch))
                    continue
                if len(r.translations) >= MAX_TRANSLATIONS:
                    left(p, "HE: over four translations for the reading")
                    continue
                r.translations.append(line)
                placed.add((p.english, p.dutch))
    if missing_senses is not None:
        for p in pairs:
            if "curated-nl" in p.directions and (p.english, p.dutch) not in placed:
                missing_senses[(p.english, p.dutch)] = reasons.get((p.english, p.dutch), "no Dutch key took it")
    append_to_curated(curated, additions, counts)
    return write_records(keys, "HE", counts, stats, reading_codes=lambda r: r.codes)


# Words that make an English phrase no noun phrase: articles, prepositions,
# pronouns, conjunctions, question words and verbs of being.
PHRASE_FUNCTION_WORDS = frozenset(
    "a an the of to in on at for with by from and or not no how what when where who why which that this these "
    "those as up out off into onto over under about after before one one's some any all each every very too so "
    "be is are was were been being it its his her their our your my me you him them us do does done get got "
    "well more most less much many such own here there than then".split())


def english_noun_phrase(text: str, wordnet) -> bool:
    """Whether an English phrase is a noun with its modifiers: two or three
    lower-case words, the last a singular noun and each one before it a noun
    or an adjective (WordNet), none of them a function word."""
    if wordnet is None:
        return False
    words = text.split(" ")
    if not 2 <= len(words) <= 3 or not all(w.isalpha() and w.islower() for w in words):
        return False
    if any(w in PHRASE_FUNCTION_WORDS for w in words):
        return False
    head = words[-1]
    if "n" not in wordnet.classes.get(head, ()) or wordnet.lemma(head) != head:
        return False
    return all(wordnet.classes.get(w, set()) & {"n", "a"} for w in words[:-1])


def adds_to_curated(curated_codes: list, codes: str) -> bool:
    """Whether a generated Dutch reading adds to a curated key's readings:
    a verb for a key the curated source holds only as an adjective or adverb
    ("pas", "druk": the verb's stem is no form of them), or a separable verb
    (a particle slot) whose codes no curated verb reading of the key has,
    which the analysis keeps only when the particle stands in the sentence.
    Every other curated key keeps exactly its own readings: a noun beside an
    adjective ("goed") or a reading beside a function word ("zijn", "kon")
    would change how whole sentences are read."""
    grammar = codes.split("|")[0].strip()
    classes = {c.split("|")[0].strip() for c in curated_codes}
    fields = [f.strip() for f in codes.split("|")]
    if grammar == "v" and "v" in classes:
        return len(fields) > 1 and fields[1] not in ("-", "") and codes not in curated_codes
    return grammar == "v" and classes <= {"a", "d"}


def append_to_curated(curated: Curated, additions: dict, counts: Counts):
    """The generated readings for curated keys, written after the key's
    curated readings (which stay first)."""
    if not additions:
        return
    lines = curated.text.split("\n")
    out = []
    key = None

    def flush():
        for r in additions.get(key, {}).values():
            if not r.translations:
                continue
            out.append(f"  reading [{r.codes}]")
            out.extend(f"    translation {t}" for t in r.translations)
            counts.repaired["HE: reading added after a curated key's own"] += 1

    for raw in lines:
        kind, _, rest = strip_comment(raw).strip().partition(" ")
        if kind == "key":
            flush()
            key = dictbuild_key(rest.strip().strip('"'))
        out.append(raw)
    # The last key's block runs to the end of the text (trailing blank lines aside).
    while out and not out[-1].strip():
        out.pop()
    flush()
    curated.text = "\n".join(out) + "\n"


def grammar_name(g: str) -> str:
    return {"n": "noun", "v": "verb", "a": "adjective", "d": "adverb", "p": "preposition", "t": "article",
            "c": "conjunction", "2": "conjunction", "1": "infinitive marker"}.get(g, "other (" + g + ")")


def nationality_marked(translation: str, codes: str, direction: str) -> str:
    """A Dutch adjective whose English is written with a capital is one of
    a nationality or a continent ("Europese": European, "Afrikaanse":
    African): it takes the nationality mark that the curated ones carry
    ("Engels": h2=l English), without which the Dutch analysis takes the
    capitalised word inside a sentence for a name and keeps it as typed."""
    if direction != "HE" or codes.split("|")[0].strip() != "a" or translation.startswith(("h1=", "h2=", "h3=")):
        return translation
    return "h2=l " + translation if translation[:1].isupper() else translation


def write_records(keys: dict, direction: str, counts: Counts, stats: dict, reading_codes) -> str:
    out = []
    for key, readings in keys.items():
        kept = [r for r in readings.values() if r.translations]
        dropped = sum(1 for r in readings.values() if not r.translations and r.expressions)
        if dropped:
            counts.left_out[f"{direction}: expression whose first word has no translation of its own"] += dropped
        if not kept:
            continue
        out.append(f"key {quote(key)}")
        for r in kept:
            out.append(f"  reading [{reading_codes(r)}]")
            stats["readings " + grammar_name(r.codes.split('|')[0].strip())] += 1
            for t in r.translations:
                out.append(f"    translation {nationality_marked(t, r.codes, direction)}")
            for words, lines in r.expressions.items():
                out.append(f"    expression {' '.join(quote(w) for w in words.split(' '))}")
                for t in lines:
                    out.append(f"      translation {t}")
        stats["generated keys"] += 1
    return "\n".join(out) + ("\n" if out else "")


GENERATED_BANNER = (
    "\n# ---------------------------------------------------------------------------\n"
    "# Generated by tools/dictgen from the FreeDict English-Dutch and Dutch-English\n"
    "# word lists (GNU GPL 2 or later): keys the curated part above does not hold.\n"
)


def dutch_word_list(args, words: list) -> set:
    """The words of WORDS that Hunspell's list holds as a word or the
    analyser knows."""
    found = set(morphology.run_analyser(words, args.apertium))
    if args.hunspell:
        wanted = set(words)
        with open(args.hunspell + ".dic", encoding="utf-8", errors="replace") as f:
            for line in f:
                stem = line.split("/")[0].strip()
                if stem in wanted:
                    found.add(stem)
    return found


def add_dutch_morphology(args, pairs: list, lexicon: Lexicon, zijn_verbs: set, counts: Counts, stats, wordnet=None,
                         measured_rules=None) -> dict:
    """Codes for the Dutch words of the pairs from Apertium's analyses of
    Hunspell's word forms: every coded word goes into the lexicon after the
    curated ones (which keep their word classes). Returns the prefix rules
    measured on the analyser's verbs; MEASURED_RULES, when given, are used
    instead (a small pass's own measure is too thin: on a few dozen words
    "her-" passed as a separable particle)."""
    wanted = {p.dutch for p in pairs if " " not in p.dutch}
    # The words of Dutch phrases are coded too: a phrase takes its words' codes.
    for p in pairs:
        if " " in p.dutch:
            wanted.update(w for w in p.dutch.split(" ") if w.isalpha())
    # Every possible last part of a compound is analysed as well, for the
    # gender and plural a compound takes from it.
    heads = set()
    for word in wanted:
        heads.update(morphology.compound_heads(word))
    hunspell = {}
    if args.hunspell:
        affixes = morphology.read_hunspell_affixes(args.hunspell + ".aff")
        # A verb's strong participle ("geraden") is read with the verb.
        participles = {"ge" + w for w in wanted if w.endswith("en") and w.isalpha()}
        hunspell = morphology.read_hunspell_words(args.hunspell + ".dic", affixes, wanted | heads | participles)
    surfaces = set(wanted) | heads
    for word in wanted:
        surfaces.update(morphology.candidate_forms(word))
    for stem, forms in hunspell.items():
        surfaces.add(stem)
        if stem in wanted:
            surfaces.update(forms)
    analyses = morphology.run_analyser(sorted(surfaces), args.apertium)
    records = morphology.read_inflection_records(args.inflection)
    particles = morphology.read_particles(args.particles)
    left_out = collections.Counter()
    english_classes = collections.defaultdict(set)
    if wordnet is not None:
        # A word of the lists takes its classes from its own pairs alone; a
        # word only a derived pair names ("onduidelijk"), from those.
        listed = {p.dutch for p in pairs if not p.directions <= SECONDARY}
        for p in pairs:
            if " " not in p.dutch and " " not in p.english and (p.dutch not in listed
                                                                 or not p.directions <= SECONDARY):
                english_classes[p.dutch].update(wordnet.classes.get(wordnet.lemma(p.english), ()))
    prefix_rules: dict = {}
    words = morphology.build_dutch_lexicon(analyses, hunspell, records, particles, zijn_verbs, wanted, left_out, stats,
                                           english_classes, prefix_rules)
    for reason, n in left_out.items():
        counts.left_out["Dutch lexicon: " + reason] += n
    for word, coded in words.items():
        for dw in coded:
            lexicon.add(word, Coded(dw.stem, dw.codes, list(dw.keys), dw.he_codes,
                                    dw.lemma if dw.lemma != word else "", dw.by_spelling))
    if measured_rules is not None:
        prefix_rules = measured_rules
    add_prefixed_verbs(wanted, lexicon, particles, prefix_rules, stats)
    return prefix_rules


def message_lexicon(args, pairs: list, lexicon: Lexicon, zijn_verbs: set, stats, wordnet=None,
                    measured_rules=None) -> Lexicon:
    """The lexicon of the software messages' and the affix derivations'
    pairs: LEXICON's words and the Dutch words only those pairs name, coded in a pass of their own, so that a
    word a message adds neither lets a pair of the lists in nor changes how
    the lists' words are coded."""
    own = [p for p in pairs if p.directions <= OWN_PASS and not lexicon.lookup(p.dutch)]
    extended = Lexicon()
    extended.by_lemma = collections.OrderedDict((k, list(v)) for k, v in lexicon.by_lemma.items())
    if own:
        add_dutch_morphology(args, own, extended, zijn_verbs, Counts(), stats, wordnet, measured_rules)
    return extended


def add_prefixed_verbs(wanted: set, lexicon: Lexicon, particles: dict, rules: dict, stats):
    """A Dutch verb no source codes that is a particle or an inseparable
    prefix before a coded verb takes that verb's codes: "uitzenden" is
    "zenden" with the particle "uit", "vervangen" is "vangen" with "ver-"
    and a participle without "ge-". The report gives the rules' measured
    error rates; a particle the analyser often reads as inseparable is not
    split off."""
    def base_verbs(base: str) -> list:
        return [c for c in lexicon.lookup(base)
                if c.grammar == "v" and not c.lemma and c.field(1) in ("-", "") and len(base) >= 4]

    for word in sorted(wanted):
        if not word.isalpha() or not word.endswith("en") or lexicon.lookup(word):
            continue
        done = False
        for p in sorted(rules.get("separable", ()), key=len, reverse=True):
            if not word.startswith(p):
                continue
            for c in base_verbs(word[len(p):]):
                lexicon.add(word, Coded(c.stem, morphology.separable_from_base(c.codes, particles[p], True),
                                        list(c.keys), morphology.separable_from_base(c.he_codes, particles[p], False)))
                stats["Dutch verbs (particle before a coded verb)"] += 1
                done = True
                break
            if done:
                break
        if done:
            continue
        for prefix in rules.get("inseparable", ()):
            if not word.startswith(prefix):
                continue
            for c in base_verbs(word[len(prefix):]):
                codes = morphology.inseparable_from_base(c.codes, prefix)
                he_codes = morphology.inseparable_from_base(c.he_codes, prefix)
                if codes is None or he_codes is None:
                    continue
                lexicon.add(word, Coded(prefix + c.stem, codes, [prefix + k for k in c.keys], he_codes))
                stats["Dutch verbs (inseparable prefix before a coded verb)"] += 1
                break
            if lexicon.lookup(word):
                break


def dictbuild_report(dictbuild: str, eh: str, he: str) -> list:
    """Builds both sources with dictbuild in a scratch folder: the build time,
    the file sizes and any warning (a key the index would hide)."""
    import subprocess
    import tempfile
    lines = []
    with tempfile.TemporaryDirectory() as scratch:
        base = os.path.join(scratch, "gen_")
        for direction, source in (("EH", eh), ("HE", he)):
            started = time.monotonic()
            result = subprocess.run([dictbuild, "--direction", direction, source, base], capture_output=True, text=True)
            elapsed = time.monotonic() - started
            if result.returncode != 0:
                lines.append(f"  dictbuild {direction}: failed: {(result.stderr or result.stdout).strip()}")
                continue
            sizes = ", ".join(f"{name} {os.path.getsize(base + direction + ext)} bytes"
                              for name, ext in (("data", ".dic"), ("index", ".NDI")))
            built = re.search(r"(\d+) keys", result.stdout + result.stderr)
            keys = f"{built.group(1)} keys, " if built else ""
            lines.append(f"  dictbuild gen_{direction}: {keys}{elapsed:.2f} s, {sizes}")
            for w in (result.stdout + result.stderr).splitlines():
                if "warning" in w:
                    lines.append(f"  dictbuild gen_{direction}: {w.strip()}")
    return lines


def main(argv=None) -> int:
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--eng-nld", required=True, help="dictd base of the English-Dutch list")
    ap.add_argument("--nld-eng", required=True, help="dictd base of the Dutch-English list")
    ap.add_argument("--curated-eh", required=True)
    ap.add_argument("--curated-he", required=True)
    ap.add_argument("--lexicon", action="append", default=[], help="extra Dutch morphology lexicon (repeatable)")
    ap.add_argument("--senses", help="curated senses file (sense and zijn-verb lines)")
    ap.add_argument("--apertium", help="Apertium's Dutch analyser (nld-afr.automorf.bin), run with lt-proc")
    ap.add_argument("--hunspell", help="base of Hunspell's Dutch word list (BASE.aff, BASE.dic)")
    ap.add_argument("--wordnet", help="folder of WordNet's database files (index.noun, noun.exc, ...)")
    ap.add_argument("--messages", action="append", default=[],
                    help="compiled Dutch catalogue (.mo) of software messages (repeatable; with --wordnet and --apertium)")
    ap.add_argument("--inflection", help="the inflection table (data/tables/inflection.txt)")
    ap.add_argument("--particles", help="the particle table (data/tables/particles.txt)")
    ap.add_argument("--dictbuild", help="time dictbuild on the written sources (in a scratch folder) for the report")
    ap.add_argument("--out-eh", required=True)
    ap.add_argument("--out-he", required=True)
    ap.add_argument("--report", help="write the report here as well as to standard output")
    args = ap.parse_args(argv)

    counts = Counts()
    lexicon = Lexicon()
    # The curated sources come first: their codes are the authority.
    curated_eh = read_curated(args.curated_eh, "EH", lexicon)
    curated_he = read_curated(args.curated_he, "HE", lexicon)
    records = morphology.read_inflection_records(args.inflection) if args.inflection else None
    for path in args.lexicon:
        lexicon.read_file(path, records)
    if records is not None:
        add_stem_change_keys(lexicon, records, counts)
    started = time.monotonic()
    eng_nld = read_dictd(args.eng_nld)
    nld_eng = read_dictd(args.nld_eng)
    wordnet = morphology.read_wordnet(args.wordnet) if args.wordnet else None
    is_english_word = (lambda w: w.lower() in wordnet.classes or wordnet.lemma(w) != w.lower()) if wordnet else None
    pairs = collect_pairs(eng_nld, nld_eng, counts, is_english_word)
    left_keys: set = set()
    dutch_senses: list = []
    after_senses: set = set()
    english_only: set = set()
    senses, zijn_verbs = (read_senses(args.senses, left_keys, dutch_senses, after_senses, english_only)
                          if args.senses else ([], set()))
    apply_senses(pairs, senses, counts, english_only)
    apply_dutch_senses(pairs, dutch_senses, counts)
    if wordnet is not None and args.apertium:
        links = morphology.read_wordnet_derivations(args.wordnet)
        derivations = english_derivations(links, wordnet) + affix_derivations(wordnet)
        pairs = derive_pairs(pairs, derivations, lambda words: dutch_word_list(args, words), counts,
                             {k: curated_eh.first_adjective.get(k) for k in curated_eh.keys},
                             curated_eh.first_of_class)
        if args.messages:
            order = max((p.order for p in pairs), default=0) + 1
            added = new_message_pairs(pairs, message_pairs(args.messages, wordnet, links["names"], order))
            counts.repaired["software message pairs (English keys only)"] += len(added)
            pairs += added

    morph_stats = collections.Counter()
    messages_lexicon = None
    if args.apertium:
        if not (args.inflection and args.particles):
            ap.error("--apertium needs --inflection and --particles")
        rules = add_dutch_morphology(args, [p for p in pairs if not p.directions <= OWN_PASS], lexicon, zijn_verbs,
                                     counts, morph_stats, wordnet)
        if any(p.directions <= OWN_PASS for p in pairs):
            messages_stats = collections.Counter()
            messages_lexicon = message_lexicon(args, pairs, lexicon, zijn_verbs, messages_stats, wordnet, rules)
            counts.repaired["software messages and affix derivations: Dutch words coded for them alone"] = \
                len(messages_lexicon.by_lemma) - len(lexicon.by_lemma)
            # Dutch "her-" verbs are inseparable ("herberekent"): an analysis
            # that splits "her" off as a particle is refused with its pair.
            split = [p for p in pairs if p.directions <= {"derived-affix"} and p.dutch.startswith("her")
                     and any(c.grammar == "v" and c.field(1) not in ("-", "") for c in messages_lexicon.lookup(p.dutch))]
            counts.left_out["affix derivation: Dutch her- verb read with a particle"] += len(split)
            pairs = [p for p in pairs if p not in split]

    stats_eh = collections.Counter()
    stats_he = collections.Counter()
    merge_senses_into_curated(curated_eh, senses, lexicon, counts, after_senses)
    missing_senses: dict = {}
    eh = generate_eh(pairs, lexicon, curated_eh, counts, stats_eh, wordnet, missing_senses, curated_he.first_codes,
                     left_keys, messages_lexicon)
    sense_errors = check_senses(missing_senses, curated_eh, lexicon)
    if sense_errors:
        # A curated sense is a promise about the built dictionary: one that
        # cannot be kept fails the build rather than vanishing.
        for e in sense_errors:
            print(f"{args.senses}: {e}", file=sys.stderr)
        return 1
    missing_dutch: dict = {}
    he = generate_he(pairs, lexicon, curated_he, counts, stats_he, wordnet, left_keys, missing_dutch)
    if missing_dutch:
        for (english, dutch), reason in sorted(missing_dutch.items()):
            print(f"{args.senses}: dutch {dutch} = {english}: not in the built dictionary ({reason})", file=sys.stderr)
        return 1
    for path, curated, generated in ((args.out_eh, curated_eh, eh), (args.out_he, curated_he, he)):
        tmp = path + ".tmp"
        with open(tmp, "w", encoding="utf-8") as f:
            f.write(curated.text.rstrip("\n") + "\n" + GENERATED_BANNER + generated)
        os.replace(tmp, path)

    lines = ["dictgen report",
             f"  source entries: English-Dutch {len(eng_nld)}, Dutch-English {len(nld_eng)}",
             f"  pairs: {len(pairs)} ({sum(1 for p in pairs if len(p.directions) == 2)} found in both directions)",
             f"  lexicon: {len(lexicon.by_lemma)} coded Dutch words",
             f"  WordNet: {len(wordnet.classes) if wordnet else 0} English lemmas",
             f"  curated senses: {len(senses)}, zijn-verbs: {len(zijn_verbs)}",
             f"  Dutch senses: {len(dutch_senses)}",
             f"  generation time: {time.monotonic() - started:.1f} s",
             f"  gen_EH: curated keys {len(curated_eh.keys)}, generated keys {stats_eh['generated keys']}",
             f"  gen_HE: curated keys {len(curated_he.keys)}, generated keys {stats_he['generated keys']}"]
    for name, stats in (("gen_EH", stats_eh), ("gen_HE", stats_he)):
        for k in sorted(k for k in stats if k.startswith("readings ")):
            lines.append(f"  {name} {k}: {stats[k]}")
    if args.dictbuild:
        lines.extend(dictbuild_report(args.dictbuild, args.out_eh, args.out_he))
    for k, v in sorted(morph_stats.items()):
        lines.append(f"  morphology: {k}" + ("" if k.startswith(("gender suffix", "gender prefix", "gender rule", "plural rule", "verb rule", "adjective rule")) else f": {v}"))
    for k, v in sorted(counts.repaired.items()):
        lines.append(f"  repaired: {k}: {v}")
    for k, v in sorted(counts.left_out.items()):
        lines.append(f"  left out: {k}: {v}")
    report = "\n".join(lines) + "\n"
    sys.stdout.write(report)
    if args.report:
        with open(args.report, "w", encoding="utf-8") as f:
            f.write(report)
    return 0


if __name__ == "__main__":
    sys.exit(main())
