#!/usr/bin/env python3
"""The modules' links as the CMake files have them match docs/ARCHITECTURE.md, and go downwards
only; so do the #include lines of the sources; and the core, subfolders included, has no Qt.

    links_test.py SOURCE_DIR
"""
import glob
import os
import re
import sys
import unittest

# Lower first: a library may link only libraries of a lower rank.
RANKS = {
    "agk36_seams": 0,
    "agk36_template": 1,
    "agk36_data": 2, "agk36_seams_qt": 2, "agk36_settings": 2,
    "agk36_link": 3, "agk36_simulator": 3, "agk36_data_xlsx": 3, "agk36_data_workbook": 3,
    "agk36_emulator": 4, "agk36_link_qt": 4, "agk36_simulator_qt": 4,
    "agk36_editor": 5, "agk36-write-icon": 5,
    "agk36_shell": 6, "agk36": 6,
    "agk36-gui": 7,
}

SOURCE_DIR = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../..")

# The library each folder of src/ builds; a file of its own where a folder builds more than one.
FOLDERS = {
    "seams": "agk36_seams", "seams/qt": "agk36_seams_qt",
    "template": "agk36_template",
    "data": "agk36_data", "data/xlsx": "agk36_data_xlsx",
    "link": "agk36_link", "link/emulator": "agk36_emulator", "link/qt": "agk36_link_qt",
    "simulator": "agk36_simulator", "simulator/qt": "agk36_simulator_qt",
    "settings": "agk36_settings",
    "editor": "agk36_editor",
    "shell": "agk36_shell", "shell/data": "agk36_shell", "shell/transfers": "agk36_shell",
    "cli": "agk36",
}
FILES = {"shell/main.cpp": "agk36-gui", "shell/WriteIcon.cpp": "agk36-write-icon"}
# Includes that cross the ranks on purpose: the command line names posted commands by the
# desktop program's ids, from a header without Qt or code (see docs/ARCHITECTURE.md).
ALLOWED_INCLUDES = {("agk36", "shell/CommandIds.h")}

# The modules without Qt, with every folder under them that is not a qt/ folder.
CORE = ("seams", "template", "data", "link", "simulator")


def links_in_cmake():
    links = {}
    for path in glob.glob(os.path.join(SOURCE_DIR, "src", "**", "CMakeLists.txt"), recursive=True):
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for m in re.finditer(r"target_link_libraries\(\s*(\S+)(.*?)\)", text, re.S):
            target = m.group(1)
            names = [n for n in m.group(2).split()
                     if n not in ("PUBLIC", "PRIVATE", "INTERFACE") and n.startswith("agk36")]
            links.setdefault(target, set()).update(names)
    return links


def links_in_document():
    with open(os.path.join(SOURCE_DIR, "docs", "ARCHITECTURE.md"), encoding="utf-8") as f:
        text = f.read()
    block = text.split("<!-- links:begin -->")[1].split("<!-- links:end -->")[0]
    links = {}
    for line in block.strip().splitlines():
        m = re.match(r"- `([^`]+)`: (.*)", line)
        if m:
            links[m.group(1)] = set(re.findall(r"`([^`]+)`", m.group(2)))
    return links


def module_of(relative):
    """The library a path under src/ belongs to: the deepest folder that names one."""
    if relative in FILES:
        return FILES[relative]
    folder = os.path.dirname(relative)
    while folder:
        if folder in FOLDERS:
            return FOLDERS[folder]
        folder = os.path.dirname(folder)
    return None


def includes_in_sources():
    """(including file, its library, included path, its library) for each #include "..." of a
    source of src/ that names a file of src/."""
    src = os.path.join(SOURCE_DIR, "src")
    found = []
    for path in glob.glob(os.path.join(src, "**", "*.*"), recursive=True):
        if not path.endswith((".h", ".cpp")):
            continue
        relative = os.path.relpath(path, src).replace(os.sep, "/")
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for m in re.finditer(r'^\s*#\s*include\s*"([^"]+)"', text, re.M):
            name = m.group(1)
            # A name relative to the file's own folder, else to src/.
            local = os.path.normpath(os.path.join(os.path.dirname(relative), name)).replace(os.sep, "/")
            target = local if os.path.exists(os.path.join(src, local)) else name
            if not os.path.exists(os.path.join(src, target)):
                continue  # a generated header (Version.h) or one of a library
            found.append((relative, module_of(relative), target, module_of(target)))
    return found


def qt_includes(folder):
    """The files under src/FOLDER, outside qt/ folders, that include a Qt header."""
    found = []
    root = os.path.join(SOURCE_DIR, "src", folder)
    for directory, subfolders, files in os.walk(root):
        subfolders[:] = [d for d in subfolders if d != "qt"]
        for name in files:
            if not name.endswith((".h", ".cpp", ".inc")):
                continue
            with open(os.path.join(directory, name), encoding="utf-8") as f:
                if re.search(r"#\s*include\s*<Q", f.read()):
                    found.append(os.path.relpath(os.path.join(directory, name), SOURCE_DIR))
    return found


class LinksTest(unittest.TestCase):
    def test_the_document_lists_the_links_the_build_has(self):
        built = links_in_cmake()
        written = links_in_document()
        for target in set(built) | set(written):
            with self.subTest(target=target):
                self.assertEqual(written.get(target, set()), built.get(target, set()))

    def test_every_link_goes_downwards(self):
        for target, names in links_in_cmake().items():
            for name in names:
                with self.subTest(target=target, link=name):
                    self.assertIn(target, RANKS)
                    self.assertIn(name, RANKS)
                    self.assertLess(RANKS[name], RANKS[target])

    def test_every_include_goes_downwards_or_stays_in_its_module(self):
        found = includes_in_sources()
        self.assertGreater(len(found), 100)  # the sources were found and read
        for source, module, included, target in found:
            with self.subTest(source=source, include=included):
                self.assertIn(module, RANKS)
                self.assertIn(target, RANKS)
                if module != target and (module, included) not in ALLOWED_INCLUDES:
                    self.assertLess(RANKS[target], RANKS[module])

    def test_the_core_includes_no_qt_in_any_of_its_folders(self):
        for folder in CORE:
            with self.subTest(folder=folder):
                self.assertEqual(qt_includes(folder), [])

    def test_the_checks_see_what_they_must(self):
        # The include check reads relative names in the file's own folder, and the Qt check
        # reaches into subfolders but not into qt/ folders.
        self.assertEqual(module_of("link/emulator/VirtualTerminal.cpp"), "agk36_emulator")
        self.assertEqual(module_of("shell/transfers/ProgressWindow.cpp"), "agk36_shell")
        self.assertEqual(module_of("shell/main.cpp"), "agk36-gui")
        pairs = {(s, t) for s, _, t, _ in includes_in_sources()}
        self.assertIn(("link/qt/PortAssignments.cpp", "link/qt/PortAssignments.h"), pairs)
        self.assertIn(("link/qt/PortAssignments.cpp", "settings/UserSettings.h"), pairs)
        self.assertNotEqual(qt_includes("seams/qt"), [])


if __name__ == "__main__":
    unittest.main()
