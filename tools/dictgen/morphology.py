"""Dutch and English morphology for the dictionary generator.

Dutch: the word forms come from Hunspell's Dutch word list (its stems and
the suffix rules of its affix file), their analyses (lemma, word class,
gender, tense and person) from Apertium's Dutch analyser run through
lttoolbox's lt-proc. From a lemma's forms the generator derives the codes
the core reads: noun gender and plural letter, verb ending bits, infinitive
code, particle slot and stem change record, adjective degree bits. A lemma
whose codes cannot be completed is left out with its reason counted.

English: word classes, lemmas (with the exception lists) and sense counts
from WordNet's database files.
"""
from __future__ import annotations

import collections
import os
import re
import subprocess
from dataclasses import dataclass, field

# ---------------------------------------------------------------------------
# Hunspell


@dataclass
class Affix:
    strip: str
    add: str
    condition: re.Pattern
    tag: str


def read_hunspell_affixes(path: str) -> dict:
    """The suffix rules of an affix file: flag -> list of Affix. Prefix
    rules and compounding are not read: the generator needs inflections."""
    rules: dict = collections.defaultdict(list)
    rules[FLAG_MODE] = "short"
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            parts = line.split()
            if len(parts) == 2 and parts[0] == "FLAG":
                rules[FLAG_MODE] = parts[1]
                continue
            if len(parts) < 5 or parts[0] != "SFX":
                continue
            flag, strip, add, cond = parts[1], parts[2], parts[3], parts[4]
            add = add.split("/")[0]
            if add == "0":
                add = ""
            if strip == "0":
                strip = ""
            tag = ""
            for p in parts[5:]:
                if p.startswith("ts:"):
                    tag = p[3:]
            try:
                pattern = re.compile("(?:" + cond + ")$") if cond != "." else re.compile("")
            except re.error:
                continue
            rules[flag].append(Affix(strip, add, pattern, tag))
    return rules


FLAG_MODE = "\0flag"  # the affix rules' entry for the file's FLAG setting


def split_flags(flags: str, mode: str = "long") -> list[str]:
    """The flags of a word list entry as the affix file's FLAG setting
    writes them: two characters each ("long"), numbers separated by commas
    ("num"), else one character each."""
    if mode == "long":
        return [flags[i:i + 2] for i in range(0, len(flags) - 1, 2)]
    if mode == "num":
        return [f for f in flags.split(",") if f]
    return list(flags)


def read_hunspell_words(dic_path: str, affixes: dict, wanted=None) -> dict:
    """stem -> {form: tag} of the word list; with WANTED (a set of stems),
    only those stems are expanded by their suffix rules (every stem is still
    listed, as it stands)."""
    words: dict = {}
    mode = affixes.get(FLAG_MODE, "short")
    verb_flags = {flag for flag, rules in affixes.items()
                  if flag != FLAG_MODE and any(a.tag.startswith("VB") for a in rules)}
    with open(dic_path, encoding="utf-8", errors="replace") as f:
        first = True
        for line in f:
            if first:
                first = False
                if line.strip().isdigit():
                    continue
            entry = line.split()[0] if line.split() else ""
            if not entry:
                continue
            stem, _, flags = entry.partition("/")
            if "-" in stem or not stem.isalpha():
                continue
            forms = words.setdefault(stem, {})
            forms.setdefault(stem, "")
            flag_list = split_flags(flags, mode)
            # Verb stems are always expanded: their past forms tell a weak
            # verb's conjugation.
            if wanted is not None and stem not in wanted and not any(f in verb_flags for f in flag_list):
                continue
            for flag in flag_list:
                for a in affixes.get(flag, ()):
                    if a.add.endswith("-") or not stem.endswith(a.strip) or not a.condition.search(stem):
                        continue
                    form = (stem[:len(stem) - len(a.strip)] if a.strip else stem) + a.add
                    forms.setdefault(form, a.tag)
    return words


# ---------------------------------------------------------------------------
# Apertium analyses through lt-proc


@dataclass(frozen=True)
class Analysis:
    lemma: str
    tags: tuple

    def has(self, *tags) -> bool:
        return all(t in self.tags for t in tags)


STREAM_UNIT = re.compile(r"\^([^$]*)\$")


def parse_stream(text: str) -> dict:
    """lt-proc's output ("^surface/lemma<t1><t2>/...$") -> surface -> list of
    Analysis. Unknown words ("*word") and compound analyses are dropped."""
    out: dict = {}
    for unit in STREAM_UNIT.findall(text):
        pieces = unit.split("/")
        surface = pieces[0]
        found = out.get(surface, [])
        for p in pieces[1:]:
            if p.startswith("*") or "+" in p or "<compound" in p or "<cmp>" in p:
                continue
            lemma, sep, tags = p.partition("<")
            if not lemma or not sep or not tags.endswith(">"):
                continue
            a = Analysis(lemma, tuple(tags[:-1].split("><")))
            if a not in found:
                found.append(a)
        if found:
            out[surface] = found
    return out


def run_analyser(words, analyser: str) -> dict:
    """Analyses the words with lt-proc, one a line (a word is followed by a
    full stop so that every line is one unit)."""
    text = "".join(w + " .\n" for w in words)
    result = subprocess.run(["lt-proc", analyser], input=text.encode("utf-8"), capture_output=True, check=True)
    return parse_stream(result.stdout.decode("utf-8", errors="replace"))


# ---------------------------------------------------------------------------
# Tables of the installation: inflection records and particle slots


@dataclass
class Record:
    number: int
    n: int
    forms: list  # five texts, None = unchanged


def read_inflection_records(path: str) -> list[Record]:
    records = []
    section = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#")[0].rstrip()
            if not line.strip():
                continue
            if line.strip().startswith("["):
                section = line.strip()
                continue
            if section != "[records]":
                continue
            parts = line.split()
            if len(parts) == 7 and parts[0].isdigit() and parts[1].isdigit():
                forms = [None if p == "-" else p for p in parts[2:]]
                records.append(Record(int(parts[0]), int(parts[1]), forms))
    return records


def read_particles(path: str) -> dict:
    """particle text -> slot number."""
    slots = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.split("#")[0].split()
            if len(parts) == 2 and parts[0].isdigit() and parts[1] != "-":
                slots.setdefault(parts[1], int(parts[0]))
    return slots


def apply_record(stem: str, position: int, record: Record, form: int) -> str | None:
    start = position - 1
    if start + record.n > len(stem):
        return None
    text = record.forms[form - 1]
    if text is None:
        return stem
    return stem[:start] + text + stem[start + record.n:]


_RECORD_LOOKUP: dict = {}


def stem_forms(stem: str, entry_code2: str, records) -> list:
    """The five stems a stem change (entry code 2 "#POSITION#RECORD") gives,
    each once, without the stem itself; none without a stem change."""
    m = re.fullmatch(r"#(\d+)#(\d+)", entry_code2 or "")
    record = records_by_number(records).get(int(m.group(2))) if m else None
    if record is None:
        return []
    out = []
    for k in range(1, 6):
        form = apply_record(stem, int(m.group(1)), record, k)
        if form and form != stem and form not in out:
            out.append(form)
    return out


def record_lookup(records) -> dict:
    """(n, five form texts) -> the first record with them."""
    key = id(records)
    if key not in _RECORD_LOOKUP:
        table = {}
        for rec in records:
            table.setdefault((rec.n, tuple(rec.forms)), rec.number)
        _RECORD_LOOKUP[key] = table
    return _RECORD_LOOKUP[key]


def find_record(stem: str, targets: dict, records: list, forms_only=None) -> tuple | None:
    """The (position, record) whose forms turn STEM into TARGETS (form number
    -> stem text) and leave every other form (FORMS_ONLY limits them) as it
    is; None when no record does."""
    checked = forms_only or (1, 2, 3, 4, 5)
    table = record_lookup(records)
    for position in range(1, len(stem) + 1):
        start = position - 1
        prefix = stem[:start]
        for n in range(1, 5):
            if start + n > len(stem):
                break
            suffix = stem[start + n:]
            texts = []
            ok = True
            for k in range(1, 6):
                want = targets.get(k, stem) if k in checked else stem
                if want == stem:
                    texts.append(None)
                elif want.startswith(prefix) and want.endswith(suffix) and len(want) >= len(prefix) + len(suffix):
                    texts.append(want[len(prefix):len(want) - len(suffix)])
                else:
                    ok = False
                    break
            if not ok or all(t is None for t in texts):
                continue
            number = table.get((n, tuple(texts)))
            if number is not None:
                return position, number
    return None


