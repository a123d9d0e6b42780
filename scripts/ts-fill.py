#!/usr/bin/env python3
"""Move translations between a Qt .ts catalogue and a plain JSON list.

    ts-fill.py export CATALOGUE.ts [--all] > entries.json
        Every unfinished entry (or, with --all, every entry) as
        {"context", "source", "comment", "numerus", "translation"}.
    ts-fill.py import CATALOGUE.ts entries.json
        Writes each entry's "translation" (a string, or a list of strings for a
        numerus entry) into the catalogue and marks it finished. Entries the
        catalogue does not hold are reported and skipped; an empty translation
        leaves the entry as it was.

The catalogue's own layout (lupdate's) is kept: only the <translation> element
of a filled entry changes, so a diff shows exactly the new texts.
"""
import html
import json
import re
import sys

MESSAGE = re.compile(r"(?P<open><message(?P<attrs>[^>]*)>)(?P<body>.*?)(?P<close></message>)", re.S)
CONTEXT = re.compile(r"<context>\s*<name>(?P<name>.*?)</name>(?P<body>.*?)</context>", re.S)
SOURCE = re.compile(r"<source>(.*?)</source>", re.S)
COMMENT = re.compile(r"<comment>(.*?)</comment>", re.S)
TRANSLATION = re.compile(r"<translation(?P<attrs>[^>]*?)(?:/>|>(?P<text>.*?)</translation>)", re.S)
NUMERUS_FORM = re.compile(r"<numerusform>(.*?)</numerusform>", re.S)


def unescape(text):
    return html.unescape(text)


def escape(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("'", "&apos;"))


def entries(catalogue):
    for context in CONTEXT.finditer(catalogue):
        name = unescape(context.group("name"))
        for message in MESSAGE.finditer(context.group("body")):
            body = message.group("body")
            source = SOURCE.search(body)
            if not source:
                continue
            comment = COMMENT.search(body)
            translation = TRANSLATION.search(body)
            numerus = 'numerus="yes"' in message.group("attrs")
            unfinished = bool(translation) and "unfinished" in translation.group("attrs")
            text = (translation.group("text") or "") if translation else ""
            if numerus:
                value = [unescape(form) for form in NUMERUS_FORM.findall(text)]
            else:
                value = unescape(text)
            yield {
                "context": name,
                "source": unescape(source.group(1)),
                "comment": unescape(comment.group(1)) if comment else "",
                "numerus": numerus,
                "translation": value,
                "unfinished": unfinished,
            }


def export(path, every):
    with open(path, encoding="utf-8") as handle:
        catalogue = handle.read()
    result = []
    for entry in entries(catalogue):
        if every or entry["unfinished"] or not entry["translation"]:
            entry.pop("unfinished")
            result.append(entry)
    json.dump(result, sys.stdout, ensure_ascii=False, indent=1)
    sys.stdout.write("\n")


def import_entries(path, json_path):
    with open(path, encoding="utf-8") as handle:
        catalogue = handle.read()
    with open(json_path, encoding="utf-8") as handle:
        wanted = {}
        for entry in json.load(handle):
            wanted[(entry["context"], entry["source"], entry.get("comment", ""))] = entry["translation"]
    used = set()

    def fill_context(context):
        name = unescape(context.group("name"))

        def fill_message(message):
            body = message.group("body")
            source = SOURCE.search(body)
            if not source:
                return message.group(0)
            comment = COMMENT.search(body)
            key = (name, unescape(source.group(1)), unescape(comment.group(1)) if comment else "")
            if key not in wanted:
                return message.group(0)
            value = wanted[key]
            if not value or (isinstance(value, list) and not all(value)):
                return message.group(0)
            used.add(key)
            if isinstance(value, list):
                indent = "\n            "
                inner = "".join(f"{indent}<numerusform>{escape(form)}</numerusform>" for form in value)
                element = f"<translation>{inner}\n        </translation>"
            else:
                element = f"<translation>{escape(value)}</translation>"
            body = TRANSLATION.sub(lambda _: element, body, count=1)
            return message.group("open") + body + message.group("close")

        inner = MESSAGE.sub(fill_message, context.group("body"))
        return context.group(0)[: context.start("body") - context.start(0)] + inner + "</context>"

    catalogue = CONTEXT.sub(fill_context, catalogue)
    with open(path, "w", encoding="utf-8") as handle:
        handle.write(catalogue)
    missing = [key for key in wanted if key not in used and wanted[key]]
    for context, source, _ in missing:
        print(f"not in the catalogue (or empty): [{context}] {source!r}", file=sys.stderr)
    print(f"filled {len(used)} entries, skipped {len(missing)}", file=sys.stderr)


def main(argv):
    if len(argv) >= 3 and argv[1] == "export":
        export(argv[2], "--all" in argv[3:])
    elif len(argv) == 4 and argv[1] == "import":
        import_entries(argv[2], argv[3])
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
