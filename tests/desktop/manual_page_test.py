#!/usr/bin/env python3
"""Fails unless the manual page names the options that the program's --help names, no more and no fewer.

Both its synopsis and its list of options are held to the usage line and the list that --help prints.
Usage: manual_page_test.py PROGRAM PAGE
"""

import re
import subprocess
import sys

HELP_ITEM = re.compile(r"^ {2,}(--[a-z][a-z-]*)")
PAGE_OPTION = re.compile(r"\\-\\-([a-z][a-z-]*)")


def help_options(program):
    """The options of the usage line, and those of the list below it."""
    text = subprocess.run([program, "--help"], check=True, capture_output=True, text=True).stdout
    lines = text.splitlines()
    usage = set(re.findall(r"\[(--[a-z][a-z-]*)", lines[0]))
    listed = {match.group(1) for line in lines if (match := HELP_ITEM.match(line))}
    return usage, listed


def sections(page):
    """The page's lines, by the section that holds them."""
    found, name = {}, None
    for line in page.splitlines():
        if line.startswith(".SH "):
            name = line[4:].strip().strip('"')
            found[name] = []
        elif name:
            found[name].append(line)
    return found


def page_options(path):
    """The options of the synopsis, and those that the items of OPTIONS are headed by."""
    with open(path, encoding="utf-8") as file:
        found = sections(file.read())
    synopsis = {"--" + name for line in found.get("SYNOPSIS", []) for name in PAGE_OPTION.findall(line)}
    lines = found.get("OPTIONS", [])
    items = [lines[i + 1] for i, line in enumerate(lines[:-1]) if line.strip() == ".TP"]
    listed = {"--" + match.group(1) for item in items if (match := PAGE_OPTION.search(item))}
    return synopsis, listed


def compare(what, in_help, in_page):
    problems = []
    if not in_help:
        problems.append(f"--help shows no options in its {what}")
    for option in sorted(in_help - in_page):
        problems.append(f"the page's {what} lacks {option}")
    for option in sorted(in_page - in_help):
        problems.append(f"the page's {what} names {option}, which --help does not")
    return problems


def main(program, page):
    (help_usage, help_list), (page_synopsis, page_list) = help_options(program), page_options(page)
    problems = compare("synopsis", help_usage, page_synopsis) + compare("options", help_list, page_list)
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip())
    sys.exit(main(*sys.argv[1:]))
