#!/usr/bin/env python3
"""Fails unless the launcher's entry and the software centre's record speak as the game does in every locale.

In each region of a pack, in a region of its language that has no pack, and in a language that has none, the
game speaks the pack that its language list gives it: the pack of that key, else the first of that language by
key, else the default. The entry and the record, read as a desktop reads them (the locale, then its language,
then the text with none), must there say what they say in that pack's own region, and the entry's Comment is the
first line of the game's own lesson. The record gives its texts in the locales of the entry, and in no other.
Usage: launcher_texts_test.py ENTRY RECORD LANGUAGE_LIST
"""

import configparser
import os
import plistlib
import sys
import xml.etree.ElementTree as ElementTree

CODE_LENGTH = 2
LOCALISED_KEYS = ("Name", "GenericName", "Comment", "Keywords")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def read_packs(path):
    """The packs by key, each with its texts, and the language and country of the default."""
    languages = ElementTree.parse(path).getroot().find("languages")
    packs = {}
    for pack in languages.findall("pack"):
        key, file = next(iter(pack.attrib.items()))
        with open(os.path.join(os.path.dirname(path), os.path.basename(file)), "rb") as texts:
            packs[key] = plistlib.load(texts)
    default = (languages.get("defaultLanguageCode") or "en", languages.get("defaultCountryCode") or "US")
    return dict(sorted(packs.items())), default


def nearest_pack(packs, language, country):
    if language + country in packs:
        return language + country
    return next((key for key in packs if key[:CODE_LENGTH] == language), None)


def chosen_pack(packs, default, language, country):
    return nearest_pack(packs, language, country) or nearest_pack(packs, *default)


def read_entry(path):
    """The entry's localised texts, by key and then by locale; the locale "" is the text with none."""
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    texts = {key: {} for key in LOCALISED_KEYS}
    for name, value in parser["Desktop Entry"].items():
        key, _, locale = name.partition("[")
        if key in texts:
            texts[key][locale.rstrip("]")] = value
    return texts


def read_record(path):
    """The record's summary and each paragraph of its description, by locale."""
    component = ElementTree.parse(path).getroot()
    texts = {"summary": {}}
    for summary in component.findall("summary"):
        texts["summary"][summary.get(XML_LANG, "")] = summary.text.strip()
    paragraph = 0
    for element in component.find("description").findall("p"):
        locale = element.get(XML_LANG, "")
        paragraph += locale == ""
        texts.setdefault(f"paragraph {paragraph}", {})[locale] = " ".join(element.text.split())
    return texts


def shown(texts, language, country):
    """What a desktop shows in a locale: its own text, else its language's, else the text with no locale."""
    for locale in (f"{language}_{country}", language, ""):
        if locale in texts:
            return texts[locale]
    return None


def locales_to_try(packs):
    """Each pack's region, a region of its language that has no pack, and a language that has none."""
    locales = {}
    for key in packs:
        locales.update({(key[:CODE_LENGTH], key[CODE_LENGTH:]): None, (key[:CODE_LENGTH], "ZZ"): None})
    return [*locales, ("de", "DE")]


def compare(what, texts, packs, default):
    problems = []
    for language, country in locales_to_try(packs):
        pack = chosen_pack(packs, default, language, country)
        for key, by_locale in texts.items():
            said = shown(by_locale, language, country)
            meant = shown(by_locale, pack[:CODE_LENGTH], pack[CODE_LENGTH:])
            if said != meant:
                problems.append(f"in {language}_{country}, where the game speaks {pack}, the {what}'s {key} "
                                f"is \"{said}\", not \"{meant}\"")
    return problems


def lesson_problems(entry, packs, default):
    problems = []
    for language, country in locales_to_try(packs):
        pack = chosen_pack(packs, default, language, country)
        lesson = packs[pack]["tutorialLetters"].rstrip(".")
        if (comment := shown(entry["Comment"], language, country)) != lesson:
            problems.append(f"in {language}_{country} the entry's Comment is \"{comment}\", "
                            f"and {pack} says \"{lesson}\"")
    return problems


def locale_problems(entry, record):
    problems = []
    locales = set(entry["Comment"])
    for key, by_locale in record.items():
        for locale in sorted(locales - set(by_locale)):
            problems.append(f"the record's {key} has no text in {locale or 'no locale'}, which the entry has")
        for locale in sorted(set(by_locale) - locales):
            problems.append(f"the record's {key} has a text in {locale}, which the entry has not")
    return problems


def main(entry_path, record_path, languages_path):
    packs, default = read_packs(languages_path)
    entry, record = read_entry(entry_path), read_record(record_path)
    problems = (compare("entry", entry, packs, default) + compare("record", record, packs, default)
                + lesson_problems(entry, packs, default) + locale_problems(entry, record))
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__.strip())
    sys.exit(main(*sys.argv[1:]))
