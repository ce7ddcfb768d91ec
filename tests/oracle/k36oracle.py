"""Reference model of the K36 template, its file and the program image.

This is the test oracle for agk36. It is independent of the C++ sources, so that when the two
disagree one of them is wrong and we get to find out which.

A template here is one bytearray of 8640 bytes: the ten blocks A to J back to back, in the order
of the template file. Every routine works on that buffer in place, the way the program works on
its static records.

Standard library only.
"""

# ---------------------------------------------------------------------------------------------
# Blocks and the template file layout
# ---------------------------------------------------------------------------------------------

# (letter, size, name) in file order.
BLOCKS = [
    ("A", 2, "ComSettings"),
    ("B", 1, "StartItem"),
    ("C", 24, "BarcodeSettings"),
    ("D", 2500, "menu table"),
    ("E", 6010, "form table"),
    ("F", 57, "lookup table"),
    ("G", 2, "FieldSeparators"),
    ("H", 20, "SystemSettings"),
    ("I", 10, "SecurityPassword"),
    ("J", 14, "ExtraSettings"),
]

# Offset of each block inside our 8640-byte buffer, and its size.
BLOCK_OFFSET = {}
BLOCK_SIZE = {}
_pos = 0
for _letter, _size, _name in BLOCKS:
    BLOCK_OFFSET[_letter] = _pos
    BLOCK_SIZE[_letter] = _size
    _pos += _size
TEMPLATE_SIZE = _pos
assert TEMPLATE_SIZE == 8640

TAG_CURRENT = b"K3x-4.00"
TAG_OLD = b"K3x-3.10"
TAG_SIZE = 8
TRAILER_SIZE = 86
FILE_SIZE = TAG_SIZE + TEMPLATE_SIZE + TRAILER_SIZE
assert FILE_SIZE == 8734

# The English edition's .atx files hold 1862 more bytes between blocks G and H.
ATX_GAP = 1862

MENU_SIZE = 250
FORM_SIZE = 601
LOOKUP_SIZE = 19

# ---------------------------------------------------------------------------------------------
# Field offsets inside the records
# ---------------------------------------------------------------------------------------------

# MenuRecord
M_COMPACT = 0
M_SHOW_TITLE = 1
M_TITLE = 2
M_ITEM_TEXT = 23          # 10 x 21
M_ESC_TARGET = 233
M_ITEM_TARGET = 234       # 10
M_SAVE_TITLE = 244
M_SAVE_ITEM = 245
M_PASS_DOWN = 246
M_ITEM_COUNT = 247
M_SIM_CURSOR = 248
M_SIM_TOP = 249
TEXT_FIELD = 21           # title, item texts and prompts are 21-byte fields

MENU_FIELDS = [
    (0, 1, "compactLayout"), (1, 1, "showTitle"), (2, 21, "title"),
] + [(23 + 21 * k, 21, "itemText[%d]" % k) for k in range(10)] + [
    (233, 1, "escTarget"),
] + [(234 + k, 1, "itemTarget[%d]" % k) for k in range(10)] + [
    (244, 1, "saveTitle"), (245, 1, "saveItem"), (246, 1, "passDown"), (247, 1, "itemCount"),
    (248, 1, "simCursor"), (249, 1, "simTop"),
]

# FormRecord, with the advanced field attributes
F_COMPACT = 0
F_ESC_TARGET = 1
F_NEXT_TARGET = 2
F_INDEX_FIELD = 7         # 8
F_DATA_TYPE = 15          # 8
F_PROMPT = 23             # 8 x 21
F_INPUT_SOURCE = 191      # 8
F_MIN_LENGTH = 199        # 8
F_MAX_LENGTH = 207        # 8
F_PREFIX_ON = 327         # 8
F_PREFIX = 335            # 8 x 10
F_SUFFIX_ON = 415         # 8
F_SUFFIX = 423            # 8 x 10
F_PARTIAL_LENGTH = 519    # 8
F_LINE_FEED_MODE = 583    # 8
F_LAST_INPUT_LINE = 599
F_SIM_LINE = 600
CODE_LIST_FIELD = 10      # prefix and suffix fields

