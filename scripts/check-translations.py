#!/usr/bin/env python3
"""Fails while any text of the sources lacks a finished translation in any shipped language.

Each translated folder has a .ts file of its own per language, <folder>_<language>.ts, so that
work on two folders never touches the same file. The .ts files are copied into a scratch folder,
lupdate gathers the texts of each folder into its copies (a text new in the code comes in
unfinished, one gone from it is marked vanished and does not count), lrelease must make each of
them, and every text still in use must then be translated and marked finished. A folder without
texts needs no files. The kept .ts files are only read.

usage: check-translations.py --lupdate LUPDATE --lrelease LRELEASE --root SOURCE_ROOT
                             --ts-dir DIR --languages de fr ... --folders app core ...
                             [--update] [--lupdate-options ...]

With --update it checks nothing: it gathers the texts of each folder into the kept .ts files
themselves (making those a folder with texts lacks, new texts unfinished), which is what the
rovanta_lupdate target runs.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# A translation of one of these types is no longer asked for by the sources.
GONE = {"vanished", "obsolete"}


def findings_of(ts_path, language):
    """What is wrong in one gathered .ts file, as lines to print."""
    findings = []
    root = ET.parse(ts_path).getroot()
    if root.get("language") != language:
        findings.append(f"{language}: the file names its language {root.get('language')!r}")
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else ""
            if kind in GONE:
                continue
            if translation is None:
                texts = []
            elif message.get("numerus") == "yes":
                texts = [form.text or "" for form in translation.iter("numerusform")]
            else:
                texts = [translation.text or ""]
            empty = not texts or any(not t.strip() for t in texts)
            if kind == "unfinished" or empty:
                source = (message.findtext("source", "") or "").replace("\n", "\\n")
                why = "untranslated" if empty else "unfinished"
                findings.append(f"{language}: {why} in {name}: {source}")
    return findings


def live_messages(ts_path):
    """The number of texts of the file that the sources still ask for."""
    count = 0
    for message in ET.parse(ts_path).getroot().iter("message"):
        translation = message.find("translation")
        if translation is None or translation.get("type", "") not in GONE:
            count += 1
    return count


def update(args):
    """Gathers each folder's texts into its kept .ts files; a new file without texts is dropped."""
    for folder in args.folders:
        files = [os.path.join(args.ts_dir, f"{folder}_{language}.ts")
                 for language in args.languages]
        new = [path for path in files if not os.path.isfile(path)]
        gathered = subprocess.run([args.lupdate, *args.lupdate_options, folder, "-ts", *files],
                                  cwd=args.root, capture_output=True, text=True)
        if gathered.returncode != 0:
            print(gathered.stdout + gathered.stderr, end="")
            print(f"lupdate failed on {folder}")
            return 1
        for path, language in zip(files, args.languages):
            if path not in new or not os.path.isfile(path):
                continue
            if not live_messages(path):
                os.remove(path)
                continue
            # lupdate names a new file's language after its country too ("de_DE"); the check and
            # the files kept name the shipped language alone.
            with open(path, encoding="utf-8") as f:
                text = f.read()
            text = re.sub(r'(<TS\b[^>]*\blanguage=")[^"]*(")', rf"\g<1>{language}\g<2>", text,
                          count=1)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--lrelease", required=True)
    parser.add_argument("--root", required=True)
    parser.add_argument("--ts-dir", required=True)
    parser.add_argument("--languages", nargs="+", required=True)
    parser.add_argument("--folders", nargs="+", required=True)
    parser.add_argument("--update", action="store_true")
    parser.add_argument("--lupdate-options", nargs=argparse.REMAINDER, default=[])
    args = parser.parse_args()
    if args.update:
        return update(args)

    findings = []
    with tempfile.TemporaryDirectory() as scratch:
        for folder in args.folders:
            copies = []
            for language in args.languages:
                name = f"{folder}_{language}.ts"
                kept = os.path.join(args.ts_dir, name)
                copy = os.path.join(scratch, name)
                if os.path.isfile(kept):
                    shutil.copyfile(kept, copy)
                copies.append((language, copy, os.path.isfile(kept)))
            gathered = subprocess.run(
                [args.lupdate, *args.lupdate_options, folder, "-ts",
                 *[copy for _, copy, _ in copies]],
                cwd=args.root, capture_output=True, text=True)
            if gathered.returncode != 0:
                print(gathered.stdout + gathered.stderr, end="")
                print(f"lupdate failed on {folder}")
                return 1
            for language, copy, existed in copies:
                if not os.path.isfile(copy):
                    continue  # no texts in the folder: lupdate wrote no file
                found = findings_of(copy, language)
                if not existed:
                    if live_messages(copy):
                        findings.append(f"{language}: no translation file {os.path.basename(copy)}")
                    continue
                made = subprocess.run(
                    [args.lrelease, copy, "-qm", copy[:-3] + ".qm"],
                    capture_output=True, text=True)
                if made.returncode != 0:
                    findings.append(
                        f"{language}: lrelease failed: {made.stdout}{made.stderr}".strip())
                    continue
                findings.extend(found)

    for finding in findings:
        print(finding)
    if findings:
        print(f"{len(findings)} translations missing or unfinished: run the rovanta_lupdate "
              "target, translate the texts in translations/<folder>_<language>.ts and mark them finished")
        return 1
    print(f"every text translated in {', '.join(args.languages)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