# ---------------------------------------------------------------------------
# Codes


NOUN_ENDING_LETTERS = {
    "den": "A", "deren": "B", "des": "C", "en": "D", "eren": "E", "eringen": "F", "es": "G", "ën": "H",
    "fingen": "I", "gen": "J", "ien": "K", "ingen": "L", "ken": "M", "len": "N", "n": "O", "pen": "P",
    "ren": "Q", "s": "R", "'s": "S", "sen": "T", "ten": "U", "tingen": "V", "tjes": "X", "i": "Y",
    "nen": "Z", "men": "a"}

GENDER_CLASSES = {"m": "1", "mf": "1", "f": "3", "nt": "4"}

# Doubled final consonants of entry code 1 "11".."22".
DOUBLING_LETTERS = "bdfgklmnprst"

PAST_SINGULAR = ["", "de", "t", "te"]
PAST_PLURAL = ["den", "en", "ten", ""]
PARTICIPLE = ["", "d", "en", "t"]

INSEPARABLE_PREFIXES = ("be", "ge", "her", "ont", "ver", "er")


def codes_text(*fields) -> str:
    return " | ".join(fields)


def byte(n: int) -> str:
    return "#" + str(n)


def ec2(found) -> str:
    return "" if found is None else f"#{found[0]}#{found[1]}"


@dataclass
class DutchWord:
    """A coded Dutch lemma: the text stored, its codes, and every key the
    analysis needs to find its forms (a stem that changes has a key for each
    spelling its forms begin with)."""
    lemma: str
    stem: str
    codes: str  # for the English-to-Dutch side
    keys: list = field(default_factory=list)
    he_codes: str = ""  # for the Dutch-to-English side, when it differs
    # Coded by the spelling rules alone: an English key's translations the
    # other sources code come first ("obvious": duidelijk before apert).
    by_spelling: bool = False

    @property
    def grammar(self) -> str:
        return self.codes.split("|")[0].strip()


def noun_codes(lemma: str, gender: str, plural: str | None, records, counts) -> DutchWord | None:
    cls = GENDER_CLASSES.get(gender)
    if cls is None:
        counts["Dutch noun without gender"] += 1
        return None
    if plural is None:
        counts["Dutch noun without a plural form"] += 1
        return None
    letter = None
    found = None
    if plural.startswith(lemma) and plural[len(lemma):] in NOUN_ENDING_LETTERS:
        letter = NOUN_ENDING_LETTERS[plural[len(lemma):]]
    else:
        for ending, l in sorted(NOUN_ENDING_LETTERS.items(), key=lambda e: -len(e[0])):
            if plural.endswith(ending) and len(plural) > len(ending):
                base = plural[:-len(ending)]
                found = find_record(lemma, {1: base}, records, forms_only=(1,))
                if found:
                    letter = l
                    break
    if letter is None:
        counts["Dutch noun whose plural no ending and stem change gives"] += 1
        return None
    fields = ["n", cls, f"- - {letter}"]
    if found:
        fields += ["-", ec2(found)]
    keys = [lemma]
    if found:
        keys.append(apply_record(lemma, found[0], records_by_number(records)[found[1]], 1))
    return DutchWord(lemma, lemma, codes_text(*fields), keys)


_RECORD_INDEX: dict = {}


def records_by_number(records) -> dict:
    key = id(records)
    if key not in _RECORD_INDEX:
        _RECORD_INDEX[key] = {r.number: r for r in records}
    return _RECORD_INDEX[key]


def adjective_codes(lemma: str, attributive: str | None, comparative: str | None, superlative: str | None,
                    records, counts) -> DutchWord | None:
    """Degree bits in f1: bit0 "er", bit1 "meer", bit2 "st", bit3 "meest",
    bit4 "d" before "er"; a stem change before an ending as entry code 2."""
    found = None
    if attributive and attributive != lemma:
        if not attributive.endswith("e"):
            counts["Dutch adjective with an irregular inflected form"] += 1
            return None
        base = attributive[:-1]
        if base != lemma:
            found = find_record(lemma, {1: base}, records, forms_only=(1,))
            if found is None and comparative is None and superlative is None:
                # No degrees and an inflected form no record gives
                # ("financiële"): the word keeps its key for its base form.
                attributive = None
            elif found is None:
                counts["Dutch adjective with an irregular inflected form"] += 1
                return None
    stem_before_ending = attributive[:-1] if attributive and attributive.endswith("e") else lemma
    bits = 0
    if comparative:
        if comparative == stem_before_ending + "er":
            bits |= 1
        elif comparative == lemma + "der":
            bits |= 1 | 16
        else:
            counts["Dutch adjective with an irregular comparative"] += 1
            return None
    else:
        bits |= 2
    if superlative:
        if superlative in (lemma + "st", lemma + "ste") or (lemma.endswith("s") and superlative in (lemma + "t", lemma + "te")):
            bits |= 4
        else:
            counts["Dutch adjective with an irregular superlative"] += 1
            return None
    else:
        bits |= 8
    fields = ["a", "-", byte(bits)]
    if found:
        fields += ["-", ec2(found)]
    keys = [lemma]
    if found:
        keys.append(apply_record(lemma, found[0], records_by_number(records)[found[1]], 1))
    return DutchWord(lemma, lemma, codes_text(*fields), keys)


@dataclass
class VerbForms:
    infinitive: str
    present1: str | None = None  # ik
    present3: str | None = None  # hij
    past_singular: str | None = None
    past_plural: str | None = None
    participle: str | None = None


def split_ending(form: str, endings: list) -> list:
    """(stem, index) for every ending of the list the form can end in."""
    out = []
    for i, e in enumerate(endings):
        if form.endswith(e) and len(form) > len(e):
            out.append((form[:len(form) - len(e)] if e else form, i))
    return out


def verb_codes(forms: VerbForms, particle_slot: int, auxiliary: str, records, counts) -> DutchWord | None:
    """The codes of a verb from its five forms: f4 bit0 present "t", bits1-2
    past singular ending, bits3-4 past plural ending, bits5-6 participle
    ending, bit7 participle without "ge-"; entry code 1 the infinitive ending
    (with a doubled consonant); entry code 2 the stem change."""
    inf = forms.infinitive
    if None in (forms.present1, forms.present3, forms.past_singular, forms.past_plural, forms.participle):
        counts["Dutch verb with a form the analyser does not give"] += 1
        return None
    if not inf.endswith("en"):
        counts["Dutch verb whose infinitive does not end in -en"] += 1
        return None
    stem = inf[:-2]
    ec1 = "01"
    if len(stem) >= 2 and stem[-1] == stem[-2] and stem[-1] in DOUBLING_LETTERS:
        ec1 = str(11 + DOUBLING_LETTERS.index(stem[-1]))
        stem = stem[:-1]
    form1 = forms.present1
    bit0 = 0
    if forms.present3 == form1 + "t":
        bit0 = 1
    elif forms.present3 != form1:
        counts["Dutch verb with an irregular present"] += 1
        return None
    participle = forms.participle
    no_ge = 0
    if participle.startswith("ge"):
        participle = participle[2:]
        # "geïnstalleerd", "geëxporteerd": the diaeresis only marks the syllable break
        if participle[:1] in ("ï", "ë"):
            participle = {"ï": "i", "ë": "e"}[participle[0]] + participle[1:]
    else:
        no_ge = 128
    best = None
    for s3, e3 in split_ending(forms.past_singular, PAST_SINGULAR):
        for s4, e4 in split_ending(forms.past_plural, PAST_PLURAL):
            for s5, e5 in split_ending(participle, PARTICIPLE):
                targets = {1: form1, 2: form1, 3: s3, 4: s4, 5: s5}
                if all(t == stem for t in targets.values()):
                    cand = (0, None, e3, e4, e5, targets)
                else:
                    found = find_record(stem, targets, records)
                    if found is None:
                        continue
                    cand = (1, found, e3, e4, e5, targets)
                # Prefer no stem change, then the longest endings (a weak verb's "te").
                score = (cand[0], -len(PAST_SINGULAR[e3]) - len(PAST_PLURAL[e4]) - len(PARTICIPLE[e5]))
                if best is None or score < best[0]:
                    best = (score, cand)
    if best is None:
        counts["Dutch verb whose forms no inflection record gives"] += 1
        return None
    _, found, e3, e4, e5, targets = best[1]
    f4 = bit0 | (e3 << 1) | (e4 << 3) | (e5 << 5) | no_ge
    particle = byte(particle_slot) if particle_slot else "-"
    f1 = "t" if particle_slot else "-"
    fields = ["v", particle, f"{f1} {auxiliary} - {byte(f4)}", ec1]
    if found:
        fields.append(ec2(found))
    he_fields = list(fields)
    he_fields[2] = f"- {auxiliary} - {byte(f4)}"
    keys = [stem]
    for t in targets.values():
        if t not in keys:
            keys.append(t)
    return DutchWord(inf, stem, codes_text(*fields), keys, codes_text(*he_fields))


