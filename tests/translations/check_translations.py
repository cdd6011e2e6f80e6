#!/usr/bin/env python3
"""Fails when a Qt Linguist file lacks a text of the sources or leaves one untranslated.

Brings a copy of each .ts file up to date with the sources (lupdate, in a
temporary folder of its own, so the files themselves stay as they are), then
lists every message of the copies that has no finished translation: the texts
the sources gained since the file was last updated, and those nobody
translated yet.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def messages(path):
    """Each message of the .ts file at `path` as (context, source, comment, finished)."""
    found = []
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name", default="")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "unfinished"
            texts = [translation.text or ""] if translation is not None else [""]
            if translation is not None and translation.findall("numerusform"):
                texts = [form.text or "" for form in translation.findall("numerusform")]
            finished = kind == "" and all(texts)
            if kind in ("vanished", "obsolete"):
                continue
            key = (name, message.findtext("source", default=""), message.findtext("comment", default=""))
            found.append(key + (finished,))
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--option", action="append", default=[], help="an option for lupdate")
    parser.add_argument("--ts", nargs="+", required=True)
    parser.add_argument("--sources", nargs="+", required=True)
    arguments = parser.parse_args()

    problems = []
    with tempfile.TemporaryDirectory(prefix="zaduzir-translations-") as folder:
        copies = []
        for ts in arguments.ts:
            copy = os.path.join(folder, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            copies.append(copy)
        environment = dict(os.environ, HOME=folder, XDG_CONFIG_HOME=folder, XDG_CACHE_HOME=folder)
        run = subprocess.run([arguments.lupdate, *arguments.option, *arguments.sources, "-ts", *copies],
                             capture_output=True, text=True, env=environment, check=False)
        if run.returncode != 0:
            print(run.stdout + run.stderr, file=sys.stderr)
            print("lupdate failed", file=sys.stderr)
            return 1
        for ts, copy in zip(arguments.ts, copies):
            known = {entry[:3] for entry in messages(ts)}
            for context, source, _comment, finished in messages(copy):
                if (context, source, _comment) not in known:
                    problems.append(f"{ts}: missing from the file: [{context}] {source!r}")
                elif not finished:
                    problems.append(f"{ts}: not translated: [{context}] {source!r}")
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} text(s) to translate; `make translations` brings the .ts files up to date,"
              " Qt Linguist translates them.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
