#!/usr/bin/env python3
"""The modules' links as the CMake files have them match docs/ARCHITECTURE.md, and go downwards only.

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
    "agk36_data": 2,
    "agk36_link": 3, "agk36_simulator": 3, "agk36_seams_qt": 3, "agk36_data_xlsx": 3,
    "agk36_data_workbook": 3,
    "agk36_emulator": 4, "agk36_link_qt": 4, "agk36_simulator_qt": 4,
    "agk36_editor": 5, "agk36-write-icon": 5,
    "agk36_shell": 6, "agk36": 6,
    "agk36-gui": 7,
}

SOURCE_DIR = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../..")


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

    def test_the_core_includes_no_qt(self):
        for folder in ("seams", "template", "data", "link", "simulator"):
            for path in glob.glob(os.path.join(SOURCE_DIR, "src", folder, "*.*")):
                if not path.endswith((".h", ".cpp")):
                    continue
                with open(path, encoding="utf-8") as f:
                    text = f.read()
                with self.subTest(path=os.path.relpath(path, SOURCE_DIR)):
                    self.assertIsNone(re.search(r'#include\s*<Q', text))


if __name__ == "__main__":
    unittest.main()