# (offset, width per line, count, name); count 1 for the single bytes.
_FORM_LAYOUT = [
    (0, 1, 1, "compactLayout"), (1, 1, 1, "escTarget"), (2, 1, 1, "nextTarget"),
    (3, 1, 1, "dateStamp"), (4, 1, 1, "timeStamp"), (5, 1, 1, "dataAction"),
    (6, 1, 1, "lookupFile"), (7, 1, 8, "indexField"), (15, 1, 8, "dataType"),
    (23, 21, 8, "prompt"), (191, 1, 8, "inputSource"), (199, 1, 8, "minLength"),
    (207, 1, 8, "maxLength"), (215, 1, 8, "fixedLengthOn"), (223, 1, 8, "padMode"),
    (231, 1, 8, "fixedLength"), (239, 1, 8, "initialValueOn"), (247, 10, 8, "initialValue"),
    (327, 1, 8, "prefixOn"), (335, 10, 8, "prefix"), (415, 1, 8, "suffixOn"),
    (423, 10, 8, "suffix"), (503, 1, 8, "partialOn"), (511, 1, 8, "partialStart"),
    (519, 1, 8, "partialLength"), (527, 1, 8, "checkPrefixOn"), (535, 6, 8, "checkPrefix"),
    (583, 1, 8, "lineFeedMode"), (591, 1, 8, "reserved"), (599, 1, 1, "lastInputLine"),
    (600, 1, 1, "simLine"),
]
FORM_FIELDS = []
for _off, _width, _count, _name in _FORM_LAYOUT:
    if _count == 1:
        FORM_FIELDS.append((_off, _width, _name))
    else:
        for _k in range(_count):
            FORM_FIELDS.append((_off + _width * _k, _width, "%s[line %d]" % (_name, _k)))
assert FORM_FIELDS[-1][0] + FORM_FIELDS[-1][1] == FORM_SIZE

LOOKUP_FIELDS = [(0, 1, "recordLength"), (1, 1, "fieldCount"), (2, 1, "indexField")] + \
    [(3 + k, 1, "fieldStart[%d]" % k) for k in range(8)] + \
    [(11 + k, 1, "fieldLength[%d]" % k) for k in range(8)]

BARCODE_FIELDS = [(b, 1, "byte %d" % b) for b in range(24)]
for _b, _name in [(3, "wedgeKeyboardType"), (4, "wedgeFlags"), (8, "wedgeCharDelay"),
                  (20, "scanMode/reserved"), (21, "scanTimeout"), (23, "wedgeTimeout")]:
    BARCODE_FIELDS[_b] = (_b, 1, "byte %d %s" % (_b, _name))

SYSTEM_FIELDS = [(0, 1, "uploadPort"), (1, 1, "downloadPort"), (2, 1, "speed"),
                 (3, 1, "backlight"), (4, 1, "reserved byte 4"), (5, 1, "deleteData"),
                 (6, 1, "countPrompt"), (7, 1, "reserved byte 7")] + \
    [(8 + k, 1, "protect[%d]" % k) for k in range(6)] + \
    [(14 + k, 1, "protectSetting[%d]" % k) for k in range(6)]

EXTRA_FIELDS = [(0, 1, "marker"), (1, 1, "wedgeAppendNewline")] + \
    [(2 + k, 1, "lookupSeparator[%d]" % k) for k in range(3)] + \
    [(5 + k, 1, "lookupUploadable[%d]" % k) for k in range(3)] + \
    [(8 + k, 1, "lookupNotFound[%d]" % k) for k in range(3)] + \
    [(11 + k, 1, "reserved[%d]" % k) for k in range(3)]

# ---------------------------------------------------------------------------------------------
# Defaults
# ---------------------------------------------------------------------------------------------

# SetBarcodeDefaults: the barcode default bytes, written out in hexadecimal.
BARCODE_DEFAULTS = bytes.fromhex(
    "9B C9 00 00 00 2D 54 80 00 19 3D 00 FF 01 FE 01 FF 01 FF 01 66 03 03 00")