# ---------------------------------------------------------------------------
# Building the Dutch lexicon from analyses


def gender_suffix_rules():
    """Gender of a noun the analyser does not know, by its suffix: only the
    suffixes whose error rate on the analyser's own nouns stays low are used
    (the report gives the measured rate)."""
    return [("heid", "f"), ("ing", "f"), ("tie", "f"), ("teit", "f"), ("erij", "f"), ("nis", "f"),
            ("isme", "nt"), ("ment", "nt"), ("je", "nt"), ("sel", "nt"), ("schap", "f"), ("ist", "m"),
            ("eur", "m"), ("aar", "m"), ("er", "m"), ("ie", "f"), ("theek", "f"), ("tuur", "f")]


PERSON_SUFFIXES = ("er", "aar", "ier", "or", "ist")
# Nouns in "-e" after such a prefix mostly take "de" ("gedachte",
# "gewoonte", "verdienste"): the prefix rule leaves them.
NOT_BY_PREFIX = PERSON_SUFFIXES + ("e",)


def gender_prefix_rules():
    """Gender of a noun by an unstressed prefix of the verb it is made from:
    used only where it errs less than the other article on the analyser's
    nouns."""
    return [("ge", "nt"), ("be", "nt"), ("ver", "nt"), ("ont", "nt"), ("her", "nt")]


MAX_SUFFIX_ERROR = 0.10
# The spelling rules give an adjective's inflected form when they err this
# rarely on the analyser's adjectives.
MAX_SPELLED_ERROR = 0.10
# A compound's last part gives its gender and plural when it errs this
# rarely on the analyser's own compounds.
MAX_COMPOUND_ERROR = 0.10
# The shortest first and last part of a compound the generator splits.
MIN_COMPOUND_PART = 3

VOWELS = set("aeiouy")


def compound_heads(word: str) -> list:
    """The last parts a compound may have, longest first: every ending of at
    least MIN_COMPOUND_PART letters after a first part of as many."""
    if not word.isalpha() or not word.islower():
        return []
    return [word[i:] for i in range(MIN_COMPOUND_PART, len(word) - MIN_COMPOUND_PART + 1)]


def regular_plural(word: str) -> str | None:
    """The plural the regular rules give: "-heden" for "-heid"; "-s" after
    an unstressed ending ("-el", "-em", "-en", "-er" after a consonant, "-e",
    "-je", "-eur"), "-n" after "-de", "-te", "-ige"; "'s" after another
    final vowel; else "-en", a long vowel written single before it and "f"
    and "s" voiced after a long vowel or diphthong. None for a word whose
    stress the spelling does not tell (a short vowel before a single final
    consonant: "kat" katten, but "monitor" monitoren)."""
    if not word.isalpha() or len(word) < 3:
        return None
    if word.endswith("heid"):
        return word[:-4] + "heden"
    if word.endswith(("de", "te", "ige")):
        return word + "n"
    if word.endswith(("je", "eur")) or (word.endswith("e") and word[-2] not in VOWELS):
        return word + "s"
    if word.endswith(("el", "em", "en", "er")) and len(word) >= 4 and word[-3] not in VOWELS:
        return word + "s"
    if word.endswith(("ij", "ei")):
        return word + "en"  # rij: rijen
    if word[-1] in "aiouy" and word[-2] not in VOWELS:
        return word + "'s"
    if word[-1] in VOWELS:
        return None
    last = word[-1]
    before = word[:-1]
    voiced = {"f": "v", "s": "z"}.get(last, last)
    if len(before) >= 2 and before[-1] == before[-2] and before[-1] in "aeou":
        # maan: manen, been: benen, boom: bomen
        return before[:-1] + voiced + "en"
    if before[-1] in VOWELS and before[-2:-1] not in VOWELS:
        return None
    if before[-1] in VOWELS or before.endswith("ij"):
        return before + voiced + "en"  # archief: archieven, bedrijf: bedrijven
    return word + "en"


def ie_plural(word: str) -> str | None:
    """The plural of a noun in "-ie" where its ending tells it: "-s" after
    t, s, c or l ("actie", "versie", "provincie", "familie"), "-ieën" after
    the learned endings that carry the stress ("psychologie", "geografie",
    "filosofie", "economie", "symmetrie", "therapie", "sympathie", "democratie"); None for
    the others, whose stress decides ("categorieën", but "komedies")."""
    if not word.isalpha() or not word.endswith("ie") or len(word) < 5 or word[-3] in VOWELS:
        return None
    if word.endswith(("logie", "grafie", "sofie", "nomie", "metrie", "therapie", "pathie", "cratie")):
        return word[:-2] + "ieën"
    if word[-3] in "tscl":
        return word + "s"
    return None


def en_adjective_shape(word: str) -> bool:
    """A word of two syllables or more in an unstressed "-en" after a
    consonant ("verborgen", "tevreden", "zilveren", not "groen" or "gemeen"):
    the shape of the adjectives whose inflected form is the word itself."""
    return (word.isalpha() and word.islower() and len(word) >= 5 and word.endswith("en")
            and word[-3] not in VOWELS and len(re.findall(r"[aeiouyëïé]+", word)) >= 2)


