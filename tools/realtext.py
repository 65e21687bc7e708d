#!/usr/bin/env python3
"""Re-translates a real-text quality table and measures a manual's chrF.

The table is a UTF-8 TSV file with the header line

    id  source  output  human  rating  cause

and one sentence per row: the source sentence, the system's translation when
the row was last rated, the human translation of the same sentence, the
rating (A correct and natural, B understandable with small errors, C meaning
damaged, D wrong or unreadable; empty while not yet rated) and the causes of
the errors in words.

    tools/realtext.py --direction en-nl tests/realtext/en_nl.tsv
    tools/realtext.py --direction en-nl --update tests/realtext/en_nl.tsv
    tools/realtext.py --direction nl-en --chrf tests/realtext/nl_en.tsv

Every source is translated again with engine-host (one process for the whole
table, one sentence a paragraph), the rows whose output changed are shown
with their old rating, so that they can be rated again, and the counts of the
ratings are printed. --update writes the new outputs back into the table
(ratings and causes are kept: re-rate the rows listed as changed). --chrf also
translates the aptitude manual (its HTML pages, as a user would) and prints
the document chrF against the human translation: character 6-grams, beta 2,
the whole manual as one segment, both sides reduced to text the same way.

Exit status: 0 done, 1 a table, page or engine-host failure, 2 a bad command
line.
"""

import argparse
import collections
import concurrent.futures
import html.parser
import os
import subprocess
import sys
import tempfile

HEADER = ["id", "source", "output", "human", "rating", "cause"]
RATINGS = "ABCD"
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_ENGINE_HOST = os.path.join(ROOT, "build", "dist", "engine-host")
DEFAULT_MANUAL = "/usr/share/doc/aptitude/html"
LANGUAGES = {"en-nl": ("en", "nl"), "nl-en": ("nl", "en")}


class Failure(Exception):
    pass


# ---------------------------------------------------------------- the table

def read_table(path):
    try:
        with open(path, encoding="utf-8", newline="") as f:
            lines = f.read().split("\n")
    except (OSError, UnicodeDecodeError) as e:
        raise Failure(f"{path}: {e}")
    if lines and lines[-1] == "":
        lines.pop()
    if not lines or lines[0].rstrip("\r").split("\t") != HEADER:
        raise Failure(f"{path}:1: the header must be: " + "\t".join(HEADER))
    rows = []
    seen = set()
    for number, line in enumerate(lines[1:], start=2):
        line = line.rstrip("\r")
        if not line.strip():
            continue
        fields = line.split("\t")
        if len(fields) != len(HEADER):
            raise Failure(f"{path}:{number}: {len(fields)} fields, not {len(HEADER)}")
        row = dict(zip(HEADER, fields))
        if row["rating"] not in ("",) + tuple(RATINGS):
            raise Failure(f"{path}:{number}: rating {row['rating']!r} is none of {', '.join(RATINGS)}")
        if not row["source"].strip():
            raise Failure(f"{path}:{number}: empty source")
        if row["id"] in seen:
            raise Failure(f"{path}:{number}: id {row['id']!r} appears twice")
        seen.add(row["id"])
        rows.append(row)
    return rows


def one_line(text):
    return " ".join(text.split())


def write_table(path, rows):
    folder = os.path.dirname(os.path.abspath(path))
    fd, temporary = tempfile.mkstemp(dir=folder, prefix=".realtext-")
    try:
        with os.fdopen(fd, "w", encoding="utf-8", newline="") as f:
            f.write("\t".join(HEADER) + "\n")
            for row in rows:
                f.write("\t".join(one_line(row[k]) if k != "id" else row[k] for k in HEADER) + "\n")
        os.replace(temporary, path)
    except OSError as e:
        os.unlink(temporary)
        raise Failure(f"{path}: {e}")


def counts_line(rows):
    counts = collections.Counter(row["rating"] for row in rows)
    total = len(rows)
    rated = sum(counts[r] for r in RATINGS)
    parts = [f"{r} {counts[r]}" for r in RATINGS]
    line = f"ratings: {', '.join(parts)} of {total}"
    if rated:
        line += (f"; A or B {100.0 * (counts['A'] + counts['B']) / rated:.0f}%,"
                 f" D {100.0 * counts['D'] / rated:.0f}%")
    if rated < total:
        line += f"; {total - rated} not rated"
    return line


# ---------------------------------------------------------- the translation

def run_engine_host(engine_host, direction, arguments, text=None):
    command = [engine_host, "--direction", direction] + arguments
    try:
        done = subprocess.run(command, input=text, capture_output=True, encoding="utf-8", errors="replace")
    except OSError as e:
        raise Failure(f"{engine_host}: {e}")
    if done.returncode != 0:
        raise Failure(f"{' '.join(command)}: exit status {done.returncode}: {done.stderr.strip()}")
    return done.stdout


def translate_sentences(engine_host, direction, sentences):
    """Translates every sentence, all in one engine-host run: each sentence
    is a paragraph of its own, so that none runs into the next. Should the
    paragraphs not come back one for one, each sentence is run alone."""
    if not sentences:
        return []
    text = "\n\n".join(one_line(s) for s in sentences) + "\n"
    output = run_engine_host(engine_host, direction, ["--format", "text"], text)
    paragraphs = [one_line(p) for p in output.strip().split("\n\n")]
    if len(paragraphs) == len(sentences):
        return paragraphs
    print(f"realtext: {len(paragraphs)} paragraphs came back for {len(sentences)} sentences;"
          " translating one at a time", file=sys.stderr)
    return [one_line(run_engine_host(engine_host, direction, ["--format", "text"], one_line(s) + "\n"))
            for s in sentences]