assert len(BARCODE_DEFAULTS) == 24

# Block J after New, and after reading a file whose block J lacks the '@' marker.
EXTRA_DEFAULTS = bytes([0x40, 0x01, 0x00, 0x00, 0x00, 0x01, 0x01, 0x01,
                        0x00, 0x00, 0x00, 0x00, 0x00, 0x00])


def block(tpl, letter):
    """The bytes of one block (a copy)."""
    start = BLOCK_OFFSET[letter]
    return bytes(tpl[start:start + BLOCK_SIZE[letter]])


def set_block(tpl, letter, data):
    assert len(data) == BLOCK_SIZE[letter]
    start = BLOCK_OFFSET[letter]
    tpl[start:start + len(data)] = data


def menu_offset(n):
    """Offset of menu record n (0 to 9) inside the template buffer."""
    return BLOCK_OFFSET["D"] + MENU_SIZE * n


def form_offset(n):
    """Offset of form record n (0 to 9) inside the template buffer."""
    return BLOCK_OFFSET["E"] + FORM_SIZE * n


def default_menu_record():
    # Every field of a menu is zero or empty after New.
    return bytearray(MENU_SIZE)


def default_form_record(n):
    """Form record of form number n (1 to 10) after New."""
    rec = bytearray(FORM_SIZE)
    rec[F_NEXT_TARGET] = n                # the form starts again after completion
    for k in range(8):
        rec[F_INPUT_SOURCE + k] = 2       # either
        rec[F_MAX_LENGTH + k] = 50
        rec[F_PARTIAL_LENGTH + k] = 20
        rec[F_LINE_FEED_MODE + k] = 1     # scan, then line feed
    return rec


def default_lookup_record():
    # Fixed form, no fields, every start position 1.
    rec = bytearray(LOOKUP_SIZE)
    for k in range(8):
        rec[3 + k] = 1
    return rec


def reset_template(tpl):
    """ResetTemplate: blocks B and D to J get their defaults; A and C are left alone."""
    set_block(tpl, "D", b"".join(default_menu_record() for _ in range(10)))
    set_block(tpl, "E", b"".join(default_form_record(n) for n in range(1, 11)))
    set_block(tpl, "F", b"".join(default_lookup_record() for _ in range(3)))
    set_block(tpl, "B", bytes([0]))                 # start with form 1
    set_block(tpl, "G", bytes([0x2C, 0x00]))        # one separator, the comma
    system = bytearray(20)
    system[4] = 50                                  # the reserved byte that is always 50
    set_block(tpl, "H", system)
    set_block(tpl, "I", bytes(10))
    set_block(tpl, "J", EXTRA_DEFAULTS)


def set_barcode_defaults(tpl):
    """SetBarcodeDefaults."""
    set_block(tpl, "C", BARCODE_DEFAULTS)


def program_start_template():
    """The template right after the main window's creation: all zero, then C, then the reset."""
    tpl = bytearray(TEMPLATE_SIZE)
    set_barcode_defaults(tpl)
    reset_template(tpl)
    return tpl


# ---------------------------------------------------------------------------------------------
# Template file
# ---------------------------------------------------------------------------------------------

class FormatError(Exception):
    """The version tag is not accepted ("文件格式错误!!")."""


def is_atx_name(path):
    """The last three characters of the path are ATX in any letter case (no dot needed)."""
    return str(path)[-3:].upper() == "ATX"


def read_template_bytes(tpl, data, atx):
    """ReadTemplateFile on the file's contents `data`, into `tpl` in place.

    Raises FormatError for a refused tag; the template is then untouched.
    """
    if data[:TAG_SIZE] not in (TAG_CURRENT, TAG_OLD):
        raise FormatError("文件格式错误!!")

    # Reads run in file order; whatever the file does not hold keeps its previous bytes.
    pos = TAG_SIZE

    def read_into(letter):
        nonlocal pos
        size = BLOCK_SIZE[letter]
        chunk = data[pos:pos + size]
        start = BLOCK_OFFSET[letter]
        tpl[start:start + len(chunk)] = chunk
        pos += size

    for letter in "ABCDEFG":
        read_into(letter)
    if atx:
        pos += ATX_GAP                      # read and discarded
    for letter in "HIJ":
        read_into(letter)
    # Anything after block J (the trailer, or more) is never read.

    if tpl[BLOCK_OFFSET["J"]] != 0x40:
        set_block(tpl, "J", EXTRA_DEFAULTS)