def build_dutch_lexicon(analyses: dict, hunspell: dict, records, particles: dict, zijn_verbs: set,
                        wanted: set, counts, stats, english_classes=None, prefix_rules=None) -> dict:
    """lemma -> list of DutchWord for the lemmas of the WANTED words (the
    Dutch words of the pairs), lemmatised by the analyses. ENGLISH_CLASSES
    (Dutch word -> the word classes WordNet gives its English translations)
    tells which words the analyser does not know may be coded as nouns,
    adjectives or adverbs."""
    english_classes = english_classes or {}
    # Gather every lemma's forms from all analysed surfaces.
    noun_gender: dict = {}
    noun_plural: dict = {}
    verbs: dict = {}
    adjectives: dict = collections.defaultdict(dict)
    adverbs: set = set()
    for surface, found in analyses.items():
        for a in found:
            t = a.tags
            if not t:
                continue
            if t[0] == "n" and len(t) >= 3:
                if t[2] == "sg" and surface == a.lemma:
                    noun_gender.setdefault(a.lemma, t[1])
                elif t[2] == "pl":
                    noun_plural.setdefault(a.lemma, surface)
            elif t[0] == "vblex":
                v = verbs.setdefault(a.lemma, {"sep": "sep" in t})
                rest = tuple(x for x in t[1:] if x not in ("sep", "fs"))
                if rest == ("pres", "p1", "sg") and "fs" not in t:
                    v.setdefault("present1", surface)
                elif rest == ("pres", "p3", "sg") and "fs" not in t:
                    v.setdefault("present3", surface)
                elif rest == ("past", "p3", "sg") and "fs" not in t:
                    v.setdefault("past_singular", surface)
                elif rest == ("past", "pl") and "fs" not in t:
                    v.setdefault("past_plural", surface)
                elif rest == ("pp",):
                    v.setdefault("participle", surface)
            elif t[0] == "adj":
                # The inflected attributive form: "grote" (groot, which has
                # degrees); "totale" (totaal, which has none) is kept apart,
                # out of the measurements of the spelling rules.
                kind = "attr" if t[1:] == ("sint", "attr") else "attr_plain" if t[1:] == ("attr",) else \
                    "comp" if "comp" in t and "pred" in t else "sup" if "sup" in t and "pred" in t and "nt" in t else None
                if kind and (kind not in ("attr", "attr_plain") or surface != a.lemma):
                    adjectives[a.lemma].setdefault(kind, surface)
                if surface == a.lemma:
                    adjectives[a.lemma].setdefault("base", surface)
            elif t[0] == "adv" and surface == a.lemma:
                adverbs.add(a.lemma)

    if prefix_rules is not None:
        prefix_rules.update(measure_prefix_rules(verbs, particles, zijn_verbs, records, stats))

    # The weak verbs Hunspell's forms give, measured on the analyser's verbs
    # whose forms the rule finds in the list.
    weak_checks = weak_wrong = 0
    for lemma, v in verbs.items():
        if v.get("sep") or not lemma.endswith("en"):
            continue
        theirs = hunspell_verb_entry(lemma, hunspell, {}, zijn_verbs, records, collections.Counter())
        mine = verb_entry(lemma, verbs, particles, zijn_verbs, records, collections.Counter()) if theirs else None
        if theirs and mine:
            weak_checks += 1
            weak_wrong += theirs.codes != mine.codes or theirs.stem != mine.stem
    stats[f"verb rule weak forms from Hunspell: {weak_checks} known verbs, error rate "
          f"{weak_wrong / weak_checks if weak_checks else 0:.1%}"] = 1

    # Suffix rules for the gender of nouns the analyser lacks, kept when their
    # error rate on the analyser's nouns is low.
    rules = []
    for suffix, gender in gender_suffix_rules():
        known = [g for lemma, g in noun_gender.items() if lemma.endswith(suffix) and len(lemma) > len(suffix) + 1]
        if len(known) < 10:
            continue
        wrong = sum(1 for g in known if GENDER_CLASSES.get(g) != GENDER_CLASSES[gender])
        rate = wrong / len(known)
        used = rate <= MAX_SUFFIX_ERROR
        stats[f"gender suffix -{suffix}: {len(known)} known nouns, error rate {rate:.1%}"
              f" ({'used' if used else 'not used'})"] = 1
        if used:
            rules.append((suffix, gender))

    # A compound takes the gender and plural of its last part: measured on
    # the analyser's own compounds.
    def noun_plural_of(lemma: str) -> str | None:
        return noun_plural.get(lemma) or hunspell_plural(lemma, hunspell)

    def is_word(text: str) -> bool:
        return len(text) >= MIN_COMPOUND_PART and (text in noun_gender or text in hunspell or text in analyses)

    def head_of(word: str) -> str | None:
        """The last part of a compound: a noun whose plural is known, after
        a first part that is a word itself (with a linking "s", "e" or "en")."""
        for head in compound_heads(word):
            if head not in noun_gender or not noun_plural_of(head):
                continue
            first = word[:-len(head)]
            if is_word(first) or any(first.endswith(link) and is_word(first[:-len(link)]) for link in ("s", "e", "en")):
                return head
        return None

    def neuter(gender: str) -> bool:
        return GENDER_CLASSES.get(gender) == "4"

    def suffix_gender(word: str) -> str | None:
        return next((g for s, g in rules if word.endswith(s) and len(word) > len(s) + 1), None)

    # The error rates count the article's errors (de or het): masculine and
    # feminine nouns share "de", and the analyser itself writes many "de"
    # nouns as either.
    gender_checks = gender_wrong = plural_checks = plural_wrong = 0
    for lemma, gender in noun_gender.items():
        head = head_of(lemma)
        if head is None or suffix_gender(lemma) is not None:
            continue
        gender_checks += 1
        gender_wrong += neuter(gender) != neuter(noun_gender[head])
        actual = noun_plural_of(lemma)
        if actual:
            plural_checks += 1
            plural_wrong += actual != lemma[:-len(head)] + noun_plural_of(head)
    gender_rate = gender_wrong / gender_checks if gender_checks else 1.0
    plural_rate = plural_wrong / plural_checks if plural_checks else 1.0

    # The regular plural rules, measured on the analyser's nouns.
    regular_checks = regular_wrong = 0
    for lemma in noun_gender:
        actual = noun_plural_of(lemma)
        derived = regular_plural(lemma)
        if actual and derived:
            regular_checks += 1
            regular_wrong += actual != derived

    regular_rate = regular_wrong / regular_checks if regular_checks else 1.0
    stats[f"plural rule regular endings: {regular_checks} known nouns, error rate {regular_rate:.1%}"
          " (used where neither Hunspell nor a compound's last part gives the plural)"] = 1

    # The "-ie" plural rule, measured on the analyser's and Hunspell's nouns in "-ie".
    ie_checks = ie_wrong = 0
    for lemma in noun_gender:
        actual = noun_plural_of(lemma)
        derived = ie_plural(lemma)
        if actual and derived:
            ie_checks += 1
            ie_wrong += actual != derived
    ie_rate = ie_wrong / ie_checks if ie_checks else 1.0
    ie_used = ie_rate <= MAX_SUFFIX_ERROR and ie_checks >= 10
    stats[f"plural rule -ie: {ie_checks} known nouns, error rate {ie_rate:.1%}"
          f" ({'used' if ie_used else 'not used'} where no source gives the plural)"] = 1

    # Suffixes that make adjectives: measured on the analyser's words that
    # end in one, the share it reads as something else.
    suffix_checks = suffix_wrong = 0
    for surface, found in analyses.items():
        if any(surface.endswith(e) and len(surface) > len(e) + 2 for e in ADJECTIVE_SUFFIXES):
            lemmas = [a for a in found if a.tags and a.lemma == surface]
            if lemmas:
                suffix_checks += 1
                suffix_wrong += not any(a.tags[0] == "adj" for a in lemmas)
    suffix_rate = suffix_wrong / suffix_checks if suffix_checks else 1.0
    adjective_suffix_used = suffix_rate <= MAX_SUFFIX_ERROR and suffix_checks >= 10
    stats[f"adjective rule suffix -{', -'.join(ADJECTIVE_SUFFIXES)}: {suffix_checks} known words, read as another"
          f" class {suffix_rate:.1%} ({'used' if adjective_suffix_used else 'not used'} where English gives no class)"] = 1

    # Adjectives in an unstressed "-en" keep their form before a noun
    # ("een verborgen bestand"): measured on the analyser's adjectives of that
    # shape, the share whose inflected form differs from the word.
    en_checks = en_wrong = 0
    for lemma, forms in adjectives.items():
        if "base" in forms and en_adjective_shape(lemma):
            en_checks += 1
            en_wrong += "attr" in forms and forms["attr"] != lemma
    en_rate = en_wrong / en_checks if en_checks else 1.0
    en_used = en_rate <= MAX_SPELLED_ERROR and en_checks >= 10
    stats[f"adjective rule uninflected -en: {en_checks} known adjectives, error rate {en_rate:.1%}"
          f" ({'used' if en_used else 'not used'})"] = 1

    # Unstressed prefixes that make neuter nouns of verbs ("geheugen",
    # "bestand", "verschil", "ontwerp"), measured on the analyser's nouns no
    # suffix or last part reaches; a prefix rule is kept when it errs less
    # than the most likely gender would on the same nouns.
    def split_after_prefix(word: str) -> bool:
        """A compound whose first part only begins like a prefix: "verf" +
        "spuit", "bes" + "tand"; its gender is its last part's."""
        return any(is_word(word[:i]) and is_word(word[i:]) for i in range(4, len(word) - 2))

    prefix_rules = []
    for prefix, gender in gender_prefix_rules():
        known = [g for lemma, g in noun_gender.items()
                 if g in GENDER_CLASSES and lemma.startswith(prefix) and len(lemma) >= len(prefix) + 3
                 and not lemma.endswith(NOT_BY_PREFIX) and not split_after_prefix(lemma) and suffix_gender(lemma) is None and head_of(lemma) is None]
        if len(known) < 10:
            continue
        wrong = sum(1 for g in known if neuter(g) != neuter(gender))
        rate = wrong / len(known)
        # On these nouns the other article errs 1 - rate: the prefix's
        # article is used where it errs less than the other would.
        used = rate < 0.5
        stats[f"gender prefix {prefix}-: {len(known)} known nouns, de/het error rate {rate:.1%}, the other article"
              f" {1 - rate:.1%} ({'used' if used else 'not used'} where no suffix or last part gives the gender)"] = 1
        if used:
            prefix_rules.append((prefix, gender))

    def prefix_gender(word: str) -> str | None:
        # A person in "-er", "-aar", "-ier", "-or" or "-ist" takes "de"
        # whatever its prefix ("beheerder", "verkoper"), and so do most
        # nouns in "-e".
        if word.endswith(NOT_BY_PREFIX) or split_after_prefix(word):
            return None
        return next((g for p, g in prefix_rules if word.startswith(p) and len(word) >= len(p) + 3), None)

    # The most likely gender of a noun with no other source for it.
    classes = collections.Counter(GENDER_CLASSES.get(g) for lemma, g in noun_gender.items()
                                  if g in GENDER_CLASSES and suffix_gender(lemma) is None and head_of(lemma) is None)
    total = sum(classes.values())
    common = classes["1"] + classes["3"]
    likely_class = "4" if classes["4"] > common else "1" if classes["1"] >= classes["3"] else "3"
    likely_gender = next(g for g, c in GENDER_CLASSES.items() if c == likely_class)
    likely_share = (classes["4"] if likely_class == "4" else common) / total if total else 0
    stats[f"gender rule most likely class \"{likely_class}\": {total} known nouns no other rule reaches, "
          f"de/het error rate {1 - likely_share:.1%} (used when nothing else gives the gender; "
          "a Dutch-to-English entry hardly depends on it)"] = 1

    # A compound's last part is used where it errs rarely, or more rarely
    # than the rule that would otherwise decide.
    compound_gender_used = gender_rate <= MAX_COMPOUND_ERROR or gender_rate < 1 - likely_share
    compound_plural_used = plural_rate <= MAX_COMPOUND_ERROR or plural_rate < regular_rate
    stats[f"gender rule compound's last part: {gender_checks} known compounds, de/het error rate {gender_rate:.1%}"
          f" ({'used' if compound_gender_used else 'not used'})"] = 1
    stats[f"plural rule compound's last part: {plural_checks} known compounds, error rate {plural_rate:.1%}"
          f" ({'used' if compound_plural_used else 'not used'})"] = 1

    # The spelling rules of an adjective's inflected form, measured on the
    # analyser's adjectives.
    spelled_checks = spelled_wrong = 0
    for lemma, forms in adjectives.items():
        attributive = spelled_attributive(lemma)
        if "attr" in forms and attributive is not None and "base" in forms:
            spelled_checks += 1
            spelled_wrong += attributive != forms["attr"]
    spelled_rate = spelled_wrong / spelled_checks if spelled_checks else 1.0
    spelled_used = spelled_rate <= MAX_SPELLED_ERROR
    stats[f"adjective rule inflected form by spelling: {spelled_checks} known adjectives, error rate "
          f"{spelled_rate:.1%} ({'used' if spelled_used else 'not used'})"] = 1

    def lemmas_of(word: str) -> list:
        found = analyses.get(word, [])
        out = []
        for a in found:
            if a.lemma not in out:
                out.append(a.lemma)
        return out

    lexicon: dict = collections.defaultdict(list)

    def add(word: str, dw: DutchWord | None, source: str, lemma: str):
        if dw is None:
            return
        dw.lemma = lemma  # the word the entry is for, an inflected WORD's lemma
        if all(d.codes != dw.codes or d.stem != dw.stem for d in lexicon[word]):
            lexicon[word].append(dw)
            stats[f"Dutch {source}"] += 1

    for word in sorted(wanted):
        low = word
        candidates = lemmas_of(low) or [low]
        for lemma in candidates:
            if lemma != word:
                stats["Dutch words lemmatised to another lemma"] += 1
            if lemma in noun_gender:
                plural = noun_plural.get(lemma)
                if plural is None:
                    plural = hunspell_plural(lemma, hunspell)
                if plural is None:
                    # No source gives the plural: its last part's or the regular one.
                    head = head_of(lemma)
                    if head is not None and compound_plural_used:
                        plural = lemma[:-len(head)] + noun_plural_of(head)
                    else:
                        plural = regular_plural(lemma) or (ie_plural(lemma) if ie_used else None)
                add(word, noun_codes(lemma, noun_gender[lemma], plural, records, counts), "nouns (apertium gender)", lemma)
            if lemma in verbs:
                scratch = collections.Counter()
                dw = verb_entry(lemma, verbs, particles, zijn_verbs, records, scratch)
                if dw is not None:
                    add(word, dw, "verbs (apertium forms)", lemma)
                else:
                    # The analyser lacks a form: a weak verb's forms from Hunspell.
                    dw = hunspell_verb_entry(lemma, hunspell, particles, zijn_verbs, records, collections.Counter())
                    if dw is not None:
                        add(word, dw, "verbs (apertium lemma, Hunspell weak forms)", lemma)
                    else:
                        counts.update(scratch)
            if lemma in adjectives and "base" in adjectives[lemma]:
                a = adjectives[lemma]
                add(word, adjective_codes(lemma, a.get("attr", a.get("attr_plain")), a.get("comp"), a.get("sup"), records,
                                          counts),
                    "adjectives (apertium forms)", lemma)
            if lemma in adverbs:
                add(word, DutchWord(lemma, lemma, "d", [lemma]), "adverbs (apertium)", lemma)
        # A word with no entry of its own (the analyser does not know it, or
        # knows it only as a form of another word: "rij" of "rijden",
        # "invoer" of "invoeren") is coded by the rules below.
        has_base = any(d.lemma == word for d in lexicon.get(word, []))
        english = english_classes.get(word, set())
        if not has_base and word.endswith("en") and word.isalpha() and (word not in analyses or "v" in english):
            dw = hunspell_verb_entry(word, hunspell, particles, zijn_verbs, records, counts)
            if dw is not None:
                add(word, dw, "verbs (Hunspell weak forms)", word)
                continue
        found = analyses.get(word, [])
        if (not has_base and english == {"a"} and word.isalpha() and word.islower() and found
                and all(a.tags and (a.tags[0] == "adj" or (a.tags[0] == "vblex" and ("pp" in a.tags or "past" in a.tags)))
                        for a in found)):
            # Only an adjective in English, and to the analyser nothing but a
            # participle (or an adjective it could not code): an adjective.
            # One in "-en" keeps its form before a noun, with "meer" and
            # "meest" for its degrees ("verborgen", "tevreden"); another takes
            # the spelling rules' forms ("gebruikt": gebruikte).
            if en_adjective_shape(word):
                if en_used:
                    add(word, DutchWord(word, word, codes_text("a", "-", byte(2 | 8)), [word], by_spelling=True),
                        "adjectives (uninflected -en, class of the English)", word)
            else:
                add(word, regular_adjective(word, counts, records, spelled_used),
                    "adjectives (participle to the analyser, class of the English)", word)
            continue
        if (not has_base and not english and word not in analyses and word in hunspell and adjective_suffix_used
                and any(word.endswith(e) and len(word) > len(e) + 2 for e in ADJECTIVE_SUFFIXES)):
            # No class from English (a phrase or a word WordNet lacks): an
            # adjective by a suffix that makes adjectives ("aanbevelenswaardig",
            # "beweegbaar", "arbeidzaam").
            add(word, regular_adjective(word, counts, records, spelled_used),
                "adjectives (adjective suffix, no class in English)", word)
            continue
        analysed_noun = any(a.tags and a.tags[0] == "n" for a in analyses.get(word, []))
        # A frequent verb form ("leest" of "lezen") never becomes a noun of
        # its own: only a word the analyser reads as a present stem (the
        # "ik" form: "invoer", "uitvoer") may.
        verb_form = any(a.tags and a.tags[0] == "vblex"
                        and tuple(x for x in a.tags[1:] if x not in ("sep", "fs")) != ("pres", "p1", "sg")
                        for a in analyses.get(word, []))
        if not has_base and word.isalpha() and word.islower() and (
                word not in analyses or ("n" in english and not analysed_noun and not verb_form)):
            adjective_ending = any(word.endswith(e) and len(word) > len(e) + 2 for e in REGULAR_ADJECTIVE_ENDINGS)
            if word.endswith("loos") and len(word) > 6:
                # "-loos" makes adjectives and nothing else ("kosteloos",
                # "draadloos"): an adjective whatever class the English pair
                # has ("wireless" is a noun too), inflected as "boos" is
                # (kosteloze, kostelozer, kosteloost).
                stem = word[:-2] + "z"
                dw = adjective_codes(word, stem + "e", stem + "er", word + "t", records, counts)
                if dw is not None:
                    add(word, dw, "adjectives (suffix -loos, whatever the English class)", word)
                    continue
            if english and ("n" not in english or ("a" in english and adjective_ending)):
                # Not a noun in English, or an adjective by its ending too
                # ("handmatig", manual): an adjective or adverb by the English
                # word's class.
                if "a" in english:
                    add(word, regular_adjective(word, counts, records, spelled_used),
                        "adjectives (regular forms, class of the English)", word)
                elif english == {"d"}:
                    add(word, DutchWord(word, word, "d", [word]), "adverbs (class of the English)", word)
                else:
                    counts["Dutch word unknown to the analyser, no noun, adjective or adverb in English"] += 1
                continue
            # A noun the analyser does not know: Hunspell's plural, or its
            # last part's, or the regular one; the gender of a suffix rule,
            # of its last part, or the most likely one. A word in "-en" or
            # "-s" that Hunspell does not list as a singular is taken for a
            # plural or an infinitive, never for a singular noun.
            plural = hunspell_plural(word, hunspell)
            if plural is None and (word.endswith("en") or (word.endswith("s") and is_word(word[:-1]))):
                counts["Dutch word in -en or -s unknown to the analyser (a plural or infinitive)"] += 1
                continue
            head = head_of(word)
            plural_source = "Hunspell plural"
            if plural is None and head is not None and compound_plural_used:
                plural = word[:-len(head)] + noun_plural_of(head)
                plural_source = "plural of the last part"
            if plural is None:
                plural = regular_plural(word)
                plural_source = "regular plural"
            if plural is None and ie_used:
                plural = ie_plural(word)
                plural_source = "-ie plural"
            if plural is None:
                counts["Dutch noun unknown to the analyser whose plural no source or rule gives"] += 1
                continue
            gender = suffix_gender(word)
            gender_source = "gender by suffix"
            if gender is None and head is not None and compound_gender_used:
                gender = noun_gender[head]
                gender_source = "gender of the last part"
            if gender is None and prefix_gender(word) is not None:
                gender = prefix_gender(word)
                gender_source = "gender by prefix"
            if gender is None:
                gender = likely_gender
                gender_source = "most likely gender"
            add(word, noun_codes(word, gender, plural, records, counts), f"nouns ({plural_source}, {gender_source})",
                word)
    return lexicon


