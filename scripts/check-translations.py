#!/usr/bin/env python3
"""Fails while any text of the sources lacks a finished translation in any shipped language.

The .ts files are copied into a scratch folder, lupdate gathers the texts of the sources into the
copies (a text new in the code comes in unfinished, one gone from it is marked vanished and does
not count), lrelease must make each of them, and every text still in use must then be translated
and marked finished. The kept .ts files are only read.

usage: check-translations.py --lupdate LUPDATE --lrelease LRELEASE --root SOURCE_ROOT
                             --ts-dir DIR --languages de fr ... --folders app core ...
                             [--lupdate-options ...]
"""
import argparse
import os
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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--lrelease", required=True)
    parser.add_argument("--root", required=True)
    parser.add_argument("--ts-dir", required=True)
    parser.add_argument("--languages", nargs="+", required=True)
    parser.add_argument("--folders", nargs="+", required=True)
    parser.add_argument("--lupdate-options", nargs=argparse.REMAINDER, default=[])
    args = parser.parse_args()

    findings = []
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for language in args.languages:
            kept = os.path.join(args.ts_dir, f"rovanta_{language}.ts")
            if not os.path.isfile(kept):
                findings.append(f"{language}: no translation file {os.path.basename(kept)}")
                continue
            copy = os.path.join(scratch, os.path.basename(kept))
            shutil.copyfile(kept, copy)
            copies.append((language, copy))
        if copies:
            gathered = subprocess.run(
                [args.lupdate, *args.lupdate_options, *args.folders, "-ts",
                 *[copy for _, copy in copies]],
                cwd=args.root, capture_output=True, text=True)
            if gathered.returncode != 0:
                print(gathered.stdout + gathered.stderr, end="")
                print("lupdate failed")
                return 1
        for language, copy in copies:
            made = subprocess.run(
                [args.lrelease, copy, "-qm", copy[:-3] + ".qm"], capture_output=True, text=True)
            if made.returncode != 0:
                findings.append(f"{language}: lrelease failed: {made.stdout}{made.stderr}".strip())
                continue
            findings.extend(findings_of(copy, language))

    for finding in findings:
        print(finding)
    if findings:
        print(f"{len(findings)} translations missing or unfinished: run the rovanta_lupdate "
              "target, translate the texts in translations/*.ts and mark them finished")
        return 1
    print(f"every text translated in {', '.join(args.languages)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