def read_template_file(tpl, path):
    """ReadTemplateFile(path). OSError when the file cannot be opened, FormatError for a bad tag."""
    with open(path, "rb") as f:
        data = f.read()
    read_template_bytes(tpl, data, is_atx_name(path))


def template_file_bytes(tpl):
    """WriteTemplateFile: the tag, blocks A to J, 86 zero bytes."""
    out = TAG_CURRENT + bytes(tpl) + bytes(TRAILER_SIZE)
    assert len(out) == FILE_SIZE
    return out


# ---------------------------------------------------------------------------------------------
# NormalizeForms
# ---------------------------------------------------------------------------------------------

def normalize_forms(tpl):
    for n in range(10):
        base = form_offset(n)
        if tpl[base + F_COMPACT] != 0:
            for k in range(4, 8):
                tpl[base + F_DATA_TYPE + k] = 0
        for k in range(8):
            max_at = base + F_MAX_LENGTH + k
            min_at = base + F_MIN_LENGTH + k
            if tpl[max_at] > 50:
                tpl[max_at] = 50
            if tpl[min_at] > tpl[max_at]:
                tpl[min_at] = tpl[max_at]
            data_type = tpl[base + F_DATA_TYPE + k]
            if data_type in (0, 8):
                tpl[base + F_PROMPT + TEXT_FIELD * k] = 0   # only the first byte
                tpl[base + F_INDEX_FIELD + k] = 0
            if data_type in (5, 6, 10):
                tpl[base + F_INDEX_FIELD + k] = 0


# ---------------------------------------------------------------------------------------------
# Program image
# ---------------------------------------------------------------------------------------------

IMAGE_SIZE = 10500
IMG_START = 0
IMG_BARCODE = 1
IMG_MENUS = 25
IMG_FORMS = 2525
IMG_LOOKUPS = 8535
IMG_SEPARATORS = 8592
IMG_SYSTEM = 8594
IMG_PASSWORD = 8614
IMG_EXTRA = 8624
IMG_TAIL = 8638

# Types that take input, for lastInputLine.
INPUT_TYPES = (1, 2, 3, 4, 9, 10)


def pad_text(rec, start, width):
    """Pad the text at rec[start] with blanks after its last character up to `width`, put a zero
    at `width`; a longer text is cut there. Only the first `width` bytes are looked at, so a text
    without terminator in its field cannot run into the next one."""
    length = 0
    while length < width and rec[start + length] != 0:
        length += 1
    for i in range(length, width):
        rec[start + i] = 0x20
    rec[start + width] = 0


def item_present(rec, start, width):
    """Among the first `width` bytes, before the first zero, is there a byte above 0x20?"""
    for i in range(width):
        b = rec[start + i]
        if b == 0:
            return False
        if b > 0x20:
            return True
    return False


def prepare_menus(tpl):
    """PrepareMenus: the 2500 prepared menu bytes; stores lastInputLine in the template's forms."""
    menus = bytearray()
    for n in range(10):
        rec = bytearray(tpl[menu_offset(n):menu_offset(n) + MENU_SIZE])
        width = 15 if rec[M_COMPACT] != 0 else 20
        if rec[M_SHOW_TITLE] != 0:
            pad_text(rec, M_TITLE, width)
        present = 0
        for k in range(10):
            start = M_ITEM_TEXT + TEXT_FIELD * k
            if item_present(rec, start, width):
                present += 1
            pad_text(rec, start, width)
        rec[M_ITEM_COUNT] = present
        menus += rec

    for n in range(10):
        base = form_offset(n)
        last = 0
        for k in range(8):
            if tpl[base + F_DATA_TYPE + k] in INPUT_TYPES:
                last = k + 1
        tpl[base + F_LAST_INPUT_LINE] = last
    return menus