# ---------------------------------------------------------------------------
# Verbs made of a prefix and a coded verb


# A separable particle whose verbs the analyser reads as inseparable at
# least this often is not split off ("doorzien", "overtreden").
MAX_SEPARABLE_ERROR = 0.10
# A particle is split off only when the analyser shows it before this many
# verbs: "mis-", "achter-" and "weer-" begin inseparable verbs too.
MIN_SEPARABLE_CHECKS = 3


def set_field(codes: str, i: int, value: str) -> str:
    fields = [f.strip() for f in codes.split("|")]
    while len(fields) <= i:
        fields.append("-")
    fields[i] = value
    return " | ".join(fields)


def codes_field(codes: str, i: int) -> str:
    fields = [f.strip() for f in codes.split("|")]
    return fields[i] if i < len(fields) else "-"


def separable_from_base(codes: str, slot: int, transitive_mark: bool) -> str:
    """A separable verb's codes from its base verb's: the particle's slot as
    byte 1 and, on the English-to-Dutch side, the particle mark "t" as f1."""
    features = codes_field(codes, 2).split()
    if features:
        features[0] = "t" if transitive_mark else "-"
    return set_field(set_field(codes, 1, byte(slot)), 2, " ".join(features))


def inseparable_from_base(codes: str, prefix: str) -> str | None:
    """An inseparable verb's codes from its base verb's (vangen: vervangen,
    talen: betalen): the participle loses "ge-" (f4 bit 7) and a stem change
    moves by the prefix's length."""
    features = codes_field(codes, 2).split()
    if len(features) != 4 or not features[3].startswith("#"):
        return None
    f4 = int(features[3][1:]) | 128
    features[3] = byte(f4)
    out = set_field(codes, 2, " ".join(features))
    ec2 = codes_field(codes, 4)
    if ec2 not in ("-", ""):
        m = re.fullmatch(r"#(\d+)#(\d+)", ec2)
        if not m:
            return None
        out = set_field(out, 4, f"#{int(m.group(1)) + len(prefix)}#{m.group(2)}")
    return out


