"""Every line of the curated senses file is present in the built general
dictionaries (the sources the build generated), ranked before every
translation of its reading that the senses file does not name: a "sense"
line in the English-to-Dutch one, a "dutch" line in the Dutch-to-English one.

    BUILT_EH=build/data/dictionaries/gen_EH.src \\
    BUILT_HE=build/data/dictionaries/gen_HE.src \\
    SENSES=data/dictionaries/gen_senses.src python3 -m unittest test_built_senses
"""
import os
import re
import unittest


def read_senses(path, kind="(?:sense|also|english)"):
    senses = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"^" + kind + r"\s+(.+?)\s*=\s*(.+?)\s*$", line.split("# ")[0].rstrip())
            if m:
                senses.append((m.group(1), m.group(2)))
    return senses


def read_entries(path):
    """key -> list of readings; a reading is a list of (expression words or
    "", translation text) in order."""
    entries = {}
    key = reading = None
    expression = ""
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = re.split(r"(?:^|\s)# ", raw.rstrip("\n"))[0].strip()
            kind, _, rest = line.partition(" ")
            if kind == "key":
                key = rest.strip().strip('"').lower()
                entries.setdefault(key, [])
            elif kind == "reading" and key is not None:
                reading = []
                entries[key].append(reading)
                expression = ""
            elif kind == "expression" and reading is not None:
                expression = " ".join(w.strip('"') for w in re.sub(r"\[[^\]]*\]", " ", rest).split())
            elif kind == "translation" and reading is not None:
                rest = re.sub(r"^(h[123]=\S+\s+)+", "", rest)
                words = [w.strip('"') for w in re.sub(r"\[[^\]]*\]", " ", rest).split()]
                reading.append((expression, " ".join(words)))
    return entries


def translates(text, dutch):
    """The translation stands for the Dutch word: the word itself, or the
    stem a verb is stored by (a separable verb's without its particle); a
    phrase ("resulter in" for "resulteren in") word by word."""
    if " " in dutch:
        words, texts = dutch.split(" "), text.split(" ")
        return len(words) == len(texts) and translates(texts[0], words[0]) and texts[1:] == words[1:]
    first = text.split(" ")[0]
    if text == dutch or first == dutch:
        return True
    return len(first) >= 2 and ((dutch.startswith(first) and len(dutch) - len(first) <= 3)
                                or dutch.endswith((first + "en", first + "an", first + first[-1] + "en")))


class BuiltSenses(unittest.TestCase):
    def test_every_sense_is_present_and_ranked_first(self):
        built, senses_path = os.environ.get("BUILT_EH"), os.environ.get("SENSES")
        if not built or not senses_path:
            self.skipTest("BUILT_EH and SENSES name the built source and the senses file")
        senses = read_senses(senses_path)
        self.assertGreater(len(senses), 0)
        entries = read_entries(built)
        named = {}
        for english, dutch in senses:
            named.setdefault(english.lower(), []).append(dutch)
        problems = []
        for english, dutch in senses:
            words = english.lower().split(" ")
            expression = " ".join(words[1:])
            placed = False
            for reading in entries.get(words[0], []):
                texts = [t for e, t in reading if e == expression]
                hits = [i for i, t in enumerate(texts) if translates(t, dutch)]
                if not hits:
                    continue
                # Only other senses of the same English may come before it.
                before = texts[:hits[0]]
                if all(any(translates(t, d) for d in named[english.lower()]) for t in before):
                    placed = True
                    break
            if not placed:
                problems.append(f"sense {english} = {dutch}")
        self.assertEqual(problems, [], "senses missing from the built dictionary or ranked after the word lists")

    def test_every_dutch_sense_is_first_among_its_words_translations(self):
        built, senses_path = os.environ.get("BUILT_HE"), os.environ.get("SENSES")
        if not built or not senses_path:
            self.skipTest("BUILT_HE and SENSES name the built source and the senses file")
        entries = read_entries(built)
        senses = read_senses(senses_path, "dutch")
        named = {}
        for dutch, english in senses:
            named.setdefault(dutch, []).append(english)
        problems = []
        for dutch, english in senses:
            # The key is the Dutch word, or the stem a verb is stored by; only
            # other senses of the same Dutch word may come before it.
            placed = False
            for key in (k for k in entries if translates(k, dutch)):
                for reading in entries[key]:
                    texts = [t for e, t in reading if e == ""]
                    if english in texts and all(t in named[dutch] for t in texts[:texts.index(english)]):
                        placed = True
            if not placed:
                problems.append(f"dutch {dutch} = {english}")
        self.assertEqual(problems, [], "Dutch senses missing from the built dictionary or not first")


if __name__ == "__main__":
    unittest.main()