def convert_code_list(rec, start):
    """Turn the code-list text in the 10-byte field at rec[start] into bytes, in place.

    The text ends at its first zero or at the end of the field. A text with anything but digits
    and blanks stays as it is. A number above 255 stops the conversion; as the team decided, a
    zero is then written right after the bytes converted so far, so the terminal always gets a
    zero-terminated list of values 1 to 255.
    """
    text = bytearray()
    for i in range(CODE_LIST_FIELD):
        b = rec[start + i]
        if b == 0:
            break
        text.append(b)
    for b in text:
        if not (0x30 <= b <= 0x39 or b == 0x20):
            return

    out = start
    value = 0
    too_big = False
    for b in text:
        if b == 0x20:
            if value != 0:
                rec[out] = value
                out += 1
            value = 0
        else:
            value = value * 10 + (b - 0x30)
            if value > 255:
                too_big = True
                break
    if not too_big and value != 0:
        rec[out] = value
        out += 1
    rec[out] = 0


def prepare_forms(tpl):
    """PrepareForms: the 6010 prepared form bytes with prefix and suffix lists converted."""
    forms = bytearray()
    for n in range(10):
        rec = bytearray(tpl[form_offset(n):form_offset(n) + FORM_SIZE])
        for k in range(8):
            if rec[F_PREFIX_ON + k] != 0:
                convert_code_list(rec, F_PREFIX + CODE_LIST_FIELD * k)
        for k in range(8):
            if rec[F_SUFFIX_ON + k] != 0:
                convert_code_list(rec, F_SUFFIX + CODE_LIST_FIELD * k)
        forms += rec
    return forms


def convert_wedge_flags(flags):
    """C2: each of the two-bit values in bits 1-2 and 3-4 goes up by one modulo 4 unless zero."""
    for shift in (1, 3):
        pair = (flags >> shift) & 3
        if pair != 0:
            pair = (pair + 1) % 4
        flags = (flags & ~(3 << shift)) | (pair << shift)
    return flags & 0xFF


def assemble_image(tpl, menus, forms):
    image = bytearray(IMAGE_SIZE)
    image[IMG_START] = 11 if tpl[BLOCK_OFFSET["B"]] != 0 else 1

    barcode = bytearray(block(tpl, "C"))
    barcode[3] = (barcode[3] + 1) & 0xFF                 # C1
    barcode[4] = convert_wedge_flags(barcode[4])         # C2
    image[IMG_BARCODE:IMG_BARCODE + 24] = barcode

    menus = bytearray(menus)
    for n in range(10):
        menus[MENU_SIZE * n + M_COMPACT] = 1             # M0
    image[IMG_MENUS:IMG_MENUS + len(menus)] = menus

    forms = bytearray(forms)
    for n in range(10):
        forms[FORM_SIZE * n + F_COMPACT] = 1             # F0
    image[IMG_FORMS:IMG_FORMS + len(forms)] = forms

    image[IMG_LOOKUPS:IMG_LOOKUPS + 57] = block(tpl, "F")
    image[IMG_SEPARATORS:IMG_SEPARATORS + 2] = block(tpl, "G")

    system = bytearray(block(tpl, "H"))
    for i in (0, 1, 2, 3, 5, 6):
        system[i] = (system[i] + 1) & 0xFF               # H1
    system[4] = 0x32                                     # H2
    image[IMG_SYSTEM:IMG_SYSTEM + 20] = system

    password = bytearray(block(tpl, "I"))
    for i, b in enumerate(password):
        if 0x61 <= b <= 0x7A:
            password[i] = b - 0x20                       # P1
    image[IMG_PASSWORD:IMG_PASSWORD + 10] = password

    extra = bytearray(block(tpl, "J"))
    extra[0] = 0x42                                      # W1
    image[IMG_EXTRA:IMG_EXTRA + 14] = extra
    tpl[BLOCK_OFFSET["J"]] = 0x40                        # the template's marker is '@' afterwards

    assert len(image) == IMAGE_SIZE
    return bytes(image)


