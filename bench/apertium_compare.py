#!/usr/bin/env python3
"""Words per CPU-second of engine-host --direct-core against Apertium.

Both systems translate the same real text: the aptitude manual in English
(for English to Dutch, measured against Apertium's eng-spa) and in Dutch (for
Dutch to English, against Apertium's nld-afr), made into plain text here from
Debian's HTML pages. Apertium is run as the programs Debian installs; nothing
of it is linked or copied. The CPU time counted is user + system time of
every process each run starts, the best of several runs.

    bench/apertium_compare.py [--dist build/dist] [--runs 3] [--repeat N]

--repeat joins the manual to itself N times, for a longer text.
Missing packages (apertium-eng-spa, apertium-afr-nld, the manuals) are
installed with apt-get.
"""

import argparse
import html.parser
import os
import pathlib
import resource
import shutil
import subprocess
import sys
import tempfile

PACKAGES = ["apertium", "apertium-eng-spa", "apertium-afr-nld", "aptitude-doc-en", "aptitude-doc-nl"]
MANUAL = pathlib.Path("/usr/share/doc/aptitude/html")
# direction of engine-host, the manual's language, Apertium's mode
DIRECTIONS = [("en-nl", "en", "eng-spa"), ("nl-en", "nl", "nld-afr")]
BLOCK_TAGS = {"p", "div", "br", "h1", "h2", "h3", "h4", "h5", "h6", "li", "dt", "dd", "tr", "pre", "title",
              "table", "ul", "ol", "dl", "blockquote"}


def ensure_packages():
    missing = []
    for p in PACKAGES:
        r = subprocess.run(["dpkg-query", "-W", "-f=${Status}", p], capture_output=True, text=True)
        if "install ok installed" not in r.stdout:
            missing.append(p)
    if not missing:
        return
    print("installing " + " ".join(missing), file=sys.stderr)
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(sudo + ["apt-get", "update", "-q"], check=True, env=env)
    subprocess.run(sudo + ["apt-get", "install", "-y", "-q", "--no-install-recommends"] + missing, check=True, env=env)


class TextOf(html.parser.HTMLParser):
    """The text of a page: blank lines between block elements; scripts,
    styles and the navigation bars above and below each page left out."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.parts = []
        self.skip = 0
        self.open_divs = 0
        self.nav_depth = None

    def handle_starttag(self, tag, attrs):
        if tag == "div":
            self.open_divs += 1
            classes = (dict(attrs).get("class") or "").split()
            if self.nav_depth is None and ("navheader" in classes or "navfooter" in classes):
                self.nav_depth = self.open_divs
        if tag in ("script", "style"):
            self.skip += 1
        elif tag in BLOCK_TAGS:
            self.parts.append("\n\n")

    def handle_endtag(self, tag):
        if tag == "div":
            if self.nav_depth == self.open_divs:
                self.nav_depth = None
            self.open_divs = max(0, self.open_divs - 1)
        if tag in ("script", "style"):
            self.skip = max(0, self.skip - 1)
        elif tag in BLOCK_TAGS:
            self.parts.append("\n\n")

    def handle_data(self, data):
        if not self.skip and self.nav_depth is None:
            self.parts.append(data)

    def text(self):
        lines = []
        for paragraph in "".join(self.parts).split("\n\n"):
            words = paragraph.split()
            if words:
                lines.append(" ".join(words))
        return "\n\n".join(lines) + "\n"


def manual_text(language):
    pages = sorted(p for p in (MANUAL / language).iterdir() if p.suffix == ".html")
    if not pages:
        sys.exit(f"no pages of the aptitude manual under {MANUAL / language}")
    texts = []
    for page in pages:
        parser = TextOf()
        parser.feed(page.read_text(encoding="utf-8", errors="replace"))
        texts.append(parser.text())
    return "\n".join(texts)


def cpu_seconds(command, stdin_path):
    """User + system seconds of the command and every process it starts."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    with open(stdin_path, "rb") as stdin:
        r = subprocess.run(command, stdin=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    if r.returncode != 0:
        sys.exit(f"{' '.join(command)} failed ({r.returncode}): {r.stderr.decode(errors='replace')[:400]}")
    if not r.stdout.strip():
        sys.exit(f"{' '.join(command)} wrote nothing")
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def best(command, stdin_path, runs):
    return min(cpu_seconds(command, stdin_path) for _ in range(runs))


def main():
    here = pathlib.Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--dist", default=str(here.parent / "build" / "dist"), help="the installation folder")
    parser.add_argument("--runs", type=int, default=3, help="runs of each program; the best counts")
    parser.add_argument("--repeat", type=int, default=1, help="copies of the manual in the text")
    args = parser.parse_args()

    ensure_packages()
    host = pathlib.Path(args.dist) / "engine-host"
    if not os.access(host, os.X_OK):
        sys.exit(f"no engine-host at {host} (build the project first)")
    if not shutil.which("apertium"):
        sys.exit("the apertium program is missing")

    print(f"{'direction':<10} {'words':>8} {'core w/CPU-s':>13} {'Apertium':>9} {'w/CPU-s':>10} {'ratio':>7}")
    with tempfile.TemporaryDirectory(prefix="zr-apertium-") as folder:
        for direction, language, mode in DIRECTIONS:
            text = manual_text(language) * max(1, args.repeat)
            words = len(text.split())
            path = pathlib.Path(folder) / f"aptitude-{language}.txt"
            path.write_text(text, encoding="utf-8")
            core = best([str(host), "--direct-core", "--direction", direction], path, args.runs)
            peer = best(["apertium", "-f", "txt", mode], path, args.runs)
            core_rate = words / core
            peer_rate = words / peer
            print(f"{direction:<10} {words:>8} {core_rate:>13.0f} {mode:>9} {peer_rate:>10.0f} {core_rate / peer_rate:>6.1f}x",
                  flush=True)


if __name__ == "__main__":
    main()