# ---------------------------------------------------------------- the chrF

class TextOfPage(html.parser.HTMLParser):
    """The text a reader sees in the body of a page: no head, scripts or
    styles; a block element's edges separate words."""

    SKIPPED = {"head", "script", "style"}
    BLOCKS = {"address", "blockquote", "br", "dd", "div", "dl", "dt", "h1", "h2", "h3", "h4", "h5",
              "h6", "hr", "li", "ol", "p", "pre", "table", "td", "th", "tr", "ul"}

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.parts = []
        self.skipping = 0

    def handle_starttag(self, tag, attrs):
        if tag in self.SKIPPED:
            self.skipping += 1
        elif tag in self.BLOCKS:
            self.parts.append("\n")

    def handle_endtag(self, tag):
        if tag in self.SKIPPED:
            self.skipping = max(0, self.skipping - 1)
        elif tag in self.BLOCKS:
            self.parts.append("\n")

    def handle_data(self, data):
        if not self.skipping:
            self.parts.append(data)

    def text(self):
        lines = (" ".join(line.split()) for line in "".join(self.parts).split("\n"))
        return "\n".join(line for line in lines if line)


def page_text(markup):
    parser = TextOfPage()
    parser.feed(markup)
    parser.close()
    return parser.text()


def read_page(path):
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError as e:
        raise Failure(f"{path}: {e}")
    for encoding in ("utf-8", "latin-1"):
        try:
            return data.decode(encoding)
        except UnicodeDecodeError:
            continue
    raise Failure(f"{path}: cannot be decoded")


def ngram_counts(text, order):
    return collections.Counter(text[i:i + order] for i in range(len(text) - order + 1))


def chrf(hypothesis, reference, max_order=6, beta=2.0):
    """chrF of one segment: character n-grams of orders 1 to max_order with
    the white space removed; precision and recall averaged over the orders,
    then their F-score with recall weighted beta times. 0 to 100."""
    hypothesis = "".join(hypothesis.split())
    reference = "".join(reference.split())
    precisions, recalls = [], []
    for order in range(1, max_order + 1):
        h, r = ngram_counts(hypothesis, order), ngram_counts(reference, order)
        if not h or not r:
            continue
        matches = sum((h & r).values())
        precisions.append(matches / sum(h.values()))
        recalls.append(matches / sum(r.values()))
    if not precisions:
        return 0.0
    p, r = sum(precisions) / len(precisions), sum(recalls) / len(recalls)
    if p == 0 and r == 0:
        return 0.0
    return 100.0 * (1 + beta ** 2) * p * r / (beta ** 2 * p + r)


def manual_chrf(engine_host, direction, manual):
    source_language, target_language = LANGUAGES[direction]
    source_dir = os.path.join(manual, source_language)
    target_dir = os.path.join(manual, target_language)
    try:
        pages = sorted(set(n for n in os.listdir(source_dir) if n.endswith(".html"))
                       & set(n for n in os.listdir(target_dir) if n.endswith(".html")))
    except OSError as e:
        raise Failure(f"{manual}: {e} (the manual comes with aptitude-doc-en and aptitude-doc-nl)")
    if not pages:
        raise Failure(f"{manual}: no pages in both {source_language} and {target_language}")

    def translate(name):
        output = run_engine_host(engine_host, direction, ["--format", "html", os.path.join(source_dir, name)])
        return page_text(output)

    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        hypotheses = list(pool.map(translate, pages))
    references = [page_text(read_page(os.path.join(target_dir, name))) for name in pages]
    return len(pages), chrf("\n".join(hypotheses), "\n".join(references))


# -------------------------------------------------------------------- main

def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("table", nargs="?", help="the TSV table (id, source, output, human, rating, cause)")
    parser.add_argument("--direction", choices=sorted(LANGUAGES), default="en-nl")
    parser.add_argument("--update", action="store_true", help="write the new outputs into the table")
    parser.add_argument("--chrf", action="store_true", help="print the aptitude manual's document chrF")
    parser.add_argument("--engine-host", default=DEFAULT_ENGINE_HOST, help="default: build/dist/engine-host")
    parser.add_argument("--manual", default=DEFAULT_MANUAL,
                        help="folder with the manual's en/ and nl/ pages (default: %(default)s)")
    arguments = parser.parse_args()
    if arguments.table is None and not arguments.chrf:
        parser.error("give a TABLE, --chrf or both")
    if arguments.update and arguments.table is None:
        parser.error("--update needs a TABLE")

    try:
        if arguments.table is not None:
            rows = read_table(arguments.table)
            outputs = translate_sentences(arguments.engine_host, arguments.direction,
                                          [row["source"] for row in rows])
            changed = 0
            for row, output in zip(rows, outputs):
                if output == one_line(row["output"]):
                    continue
                changed += 1
                print(f"{row['id']} [{row['rating'] or '-'}] {row['source']}")
                print(f"    was: {row['output']}")
                print(f"    now: {output}")
                print(f"  human: {row['human']}")
                row["output"] = output
            print(f"{changed} of {len(rows)} outputs changed")
            print(counts_line(rows))
            if arguments.update and changed:
                write_table(arguments.table, rows)
                print(f"{arguments.table}: {changed} outputs written; re-rate the rows above")
        if arguments.chrf:
            pages, score = manual_chrf(arguments.engine_host, arguments.direction, arguments.manual)
            print(f"chrF {arguments.direction} (aptitude manual, {pages} pages as one segment): {score:.2f}")
    except Failure as e:
        print(f"realtext: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