def build_program_image(tpl):
    """BuildProgramImage: changes the template (normalisation, lastInputLine, marker)."""
    normalize_forms(tpl)
    menus = prepare_menus(tpl)
    forms = prepare_forms(tpl)
    return assemble_image(tpl, menus, forms)


# ---------------------------------------------------------------------------------------------
# What agk36 does, command by command
# ---------------------------------------------------------------------------------------------

def command_new():
    """Bytes of `agk36 new OUT`."""
    return template_file_bytes(program_start_template())


def command_convert(name, data):
    """Bytes of `agk36 convert IN OUT`, for an input called `name` holding `data`."""
    tpl = program_start_template()
    read_template_bytes(tpl, data, is_atx_name(name))
    return template_file_bytes(tpl)


def command_image(name, data):
    """Bytes of `agk36 image TEMPLATE OUT`."""
    tpl = program_start_template()
    read_template_bytes(tpl, data, is_atx_name(name))
    return build_program_image(tpl)


# ---------------------------------------------------------------------------------------------
# Naming an offset, for mismatch reports
# ---------------------------------------------------------------------------------------------

def _field_in(fields, rel):
    for off, width, name in fields:
        if off <= rel < off + width:
            if width == 1:
                return name
            return "%s byte %d" % (name, rel - off)
    return "byte %d" % rel


def _describe_record(letter, rel):
    """Name the field at offset `rel` inside block `letter`."""
    if letter == "A":
        return "block A ComSettings " + ("portIndex" if rel == 0 else "speedIndex")
    if letter == "B":
        return "block B startItem"
    if letter == "C":
        return "block C BarcodeSettings " + _field_in(BARCODE_FIELDS, rel)
    if letter == "D":
        return "block D menu %d %s" % (rel // MENU_SIZE + 1,
                                       _field_in(MENU_FIELDS, rel % MENU_SIZE))
    if letter == "E":
        return "block E form %d %s" % (rel // FORM_SIZE + 1,
                                       _field_in(FORM_FIELDS, rel % FORM_SIZE))
    if letter == "F":
        return "block F lookup %d %s" % (rel // LOOKUP_SIZE + 1,
                                         _field_in(LOOKUP_FIELDS, rel % LOOKUP_SIZE))
    if letter == "G":
        return "block G " + ("separator1" if rel == 0 else "separator2")
    if letter == "H":
        return "block H SystemSettings " + _field_in(SYSTEM_FIELDS, rel)
    if letter == "I":
        return "block I password byte %d" % rel
    return "block J ExtraSettings " + _field_in(EXTRA_FIELDS, rel)


def describe_file_offset(offset):
    """Which part of a written template file an offset is in."""
    if offset < TAG_SIZE:
        return "version tag byte %d" % offset
    rel = offset - TAG_SIZE
    for letter, size, _name in BLOCKS:
        if rel < size:
            return _describe_record(letter, rel)
        rel -= size
    if rel < TRAILER_SIZE:
        return "trailer byte %d" % rel
    return "beyond the end of the file"


IMAGE_PARTS = [
    (IMG_START, 1, "start target", None),
    (IMG_BARCODE, 24, "barcode settings", "C"),
    (IMG_MENUS, 2500, "menus", "D"),
    (IMG_FORMS, 6010, "forms", "E"),
    (IMG_LOOKUPS, 57, "lookup files", "F"),
    (IMG_SEPARATORS, 2, "field separators", "G"),
    (IMG_SYSTEM, 20, "system settings", "H"),
    (IMG_PASSWORD, 10, "security password", "I"),
    (IMG_EXTRA, 14, "extra settings", "J"),
    (IMG_TAIL, 1862, "zero tail", None),
]


def describe_image_offset(offset):
    """Which part of the program image an offset is in."""
    if offset == IMG_START:
        return "image start target (from block B)"
    for start, size, name, letter in IMAGE_PARTS[1:]:
        if start <= offset < start + size:
            if letter is None:
                return "image %s byte %d" % (name, offset - start)
            return "image " + _describe_record(letter, offset - start)
    return "beyond the end of the image"
