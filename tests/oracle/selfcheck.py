"""Self-checks of the oracle against the worked examples we were given for the template
file, the defaults and the program image.

Run: python3 selfcheck.py   (no agk36 needed)
"""

import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True   # leave no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import k36oracle as k  # noqa: E402


def form_at(n, field):
    return k.form_offset(n) + field


def menu_at(n, field):
    return k.menu_offset(n) + field


def set_text(tpl, at, text):
    tpl[at:at + len(text)] = text


class TemplateDefaults(unittest.TestCase):
    def test_sizes(self):
        self.assertEqual(k.TEMPLATE_SIZE, 8640)
        self.assertEqual(len(k.command_new()), 8734)

    def test_file_offsets(self):
        # The file's block offsets: ours shifted by the 8-byte tag.
        expected = {"A": 8, "B": 10, "C": 11, "D": 35, "E": 2535, "F": 8545, "G": 8602,
                    "H": 8604, "I": 8624, "J": 8634}
        for letter, offset in expected.items():
            self.assertEqual(k.BLOCK_OFFSET[letter] + 8, offset)

    def test_new_file(self):
        data = k.command_new()
        self.assertEqual(data[:8], b"K3x-4.00")
        self.assertEqual(data[-86:], bytes(86))
        self.assertEqual(data[8:10], b"\0\0")
        self.assertEqual(data[10], 0)
        self.assertEqual(data[11:35].hex(), "9bc90000002d548000193d00ff01fe01ff01ff01660303" + "00")
        self.assertEqual(data[35:2535], bytes(2500))
        self.assertEqual(data[8602:8604], b",\0")
        self.assertEqual(data[8604:8624], bytes(4) + b"\x32" + bytes(15))
        self.assertEqual(data[8624:8634], bytes(10))
        self.assertEqual(data[8634:8648], bytes.fromhex("4001000000010101000000000000"))

    def test_new_forms_and_lookups(self):
        tpl = k.program_start_template()
        for n in range(10):
            rec = tpl[k.form_offset(n):k.form_offset(n) + 601]
            self.assertEqual(rec[2], n + 1)
            self.assertEqual(rec[191:199], b"\2" * 8)
            self.assertEqual(rec[199:207], bytes(8))
            self.assertEqual(rec[207:215], bytes([50]) * 8)
            self.assertEqual(rec[519:527], bytes([20]) * 8)
            self.assertEqual(rec[583:591], b"\1" * 8)
            self.assertEqual(sum(rec) - (n + 1) - 2 * 8 - 50 * 8 - 20 * 8 - 8, 0)
        lookups = k.block(tpl, "F")
        for n in range(3):
            self.assertEqual(lookups[19 * n:19 * n + 19], bytes(3) + b"\1" * 8 + bytes(8))


class TemplateFile(unittest.TestCase):
    def random_template(self):
        import random
        rng = random.Random(7)
        tpl = bytearray(rng.randrange(256) for _ in range(k.TEMPLATE_SIZE))
        tpl[k.BLOCK_OFFSET["J"]] = 0x40
        return tpl

    def test_round_trip(self):
        tpl = self.random_template()
        data = k.template_file_bytes(tpl)
        back = bytearray(k.TEMPLATE_SIZE)
        k.read_template_bytes(back, data, atx=False)
        self.assertEqual(back, tpl)

    def test_round_trip_through_disk(self):
        tpl = self.random_template()
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "t.ATC")
            with open(path, "wb") as f:
                f.write(k.template_file_bytes(tpl))
            back = k.program_start_template()
            k.read_template_file(back, path)
        self.assertEqual(back, tpl)

    def test_old_tag(self):
        tpl = self.random_template()
        data = b"K3x-3.10" + k.template_file_bytes(tpl)[8:]
        self.assertEqual(k.command_convert("x.ATC", data), k.template_file_bytes(tpl))

    def test_refused_tags(self):
        good = k.command_new()
        for tag in (b"k3x-4.00", b"K3X-4.00", b"K3x-4.01", b"K3x-4.0", b""):
            with self.assertRaises(k.FormatError):
                k.command_convert("x.ATC", tag + good[8:] if len(tag) == 8 else tag)

    def test_atx_layout(self):
        # Same bytes, two names: H to J from different offsets.
        import random
        rng = random.Random(3)
        data = bytearray(b"K3x-4.00" + bytes(rng.randrange(256) for _ in range(10510 - 8)))
        data[10496] = 0x40
        data[8634] = 0x40
        a = bytearray(k.TEMPLATE_SIZE)
        b = bytearray(k.TEMPLATE_SIZE)
        k.read_template_bytes(a, data, atx=True)
        k.read_template_bytes(b, data, atx=False)
        self.assertEqual(a[:k.BLOCK_OFFSET["H"]], b[:k.BLOCK_OFFSET["H"]])
        self.assertEqual(k.block(a, "H"), bytes(data[10466:10486]))
        self.assertEqual(k.block(a, "I"), bytes(data[10486:10496]))
        self.assertEqual(k.block(a, "J"), bytes(data[10496:10510]))
        self.assertEqual(k.block(b, "H"), bytes(data[8604:8624]))
        self.assertEqual(k.block(b, "J"), bytes(data[8634:8648]))

    def test_atx_names(self):
        for name in ("x.atx", "x.ATX", "x.AtX", "xatx", "/a/b.atX"):
            self.assertTrue(k.is_atx_name(name), name)
        for name in ("x.atc", "x.ATC", "x.atx.ATC", "atx.txt", "x.at"):
            self.assertFalse(k.is_atx_name(name), name)

    def test_only_tag(self):
        self.assertEqual(k.command_convert("x.ATC", b"K3x-4.00"), k.command_new())

    def test_short_inside_block_d(self):
        new = k.command_new()
        data = bytearray(new[:100])
        data[50:100] = b"\xAA" * 50
        out = k.command_convert("x.ATC", bytes(data))
        self.assertEqual(out[:100], bytes(data))
        self.assertEqual(out[100:], new[100:])

    def test_zero_marker(self):
        tpl = self.random_template()
        data = bytearray(k.template_file_bytes(tpl))
        data[8634] = 0
        out = k.command_convert("x.ATC", bytes(data))
        self.assertEqual(out[:8634], bytes(data[:8634]))
        self.assertEqual(out[8634:8648], k.EXTRA_DEFAULTS)

    def test_trailing_bytes_ignored(self):
        tpl = self.random_template()
        data = k.template_file_bytes(tpl)
        self.assertEqual(k.command_convert("x.ATC", data + b"\xFF" * 500), data)