def measure_prefix_rules(verbs: dict, particles: dict, zijn_verbs: set, records, stats) -> dict:
    """Measures on the analyser's own verbs how well a verb's codes follow
    from its base verb's: per particle, the share of its verbs the analyser
    reads as inseparable; for the inseparable prefixes, the share whose codes
    differ from the base's with the participle's "ge-" taken off. Returns
    {"separable": particles to split off, "inseparable": prefixes to use}."""
    scratch = collections.Counter()
    coded: dict = {}

    def code(lemma):
        if lemma not in coded:
            coded[lemma] = verb_entry(lemma, verbs, particles, zijn_verbs, records, scratch) if lemma in verbs else None
        return coded[lemma]

    per_particle = collections.defaultdict(lambda: [0, 0])
    for lemma, v in verbs.items():
        for p in particles:
            base = lemma[len(p):]
            if lemma.startswith(p) and base in verbs and not verbs[base].get("sep") and len(base) >= 4:
                per_particle[p][0] += 1
                per_particle[p][1] += not v.get("sep")
    separable = set()
    for p in particles:
        checks, wrong = per_particle.get(p, (0, 0))
        rate = wrong / checks if checks else 0.0
        used = rate <= MAX_SEPARABLE_ERROR and checks >= MIN_SEPARABLE_CHECKS
        if checks:
            stats[f"verb rule separable particle {p}-: {checks} known verbs, inseparable {rate:.1%}"
                  f" ({'used' if used else 'not used'})"] = 1
        if used:
            separable.add(p)
    checks = wrong = 0
    for lemma in verbs:
        for prefix in INSEPARABLE_PREFIXES:
            base = lemma[len(prefix):]
            if not lemma.startswith(prefix) or base not in verbs or len(base) < 4 or verbs[lemma].get("sep"):
                continue
            mine, theirs = code(lemma), code(base)
            if mine is None or theirs is None or verbs[base].get("sep"):
                continue
            checks += 1
            derived = inseparable_from_base(theirs.codes, prefix)
            wrong += derived != mine.codes or prefix + theirs.stem != mine.stem
    rate = wrong / checks if checks else 1.0
    used = rate <= MAX_SEPARABLE_ERROR
    stats[f"verb rule inseparable prefix + base verb: {checks} known verbs, error rate {rate:.1%}"
          f" ({'used' if used else 'not used'})"] = 1
    return {"separable": separable, "inseparable": INSEPARABLE_PREFIXES if used else ()}


# Adjective endings whose inflected form is the word + "e" and whose degrees
# the spelling tells: "-isch" and a present participle take "meer"/"meest".
REGULAR_ADJECTIVE_ENDINGS = ("ig", "lijk", "isch", "iel", "air", "ant", "ent", "end")
# Suffixes that make Dutch adjectives (and no nouns): a word in one of them
# is an adjective when nothing else tells its class.
ADJECTIVE_SUFFIXES = ("ig", "lijk", "isch", "baar", "zaam", "loos")


DIPHTHONGS = ("ie", "ij", "ei", "ou", "au", "ui", "eu", "oe", "uw")


