#!/usr/bin/env python3
"""Checks the translations in translations/*.ts against their English sources.

Every entry must be translated and marked finished, and its translation must keep what the
program fills in or acts on: the placeholders (%1..%99, %L1, %n, in the same numbers), the
accelerator ampersand, the HTML tags, and the spaces and line breaks at either end. Within one
menu, the menu bar, or the other controls of one form, no two translated accelerators may share
a letter. Exits 1 and lists every fault; run with no arguments it checks every file in
translations/.
"""

import collections
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parent.parent
FORM_FOLDERS = ("ui", "settings", "cards")

PLACEHOLDER = re.compile(r"%(?:L?[1-9][0-9]?|n)")
TAG = re.compile(r"</?([A-Za-z][A-Za-z0-9]*)\b[^>]*>")
ENTITY = re.compile(r"&(?:[A-Za-z]+|#[0-9]+|#x[0-9A-Fa-f]+);")
EDGE_SPACE = re.compile(r"^[ \n]*|[ \n]*$")
WORD = re.compile(r"[^\W\d_]+")

# Common words that belong to one of the other languages and never to this one: a translation
# that holds one (and whose English source does not, as a name kept as it is would) was written
# partly in the wrong language.
FOREIGN_WORDS = {
    "de": set("avec les une pour dans vous est joueur con los las una por jugador partida "
              "the with and of is player game turn".split()),
    "es": set("avec les une des est pour dans vous cette sur joueur partie und mit der die das "
              "ist nicht spieler the with and of is not player game points turn".split()),
    "fr": set("con los las una el del por puntos jugador partida tirada und mit der die das ist "
              "nicht spieler the with and of is player game turn".split()),
}


def accelerators(text):
    """The letters marked with a single ampersand; "&&" is a literal one, "&copy;" an entity."""
    plain = ENTITY.sub("", text.replace("&&", ""))
    return [plain[i + 1].lower() for i, c in enumerate(plain[:-1]) if c == "&" and plain[i + 1] != " "]


def edges(text):
    return EDGE_SPACE.findall(text)


def compare(source, translation):
    """The ways `translation` fails to keep what `source` needs, in words."""
    faults = []
    if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(translation)):
        faults.append("placeholders %s, translation has %s" % (
            sorted(PLACEHOLDER.findall(source)), sorted(PLACEHOLDER.findall(translation))))
    if len(accelerators(source)) != len(accelerators(translation)):
        faults.append("%d accelerator(s), translation has %d" % (
            len(accelerators(source)), len(accelerators(translation))))
    source_tags = sorted(t.lower() for t in TAG.findall(source))
    translated_tags = sorted(t.lower() for t in TAG.findall(translation))
    if source_tags != translated_tags:
        faults.append("HTML tags %s, translation has %s" % (source_tags, translated_tags))
    if edges(source) != edges(translation):
        faults.append("spaces or line breaks at the ends differ")
    return faults


def words_of(text):
    return WORD.findall(re.sub(r"<[^>]*>|&\w+;", " ", text).lower())


def foreign_words(language, source, translation):
    """The words of `translation` that belong to another language than `language`."""
    kept = set(words_of(source))
    return sorted({w for w in words_of(translation) if w in FOREIGN_WORDS.get(language, ()) and w not in kept})


def translations_of(message):
    """The translated texts of a message: one, or one per plural form."""
    translation = message.find("translation")
    if translation is None:
        return []
    forms = translation.findall("numerusform")
    if message.get("numerus") == "yes":
        return [form.text or "" for form in forms]
    return [translation.text or ""]


def read_forms():
    """Per form's context: its accelerator groups, each a list of English texts."""
    groups = collections.defaultdict(list)
    for path in sorted(p for folder in FORM_FOLDERS for p in (ROOT / folder).rglob("*.ui")):
        if "tests" in path.parts:
            continue
        form = ET.parse(path).getroot()
        context = form.findtext("class")
        texts = {}
        for element in form.iter():
            if element.tag in ("action", "widget"):
                for prop in element.findall("property"):
                    if prop.get("name") in ("text", "title") and prop.findtext("string"):
                        texts[element.get("name")] = prop.findtext("string")
        in_menus = set()
        for widget in form.iter("widget"):
            if widget.get("class") in ("QMenu", "QMenuBar"):
                items = [a.get("name") for a in widget.findall("addaction")]
                in_menus.update(items)
                groups[context].append([texts[i] for i in items if i in texts])
        rest = [text for name, text in texts.items() if name not in in_menus and "&" in text]
        groups[context].append(rest)
    return groups


def check_file(path, groups):
    faults = []
    expected = re.fullmatch(r"jorvalen_(\w+)\.ts", path.name)
    tree = ET.parse(path).getroot()
    language = tree.get("language", "")
    if not expected or not language.startswith(expected.group(1)):
        faults.append("language %r does not match the file name" % language)
    total = finished = 0
    for context in tree.iter("context"):
        name = context.findtext("name")
        translated = {}
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = "%s %r" % (name, source[:60])
            state = message.find("translation").get("type") if message.find("translation") is not None else None
            if state in ("obsolete", "vanished"):
                faults.append("%s: %s entry left in the file" % (where, state))
                continue
            total += 1
            texts = translations_of(message)
            if state == "unfinished" or not texts or not all(texts):
                faults.append("%s: not translated or not finished" % where)
                continue
            finished += 1
            for text in texts:
                faults.extend("%s: %s" % (where, f) for f in compare(source, text))
                strays = foreign_words(language[:2], source, text)
                if strays:
                    faults.append("%s: words of another language %s" % (where, strays))
            translated[source] = texts[0]
        for group in groups.get(name, []):
            letters = collections.defaultdict(list)
            for source in group:
                for letter in accelerators(translated.get(source, "")):
                    letters[letter].append(translated[source])
            for letter, texts in sorted(letters.items()):
                if len(texts) > 1:
                    faults.append("%s: accelerator %r shared by %s" % (name, letter, texts))
    return total, finished, faults


def main(arguments):
    paths = [pathlib.Path(a) for a in arguments] or sorted((ROOT / "translations").glob("*.ts"))
    if not paths:
        print("No translation files found.")
        return 1
    groups = read_forms()
    failed = False
    for path in paths:
        total, finished, faults = check_file(path, groups)
        print("%s: %d of %d entries finished, %d fault(s)" % (path.name, finished, total, len(faults)))
        for fault in faults:
            print("  " + fault)
        failed = failed or bool(faults) or finished != total
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