class ProgramImage(unittest.TestCase):
    def image(self, tpl):
        return k.build_program_image(tpl)

    def test_size_and_tail(self):
        img = self.image(k.program_start_template())
        self.assertEqual(len(img), 10500)
        self.assertEqual(img[8638:], bytes(1862))

    def test_start_item(self):
        tpl = k.program_start_template()
        self.assertEqual(self.image(tpl)[0], 1)
        tpl[k.BLOCK_OFFSET["B"]] = 1
        self.assertEqual(self.image(tpl)[0], 11)

    def test_title_padding(self):
        tpl = k.program_start_template()
        tpl[menu_at(0, k.M_SHOW_TITLE)] = 1
        set_text(tpl, menu_at(0, k.M_TITLE), b"ABC")
        tpl[menu_at(1, k.M_SHOW_TITLE)] = 1
        tpl[menu_at(1, k.M_COMPACT)] = 1
        set_text(tpl, menu_at(1, k.M_TITLE), b"ABC")
        img = self.image(tpl)
        m1 = 25
        self.assertEqual(img[m1 + 2:m1 + 23], b"ABC" + b" " * 17 + b"\0")
        m2 = 25 + 250
        self.assertEqual(img[m2 + 2:m2 + 18], b"ABC" + b" " * 12 + b"\0")
        self.assertEqual(img[m2], 1)      # M0

    def test_item_count(self):
        tpl = k.program_start_template()
        set_text(tpl, menu_at(0, k.M_ITEM_TEXT), b"One")
        set_text(tpl, menu_at(0, k.M_ITEM_TEXT + 42), b"Three")
        set_text(tpl, menu_at(0, k.M_ITEM_TEXT + 63), b"   ")    # only blanks
        img = self.image(tpl)
        self.assertEqual(img[25 + 247], 2)
        self.assertEqual(img[25 + 23 + 21:25 + 23 + 42], b" " * 20 + b"\0")
        self.assertEqual(img[25 + 23 + 63:25 + 23 + 84], b" " * 20 + b"\0")

    def code_list(self, text, on=1):
        tpl = k.program_start_template()
        tpl[form_at(0, k.F_PREFIX_ON)] = on
        set_text(tpl, form_at(0, k.F_PREFIX), text)
        return self.image(tpl)[2525 + k.F_PREFIX:2525 + k.F_PREFIX + 10]

    def test_code_lists(self):
        self.assertEqual(self.code_list(b"13 10"), b"\x0d\x0a\x00" + b"10" + bytes(5))
        self.assertEqual(self.code_list(b" 65  66 "), b"AB\0" + b"  66 " + bytes(2))
        self.assertEqual(self.code_list(b"0")[0], 0)
        self.assertEqual(self.code_list(b"6A"), b"6A" + bytes(8))
        self.assertEqual(self.code_list(b"13 10", on=0), b"13 10" + bytes(5))
        # The team's rule for numbers above 255: stop there and terminate.
        self.assertEqual(self.code_list(b"65 300 66"), b"A\0" + b" 300 66" + b"\0")
        self.assertEqual(self.code_list(b"256"), b"\0" + b"56" + bytes(7))
        self.assertEqual(self.code_list(b"255"), b"\xff\0" + b"5" + bytes(7))

    def test_code_list_without_terminator(self):
        # Ten characters, no zero: the text is the whole field and no further.
        self.assertEqual(self.code_list(b"1 2 3 4 5 "), b"\1\2\3\4\5\0" + b"4 5 ")

    def test_suffix_converted_too(self):
        tpl = k.program_start_template()
        tpl[form_at(2, k.F_SUFFIX_ON + 7)] = 1
        set_text(tpl, form_at(2, k.F_SUFFIX + 70), b"9")
        img = self.image(tpl)
        at = 2525 + 2 * 601 + k.F_SUFFIX + 70
        self.assertEqual(img[at:at + 2], b"\x09\0")

    def test_password(self):
        tpl = k.program_start_template()
        set_text(tpl, k.BLOCK_OFFSET["I"], b"ab9Z\xc4\xe3z")
        self.assertEqual(self.image(tpl)[8614:8624], b"AB9Z\xc4\xe3Z" + bytes(3))
        self.assertEqual(self.image(k.program_start_template())[8614:8624], bytes(10))

    def test_system_settings(self):
        tpl = k.program_start_template()
        tpl[k.BLOCK_OFFSET["H"] + 4] = 7
        img = self.image(tpl)
        self.assertEqual(img[8594:8614], bytes([1, 1, 1, 1, 0x32, 1, 1]) + bytes(13))

    def test_wedge(self):
        tpl = k.program_start_template()
        tpl[k.BLOCK_OFFSET["C"] + 4] = 2 << 1
        img = self.image(tpl)
        self.assertEqual(img[1 + 3], 1)
        self.assertEqual(img[1 + 4], 3 << 1)
        self.assertEqual(k.convert_wedge_flags(0b11111111), 0b11100001)
        self.assertEqual(k.convert_wedge_flags(0b00001010), 0b00010100)

    def test_extra_settings(self):
        tpl = k.program_start_template()
        img = self.image(tpl)
        self.assertEqual(img[8624:8638], b"B" + k.EXTRA_DEFAULTS[1:])
        self.assertEqual(tpl[k.BLOCK_OFFSET["J"]], 0x40)

    def test_last_input_line(self):
        tpl = k.program_start_template()
        tpl[form_at(0, k.F_DATA_TYPE + 0)] = 1
        tpl[form_at(0, k.F_DATA_TYPE + 4)] = 3
        tpl[form_at(0, k.F_DATA_TYPE + 5)] = 6
        img = self.image(tpl)
        self.assertEqual(tpl[form_at(0, k.F_LAST_INPUT_LINE)], 5)
        self.assertEqual(img[2525 + 599], 5)
        self.assertEqual(img[2525 + 601 + 599], 0)
        self.assertEqual(img[2525], 1)    # F0

    def test_normalize(self):
        tpl = k.program_start_template()
        tpl[form_at(0, k.F_COMPACT)] = 1
        tpl[form_at(0, k.F_DATA_TYPE + 6)] = 2          # removed: compact form
        tpl[form_at(0, k.F_MIN_LENGTH + 0)] = 30
        tpl[form_at(0, k.F_MAX_LENGTH + 0)] = 20
        tpl[form_at(0, k.F_MAX_LENGTH + 1)] = 252
        tpl[form_at(0, k.F_MIN_LENGTH + 1)] = 60
        set_text(tpl, form_at(0, k.F_PROMPT + 21 * 2), b"Hi")   # type 0: prompt cleared
        tpl[form_at(0, k.F_INDEX_FIELD + 2)] = 3
        tpl[form_at(0, k.F_DATA_TYPE + 3)] = 5
        tpl[form_at(0, k.F_INDEX_FIELD + 3)] = 4
        set_text(tpl, form_at(0, k.F_PROMPT + 21 * 3), b"Hi")   # type 5 keeps its prompt
        self.image(tpl)
        self.assertEqual(tpl[form_at(0, k.F_DATA_TYPE + 6)], 0)
        self.assertEqual(tpl[form_at(0, k.F_MIN_LENGTH + 0)], 20)
        self.assertEqual(tpl[form_at(0, k.F_MAX_LENGTH + 1)], 50)
        self.assertEqual(tpl[form_at(0, k.F_MIN_LENGTH + 1)], 50)
        self.assertEqual(tpl[form_at(0, k.F_PROMPT + 42):form_at(0, k.F_PROMPT + 44)], b"\0i")
        self.assertEqual(tpl[form_at(0, k.F_INDEX_FIELD + 2)], 0)
        self.assertEqual(tpl[form_at(0, k.F_INDEX_FIELD + 3)], 0)
        self.assertEqual(tpl[form_at(0, k.F_PROMPT + 63)], ord("H"))
        self.assertEqual(tpl[form_at(0, k.F_LAST_INPUT_LINE)], 0)


if __name__ == "__main__":
    unittest.main()