def spelled_attributive(word: str) -> str | None:
    """The inflected form ("-e") of a Dutch adjective by the spelling rules:
    a long vowel written double before the last consonant is written single
    (groot: grote), "f" and "s" after a long vowel or a diphthong are voiced
    (lief: lieve, wijs: wijze), the consonant after the short vowel of a
    word of one syllable is doubled (dik: dikke). None where the spelling
    does not tell: a vowel at the end, or a short vowel before one consonant
    in a longer word, whose stress decides."""
    if not word.isalpha() or not word.islower() or len(word) < 2 or word[-1] in VOWELS:
        return None
    last = word[-1]
    voiced = {"f": "v", "s": "z"}.get(last, last)
    m = re.match(r"^(.*?)(aa|ee|oo|uu)([^aeiouy])$", word)
    if m and not m.group(1).endswith(("a", "e", "o", "u", "i")):
        return m.group(1) + m.group(2)[0] + voiced + "e"
    if word[:-1].endswith(DIPHTHONGS) or word.endswith(DIPHTHONGS):
        return word[:-1] + voiced + "e"
    if word[-2] in VOWELS:
        syllables = len(re.findall(r"[aeiouy]+", word))
        if syllables == 1 and last not in "wx":
            return word + last + "e"
        return None
    return word + "e"


def regular_adjective(word: str, counts, records=None, spelled: bool = False) -> DutchWord | None:
    """An adjective the analyser does not know: by an ending that tells its
    forms, or (SPELLED, when the spelling rules are measured good enough) by
    the spelling rules, with "-er" and "-st" for its degrees."""
    ending = next((e for e in REGULAR_ADJECTIVE_ENDINGS if word.endswith(e) and len(word) > len(e) + 2), None)
    if ending is None and spelled and records is not None:
        attributive = spelled_attributive(word)
        if attributive is not None and attributive == word + word[-1] + "e":
            # The inflection doubles the consonant after a short vowel by itself (dik: dikke, dikker).
            return DutchWord(word, word, codes_text("a", "-", byte(1 | 4)), [word], by_spelling=True)
        if attributive is not None:
            stem = attributive[:-1]
            comparative = word + "der" if word.endswith("r") else stem + "er"
            superlative = word + ("t" if word.endswith("s") else "st")
            dw = adjective_codes(word, attributive, comparative, superlative, records, collections.Counter())
            if dw is not None:
                dw.by_spelling = True
                return dw
    if ending is None:
        counts["Dutch adjective unknown to the analyser whose forms its ending does not tell"] += 1
        return None
    bits = 2 | 8 if ending in ("isch", "end") else 1 | 4
    return DutchWord(word, word, codes_text("a", "-", byte(bits)), [word])


def hunspell_verb_entry(infinitive: str, hunspell: dict, particles: dict, zijn_verbs: set, records,
                        counts) -> DutchWord | None:
    """A verb the analyser does not know, conjugated from Hunspell's weak
    forms; a separable verb ("opwaarderen") when a particle is followed by
    such a verb and the list holds the participle with the particle before
    "ge-" ("opgewaardeerd")."""
    for p in sorted(particles, key=len, reverse=True):
        if not infinitive.startswith(p) or len(infinitive) - len(p) < 4:
            continue
        base = infinitive[len(p):]
        forms = hunspell_weak_verb(base, hunspell)
        if forms is None:
            continue
        # The list holds the participle with the particle ("opgewaardeerd"),
        # or the base's strong participle and the whole verb's weak forms
        # ("geraden", "afraadde": afraden, afgeraden).
        whole = hunspell.get(p + forms.present1) or {}
        strong = forms.participle == "ge" + base and any(tag == "VBh1" for tag in whole.values())
        if (p + forms.participle) not in hunspell and not strong:
            continue
        auxiliary = "S" if base in zijn_verbs or infinitive in zijn_verbs else "H"
        return verb_codes(forms, particles[p], auxiliary, records, counts)
    forms = hunspell_weak_verb(infinitive, hunspell)
    if forms is not None:
        auxiliary = "S" if infinitive in zijn_verbs else "H"
        return verb_codes(forms, 0, auxiliary, records, counts)
    return None


def hunspell_plural(lemma: str, hunspell: dict) -> str | None:
    forms = hunspell.get(lemma)
    if not forms:
        return None
    for form, tag in forms.items():
        if tag == "NN2" and form != lemma:
            return form
    return None


KOFSCHIP = set("tkfsp")


def weak_stem_candidates(infinitive: str) -> list:
    """The spellings a weak verb's stem may take: the infinitive without
    "-en", a doubled consonant made single, an open syllable's vowel
    doubled, "v" and "z" written "f" and "s"."""
    base = infinitive[:-2]
    out = [base]
    if len(base) >= 2 and base[-1] == base[-2]:
        out.append(base[:-1])
    m = re.match(r"^(.*[^aeiou])([aeou])([^aeiouy])$", base)
    if m:
        # An open syllable ("do-pen", "be-ra-men"): its vowel is long, so the
        # stem writes it double, and the short spelling is another verb's
        # stem ("dop" of "doppen", "wet" of "wetten"). An "e" after an
        # earlier syllable is mostly unstressed ("veranderen", "tekenen"):
        # both are tried, the short one first.
        long = m.group(1) + m.group(2) * 2 + m.group(3)
        if m.group(2) == "e" and len(re.findall(r"[aeiouy]+", base)) >= 2:
            out.append(long)
        else:
            out = [long]
    m = re.match(r"^(.*i)ë([^aeiouy])$", base)
    if m:
        out.append(m.group(1) + "ee" + m.group(2))  # definiëren: definieer
    if infinitive.endswith("eren") and len(infinitive) > 6 and infinitive[-5] not in "aeiouië":
        out.append(infinitive[:-4] + "eer")  # instrueren: instrueer, accumuleren: accumuleer
    more = []
    for c in out:
        if c.endswith("v"):
            more.append(c[:-1] + "f")
        elif c.endswith("z"):
            more.append(c[:-1] + "s")
    return out + more


def hunspell_weak_verb(infinitive: str, hunspell: dict) -> VerbForms | None:
    """A weak verb's forms from Hunspell's list: the stem entry whose past
    forms ("-de"/"-te", "-den"/"-ten") the list holds."""
    if not infinitive.endswith("en"):
        return None
    for stem in weak_stem_candidates(infinitive):
        # The list holds some verbs by their third person ("accumuleert").
        forms = hunspell.get(stem) or hunspell.get(stem + "t")
        if not forms:
            continue
        past = [f for f, tag in forms.items() if tag == "VBh1"]
        past_pl = [f for f, tag in forms.items() if tag == "VBh"]
        if len(past) != 1 or len(past_pl) != 1:
            continue
        original = infinitive[-3]  # the consonant before "-en" decides "te" or "de"
        voiceless = original in KOFSCHIP or infinitive.endswith("chen")
        ending = "t" if voiceless else "d"
        if past[0] != stem + ending + "e" and not (stem.endswith(ending) and past[0] == stem + "e"):
            continue
        present3 = stem if stem.endswith("t") else stem + "t"
        participle_stem = stem if stem.endswith(("t", "d")) else stem + ending
        ge = "geë" if participle_stem[0] == "e" else "geï" if participle_stem[0] == "i" else "ge"
        with_ge = (ge + participle_stem[1:]) if ge != "ge" else "ge" + participle_stem
        # A prefix only where a syllable follows it ("verven" is no ver-verb).
        prefixed = any(infinitive.startswith(p) and re.search(r"[aeiouy]", infinitive[len(p):-2])
                       for p in INSEPARABLE_PREFIXES)
        participle = participle_stem if prefixed else with_ge
        if not prefixed and with_ge not in hunspell and "ge" + infinitive in hunspell:
            # A strong participle ("gescheiden", "geraden"): checked first,
            # since a stem ending in "d" is often a noun of its own ("raad")
            # that would pass for a participle without "ge-".
            participle = "ge" + infinitive
        elif not prefixed and with_ge not in hunspell and participle_stem in hunspell and participle_stem != stem:
            # The list writes the participle without "ge-": an inseparable
            # prefix of its own ("ondersteund", "voltooid", "omringd"). A
            # stem in "d" or "t" is its own participle stem, which the list
            # holds as the present: no evidence.
            participle = participle_stem
        return VerbForms(infinitive, stem, present3, past[0], past_pl[0], participle)
    return None


def candidate_forms(word: str) -> set:
    """Spellings a Dutch word's inflected forms may take (plural, attributive,
    degree, conjugation), offered to the analyser with the word: only the
    ones it analyses as forms of the word are used."""
    out = set()
    if not word.isalpha():
        return out
    stems = {word}
    if len(word) >= 3 and word[-1] not in "aeiou":
        if word[-2] in "aeiou" and word[-3] not in "aeiou":
            stems.add(word + word[-1])  # kat: katt-
        if len(word) >= 4 and word[-2] == word[-3] and word[-2] in "aeou":
            stems.add(word[:-2] + word[-1])  # boom: bom-
    for st in list(stems):
        if st.endswith("f"):
            stems.add(st[:-1] + "v")
        elif st.endswith("s"):
            stems.add(st[:-1] + "z")
    for st in stems:
        for ending in ("en", "e", "er", "ere", "ën", "eren"):
            out.add(st + ending)
    for ending in ("s", "'s", "n", "st", "ste", "der"):
        out.add(word + ending)
    if word.endswith("heid"):
        out.add(word[:-4] + "heden")
    if word.endswith("en") and len(word) > 4:
        for st in weak_stem_candidates(word):
            for ending in ("", "t", "de", "te", "den", "ten", "d"):
                out.add(st + ending)
            out.add("ge" + st + "d")
            out.add("ge" + st + "t")
    return out


def verb_entry(lemma: str, verbs: dict, particles: dict, zijn_verbs: set, records, counts) -> DutchWord | None:
    v = verbs[lemma]
    slot = 0
    base = lemma
    if v.get("sep"):
        particle = None
        for p in sorted(particles, key=len, reverse=True):
            if lemma.startswith(p) and lemma[len(p):] in verbs:
                particle = p
                break
        if particle is None:
            counts["Dutch separable verb whose particle or base verb is not known"] += 1
            return None
        slot = particles[particle]
        base = lemma[len(particle):]
        v = verbs[base]
    forms = VerbForms(base, v.get("present1"), v.get("present3"), v.get("past_singular"), v.get("past_plural"),
                      v.get("participle"))
    auxiliary = "S" if base in zijn_verbs or lemma in zijn_verbs else "H"
    return verb_codes(forms, slot, auxiliary, records, counts)


# ---------------------------------------------------------------------------
# WordNet


@dataclass
class WordNet:
    classes: dict = field(default_factory=lambda: collections.defaultdict(set))  # lemma -> {"n","v","a","d"}
    senses: collections.Counter = field(default_factory=collections.Counter)  # lemma -> tagged sense count
    exceptions: dict = field(default_factory=dict)  # inflected form -> lemma

    def lemma(self, word: str) -> str:
        """The lemma of an English word: itself when WordNet has it, else
        the exception lists, else the regular endings."""
        w = word.lower()
        if w in self.classes:
            return w
        if w in self.exceptions:
            return self.exceptions[w]
        for ending, repl in (("ies", "y"), ("es", ""), ("s", ""), ("ed", ""), ("ed", "e"), ("ing", ""),
                             ("ing", "e"), ("er", ""), ("est", ""), ("er", "e"), ("est", "e")):
            if w.endswith(ending) and len(w) > len(ending) + 1:
                cand = w[:-len(ending)] + repl
                # "-er" and "-est" make an adjective's degrees, not nouns ("resolver")
                if cand in self.classes and (ending not in ("er", "est") or "a" in self.classes[cand]):
                    return cand
        return w


WORDNET_POS = {"noun": "n", "verb": "v", "adj": "a", "adv": "d"}


def read_wordnet(folder: str) -> WordNet:
    wn = WordNet()
    for name, cls in WORDNET_POS.items():
        index = os.path.join(folder, "index." + name)
        if os.path.exists(index):
            with open(index, encoding="latin-1") as f:
                for line in f:
                    if line.startswith(" "):
                        continue
                    parts = line.split()
                    if len(parts) < 4:
                        continue
                    lemma = parts[0].replace("_", " ")
                    wn.classes[lemma].add(cls)
                    # field: lemma pos synset_cnt p_cnt [ptr...] sense_cnt tagsense_cnt offsets
                    try:
                        p_cnt = int(parts[3])
                        tagged = int(parts[5 + p_cnt])
                    except (ValueError, IndexError):
                        tagged = 0
                    wn.senses[lemma] += tagged
        exc = os.path.join(folder, name + ".exc")
        if os.path.exists(exc):
            with open(exc, encoding="latin-1") as f:
                for line in f:
                    parts = line.split()
                    if len(parts) >= 2:
                        wn.exceptions.setdefault(parts[0].replace("_", " "), parts[1].replace("_", " "))
    return wn


WORDNET_DATA_POS = {"adj": "a", "adv": "d", "noun": "n", "verb": "v"}


def read_wordnet_derivations(folder: str) -> dict:
    """Word-to-word links of WordNet's data files: {"d": adverb -> the
    adjectives it derives from ("quickly": quick), "un": adjective ->
    antonyms ("unclear": clear), "n": noun -> adjectives it derives from
    ("darkness": dark), "syn": word -> its synonyms}. An adverb or noun is
    listed only when every one of its senses carries the link: a word with a
    sense of its own ("hardly", "business") is not. A synonym is listed only
    between two words of one sense each, in all word classes
    ("automobile": motorcar), so that the sense is the same, and never for a
    name ("Algerie"); "names": the words WordNet writes only with a capital
    ("Turkish", not "turkey")."""
    synsets: dict = {}  # (pos, offset) -> words
    links = []  # (pos, offset, source word index, pointer, target pos, target offset, target word index)
    senses = collections.Counter()  # (pos, word) -> synsets holding it
    names = set()  # words WordNet writes with a capital ("Algerie")
    common = set()  # words it writes in lower case in some synset
    for name, pos in WORDNET_DATA_POS.items():
        path = os.path.join(folder, "data." + name)
        if not os.path.exists(path):
            continue
        with open(path, encoding="latin-1") as f:
            for line in f:
                if line.startswith(" "):
                    continue
                fields = line.split(" | ")[0].split()
                try:
                    offset, n = fields[0], int(fields[3], 16)
                    typed = [re.sub(r"\(.*\)$", "", fields[4 + 2 * i]).replace("_", " ") for i in range(n)]
                    words = [w.lower() for w in typed]
                    i = 4 + 2 * n
                    count = int(fields[i])
                except (ValueError, IndexError):
                    continue
                synsets[(pos, offset)] = words
                names.update(w.lower() for w in typed if w != w.lower())
                common.update(w for w in typed if w == w.lower())
                for w in set(words):
                    senses[(pos, w)] += 1
                for k in range(count):
                    symbol, target, tpos, st = fields[i + 1 + 4 * k:i + 5 + 4 * k]
                    links.append((pos, offset, int(st[:2], 16), symbol, "a" if tpos in "as" else tpos, target,
                                  int(st[2:], 16)))
    found = collections.defaultdict(lambda: collections.defaultdict(set))  # (pos, word) -> symbol -> targets
    linked_senses = collections.defaultdict(set)  # (pos, word, symbol) -> offsets
    for pos, offset, source, symbol, tpos, target, tword in links:
        words = synsets.get((pos, offset))
        targets = synsets.get((tpos, target))
        if not words or not targets or source == 0 or tword == 0 or tpos != "a":
            continue
        if source > len(words) or tword > len(targets):
            continue
        w = words[source - 1]
        found[(pos, w)][symbol].add(targets[tword - 1])
        linked_senses[(pos, w, symbol)].add(offset)
    out = {"d": {}, "un": {}, "n": {}, "syn": {}, "names": names - common}
    total = collections.Counter()
    for (pos, w), n in senses.items():
        total[w] += n
    for (pos, offset), words in synsets.items():
        single = [w for w in dict.fromkeys(words) if total[w] == 1 and w.isalpha() and w not in names]
        for w in single:
            others = set(single) - {w}
            if others:
                out["syn"][w] = others
    for (pos, w), by_symbol in found.items():
        if pos == "d" and "\\" in by_symbol and len(linked_senses[(pos, w, "\\")]) == senses[(pos, w)]:
            out["d"][w] = by_symbol["\\"]
        elif pos == "a" and "!" in by_symbol:
            out["un"][w] = by_symbol["!"]
        elif pos == "n" and "+" in by_symbol and len(linked_senses[(pos, w, "+")]) == senses[(pos, w)]:
            out["n"][w] = by_symbol["+"]
    return out
