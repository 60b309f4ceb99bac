#!/usr/bin/env python3
"""Generates the multiplier list files the program ships in res/.

Usage: make-lists.py [SOURCES [OUTPUT]]
  SOURCES  folder of the raw source files (default: ../shared/data/sources from the project root,
           or from the nearest folder above it that has one)
  OUTPUT   folder the list files are written to (default: res/ of the project)

The sources (each kept unchanged, see ../shared/data/SOURCES.md):
  zlog/    JARL city, county, ward and prefecture numbers, US/Canadian/Mexican areas
           (zLog resource files, MIT)
  qxsl/    city.ja: the same JARL numbers with official spellings (qxsl library, LGPL-3.0)
  adif/    all.json: the enumerations of the ADIF 3.1.6 specification
  tr4w/    contest multiplier lists (.dom) and Russian regions (rfobl.dat) (TR4W, GPL-3.0)
  tlf/     ARRL sections and Spanish provinces, used only as a cross-check (Tlf, GPL-2.0)
  pages/   the first part of public contest rules pages (facts only: codes and numbers)
Only facts are taken: codes, numbers and names of places.

Every file is CP932 with CRLF after every line, no empty, comment or header line. Nothing is
written unless every list was built and checked: a missing source, an entry count that differs
from the expected one, a text CP932 cannot hold or a code that repeats within one file stops
the script with a non-zero exit and a message naming the file.
"""

import json
import os
import sys
import tempfile
import unicodedata

WORD_MAX = 31  # longest word the list readers keep (bytes)


class ListError(Exception):
    pass


def fail(name, message):
    raise ListError(f"{name}: {message}")


# ---------------------------------------------------------------- reading the sources

class Sources:
    def __init__(self, folder):
        self.folder = folder

    def path(self, name):
        p = os.path.join(self.folder, name)
        if not os.path.isfile(p):
            fail(name, f"source missing ({p})")
        return p

    def text(self, name, encoding):
        with open(self.path(name), "rb") as f:
            data = f.read()
        try:
            text = data.decode(encoding)
        except UnicodeDecodeError as e:
            fail(name, f"does not decode as {encoding}: {e}")
        return text.replace("\r\n", "\n").replace("\r", "\n")

    def lines(self, name, encoding="ascii"):
        return self.text(name, encoding).split("\n")


def expect_count(name, what, items, expected):
    if len(items) != expected:
        fail(name, f"{len(items)} {what}, expected {expected}")


def dom_entries(src, name, expected, encoding="ascii"):
    """The entries of a TR4W .dom file: (code, name) for every line 'Typed = CODE[, ...][,^Name]'
    whose code is not empty; expected is their number."""
    entries = []
    for line in src.lines(name, encoding):
        if "=" not in line:
            continue
        right = line.split("=", 1)[1]
        label = ""
        if "^" in right:
            right, label = right.split("^", 1)
        code = right.split(",", 1)[0].strip()
        if code:
            entries.append((code, label.strip()))
    expect_count(name, "entries", entries, expected)
    return entries


def read_acag(src):
    """zlog/ACAG.DAT: (number, name) in file order, without the title and end lines."""
    name = "zlog/ACAG.DAT"
    entries = []
    for line in src.lines(name, "cp932"):
        words = line.split()
        if len(words) == 2 and words[0].isdigit():
            entries.append((words[0], words[1]))
    expect_count(name, "numbers", entries, 1345)
    return entries


def read_city_ja(src):
    """qxsl/city.ja: number -> area name (full-width ')' written as ')')."""
    name = "qxsl/city.ja"
    names = {}
    rows = [line.split() for line in src.lines(name, "utf-8") if line.strip()]
    for row in rows:
        if len(row) != 3 or not row[2].isdigit():
            fail(name, f"malformed line {' '.join(row)!r}")
        if row[2] in names:
            fail(name, f"number {row[2]} repeats")
        names[row[2]] = row[1].replace("\uff09", ")")
    expect_count(name, "numbers", rows, 1407)
    return names


def read_xpo(src):
    """zlog/XPO.DAT: (number, name) of the Hokkaido districts and prefectures, file order."""
    name = "zlog/XPO.DAT"
    entries = []
    for line in src.lines(name, "cp932"):
        words = line.split()
        if len(words) == 2 and words[0].isdigit():
            entries.append((words[0], words[1]))
    expect_count(name, "numbers", entries, 61)
    return entries


def read_arrl10(src):
    """zlog/ARRL10.DAT: (code, name) in file order; the name is the text before the bracketed
    call area."""
    name = "zlog/ARRL10.DAT"
    entries = []
    for line in src.lines(name, "ascii"):
        if not line.strip() or line.startswith(" ") or line.startswith("arrl10.dat") \
                or line.startswith("end of file"):
            continue
        words = line.split()
        code = words[-1]
        label = line[: line.rfind(code)].strip()
        if "(" in label:
            label = label[: label.index("(")].strip()
        entries.append((code, label))
    expect_count(name, "areas", entries, 97)
    return entries


class Adif:
    def __init__(self, src):
        self.name = "adif/all.json"
        try:
            with open(src.path(self.name), encoding="utf-8") as f:
                enums = json.load(f)["Adif"]["Enumerations"]
            self.subdivisions = list(enums["Primary_Administrative_Subdivision"]["Records"].values())
            self.sections = list(enums["ARRL_Section"]["Records"].values())
        except (ValueError, KeyError) as e:
            fail(self.name, f"unexpected content: {e}")
        expect_count(self.name, "subdivision records", self.subdivisions, 1965)
        expect_count(self.name, "ARRL section records", self.sections, 90)

    def subdivision(self, entity, expected):
        """(code, name) of the current records of one DXCC entity, in file order."""
        rows = [(r["Code"], r["Primary Administrative Subdivision"]) for r in self.subdivisions
                if r["DXCC Entity Code"] == str(entity) and not r.get("Deleted")
                and not r.get("Import-only")]
        expect_count(self.name, f"current subdivisions of entity {entity}", rows, expected)
        return rows

    def current_sections(self):
        rows = [(r["Abbreviation"], r["Section Name"]) for r in self.sections
                if not r.get("Deleted Date")]
        expect_count(self.name, "current ARRL sections", rows, 85)
        return rows


def page_mentions(src, name, words):
    text = src.text(name, "utf-8")
    for w in words:
        if w not in text:
            fail(name, f"does not mention {w!r}")


# ---------------------------------------------------------------- text rules

_LATIN_EXTRA = {"ł": "l", "Ł": "L", "đ": "d", "Đ": "D", "ß": "ss", "\u2018": "'", "\u2019": "'"}


def latin(text):
    """A Latin name without accents (CP932 cannot hold them)."""
    text = "".join(_LATIN_EXTRA.get(c, c) for c in text)
    decomposed = unicodedata.normalize("NFKD", text)
    return "".join(c for c in decomposed if not unicodedata.combining(c))


def one_word(text):
    return "_".join(text.split())


def cut_word(text):
    """The longest start of a text that fits WORD_MAX bytes in CP932, never inside a character."""
    out, size = "", 0
    for c in text:
        n = len(c.encode("cp932"))
        if size + n > WORD_MAX:
            break
        out += c
        size += n
    return out


# ---------------------------------------------------------------- the list files

class ListFile:
    """One output file: its lines, the code of each line (for the repeat check) and the number
    of entries it must have."""

    def __init__(self, name, expected):
        self.name = name
        self.expected = expected
        self.lines = []
        self.codes = []

    def word(self, code):  # "%s": one word a line
        self._add(cut_word(code), cut_word(code))

    def pair(self, code, label):  # "%s%s": code and name, the name one word
        code, label = cut_word(code), cut_word(one_word(label))
        if not code or not label:
            fail(self.name, f"empty code or name in {code!r} {label!r}")
        self._add(f"{code} {label}", code)

    def line(self, code, rest=None, key=None):  # a line: code, then the rest as it is
        self._add(code if rest is None else f"{code} {rest}", code if key is None else key)

    def raw(self, text, code):
        self._add(text, code)

    def _add(self, text, code):
        if not text or text != text.strip() or "\n" in text:
            fail(self.name, f"bad line {text!r}")
        self.lines.append(text)
        self.codes.append(code)

    def bytes(self):
        seen = set()
        for code in self.codes:
            if code in seen:
                fail(self.name, f"code {code!r} repeats")
            seen.add(code)
        expect_count(self.name, "entries", self.lines, self.expected)
        out = bytearray()
        for text in self.lines:
            try:
                out += text.encode("cp932")
            except UnicodeEncodeError as e:
                fail(self.name, f"{text!r} does not encode in CP932: {e}")
            out += b"\r\n"
        return bytes(out)


# The EU member states: the region prefix of the EU DX list and the main entity prefix of the
# country file.
EU_MEMBERS = [
    ("AT", "OE"), ("BE", "ON"), ("BG", "LZ"), ("CY", "5B"), ("CZ", "OK"), ("DE", "DL"),
    ("DK", "OZ"), ("EE", "ES"), ("ES", "EA"), ("FI", "OH"), ("FR", "F"), ("GR", "SV"),
    ("HR", "9A"), ("HU", "HA"), ("IE", "EI"), ("IT", "I"), ("LT", "LY"), ("LV", "YL"),
    ("LX", "LX"), ("MT", "9H"), ("NL", "PA"), ("PL", "SP"), ("PT", "CT"), ("RO", "YO"),
    ("SE", "SM"), ("SI", "S5"), ("SK", "OM"),
]

# The W/VE state table of the program without its call-area headings, then the codes the
# North America and NAQP tables add (same order as the program's tables).
WVE_CODES = (
    "CT MA ME NH RI VT NY NJ DE PA MD DC AL GA KY NC FL SC TN VA AR LA MS NM TX OK CA AZ ID MT "
    "NV OR UT WA WY MI OH WV IL IN WI CO IA KS MN MO NE ND SD NS QC ON MB SK AB BC NT NB NF YT "
    "PE NU LB").split()
XE_CODES = (
    "CMX COL EMX GTO HGO JAL MIC MOR NAY PUE QRO TLX VER AGS BAC BCS CHH COA DGO NLE SLP SIN "
    "SON TAM ZAC CAM CHI GRO OAX QUI TAB YUC").split()
# NAQP codes with the province the program's NAQP alias table ties them to.
NAQP_PROVINCES = [("QUE", "QC"), ("ONT", "ON"), ("MAN", "MB"), ("SAS", "SK"), ("ALB", "AB"),
                  ("NWT", "NT"), ("YUK", "YT"), ("PEI", "PE"), ("LAB", "NL")]

HAWAII = [("HIL", "Hawaii County"), ("KON", "Hawaii County"), ("KOH", "Hawaii County"),
          ("VOL", "Hawaii County"), ("KAU", "Kauai County"), ("NII", "Kauai County"),
          ("HON", "Honolulu County"), ("WHN", "Honolulu County"), ("LHN", "Honolulu County"),
          ("PRL", "Honolulu County"), ("MAU", "Maui County"), ("MOL", "Maui County"),
          ("LAN", "Maui County"), ("KAL", "Kalawao County")]

# JARL numbers 49 and 50 (counted as 48 小笠原 since 2015, still used by older rules and JIDX).
REMOTE_ISLANDS = [("49", "沖ノ鳥島"), ("50", "南鳥島")]

# ADIF codes that the Dutch PACC contest writes differently.
PACC_CODES = {"GE": "GD", "LI": "LB", "ZE": "ZL"}


def build(src, res_folder):
    files = []

    def new(name, expected):
        f = ListFile(name, expected)
        files.append(f)
        return f

    # ---- Japan: city, county and ward numbers per prefecture
    acag = read_acag(src)
    city = read_city_ja(src)
    acag_numbers = [n for n, _ in acag]
    missing = [n for n in acag_numbers if n not in city]
    if missing:
        fail("qxsl/city.ja", f"lacks numbers of zlog/ACAG.DAT: {' '.join(missing[:5])}")
    # A designated city (its wards have six digits, Tokyo's special wards aside) gets its own
    # four-digit number before its first ward, named as that ward up to and including 市.
    designated = {}
    for number, _ in acag:
        if len(number) == 6 and not number.startswith("10") and number[:4] not in designated:
            ward = city[number]
            if "市" not in ward:
                fail("qxsl/city.ja", f"ward {number} {ward} has no city name")
            designated[number[:4]] = (number, ward[: ward.index("市") + 1])
    if len(designated) != 20:
        fail("zlog/ACAG.DAT", f"{len(designated)} designated cities, expected 20")
    first_ward = {ward: (own, label) for own, (ward, label) in designated.items()}
    per_pref = {}
    for number, _ in acag:
        per_pref.setdefault(number[:2], [])
        if number in first_ward:
            per_pref[number[:2]].append(first_ward[number])
        per_pref[number[:2]].append((number, city[number]))
    expected_per_pref = {"01": 113, "10": 54, "13": 58, "25": 69, "47": 16}
    total = 0
    for i in range(1, 48):
        nn = f"{i:02d}"
        rows = per_pref.get(nn, [])
        f = new(f"{nn}jccg.md", expected_per_pref.get(nn, len(rows)))
        for number, label in rows:
            f.pair(number, label)
        total += len(rows)
    if total != 1365:
        fail("01jccg.md..47jccg.md", f"{total} numbers, expected 1365")

    # ---- Japan: prefecture and Hokkaido district numbers
    xpo = read_xpo(src)
    page_mentions(src, "pages/jarl-kanagawa-2015-rule.txt", [n for _, n in REMOTE_ISLANDS])
    areas = [(n, city["113"] if n == "113" else label) for n, label in xpo]
    f = new("pref.md", 63)
    for _, label in areas + REMOTE_ISLANDS:
        f.word(label)
    for name in ("都府県支庁.md", "ALLJA8.md"):
        f = new(name, 61)
        for number, label in areas:
            f.pair(number, label)
    page_mentions(src, "pages/jarl-hokkaido-2018-ALL-JA8.txt", ["ALL JA8"])

    page_mentions(src, "pages/ja0vhf-2021-news.txt", ["新潟", "長野"])
    f = new("ja0vhf.md", 128)
    for number, _ in acag:
        if number[:2] in ("08", "09"):
            f.pair(number, city[number])
    for number, label in areas:
        if number not in ("08", "09"):
            f.pair(number, label)

    page_mentions(src, "pages/jidx-rules-summary.txt", ["1-50"])
    jidx = [code for code, _ in dom_entries(src, "tr4w/jidx.dom", 50)]
    expect_count("tr4w/jidx.dom", "numbers", jidx, 50)
    remote = dict(REMOTE_ISLANDS)
    f = new("JIDX_DX.md", 50)
    for number in jidx:
        label = remote.get(number) or city.get(number)
        if not label:
            fail("qxsl/city.ja", f"no name for prefecture {number}")
        f.pair(number, label)

    # ---- North America
    adif = Adif(src)
    arrl10 = read_arrl10(src)
    arrl10_names = dict(arrl10)
    us = adif.subdivision(291, 49) + adif.subdivision(6, 1) + adif.subdivision(110, 1)
    canada = adif.subdivision(1, 13)
    na_names = {code: latin(label) for code, label in us + canada}
    na_names["NF"] = na_names["NL"]
    na_names["LB"] = arrl10_names["LB"]
    mexico = [(code, label) for code, label in arrl10 if code in XE_CODES]
    expect_count("zlog/ARRL10.DAT", "Mexican areas", mexico, 32)
    adif.subdivision(50, 32)  # the ADIF count of Mexico agrees (its codes are not the contests')
    mexico_names = dict(mexico)
    f = new("StateProvince.md", 106)
    for code in WVE_CODES + ["HI", "AK"]:
        f.line(code, na_names[code])
    for code in XE_CODES:
        f.line(code, mexico_names[code])
    for code, province in NAQP_PROVINCES:
        f.line(code, na_names[province])

    sections = adif.current_sections()
    tlf = [w for w in src.lines("tlf/arrlsections") if w.strip()]
    if sorted(w.strip() for w in tlf) != sorted(code for code, _ in sections):
        fail("tlf/arrlsections", "codes differ from the current ADIF ARRL sections")
    f = new("ARRL160m.md", 85)
    for code, label in sections:
        f.line(code, latin(label))

    f = new("rac_1.md", 13)
    for code, label in sorted(canada):
        f.pair(code, latin(label))

    f = new("mexico.md", 32)
    for code, label in mexico:
        f.pair(code, label)

    page_mentions(src, "pages/hawaiiqsoparty-HQPRules-2017-B.txt", [c for c, _ in HAWAII])
    page_mentions(src, "pages/hawaiiqsoparty-rules-page-2024.txt", ["14"])
    f = new("hawaii.md", 14)
    for code, label in HAWAII:
        f.line(code, label)

    f = new("BC_QSOP.md", 42)
    for code, _ in dom_entries(src, "tr4w/ve7_cty.dom", 42):
        f.line(code.upper())

    # ---- Europe
    regions = [code for code, _ in dom_entries(src, "tr4w/eudx.dom", 278)]
    regions = ["BE11" if c == "BE011" else c for c in regions]
    regions = [c for c in regions
               if len(c) == 4 and c[:2].isalpha() and c[:2].isupper() and c[2:].isdigit()]
    expect_count("tr4w/eudx.dom", "regions", regions, 276)
    prefix_of = dict(EU_MEMBERS)
    f = new("EUDX.md", 276)
    for region in regions:
        if region[:2] not in prefix_of:
            fail("tr4w/eudx.dom", f"region {region} of no known member state")
        f.line(prefix_of[region[:2]] + "*", region, key=region)

    entity_prefixes = dxcc_prefixes(res_folder)
    for _, prefix in EU_MEMBERS:
        if prefix not in entity_prefixes:
            fail("DXCC.md", f"lacks the entity prefix {prefix}")
    f = new("UBA.md", 39)
    for code, _ in adif.subdivision(209, 11):
        f.word(code)
    f.word("EU*")
    for _, prefix in EU_MEMBERS:
        f.word(prefix)

    f = new("UBAclub.md", 83)
    for code, _ in dom_entries(src, "tr4w/uba.dom", 83):
        f.line(code.upper())

    f = new("ARI.md", 110)
    for code, _ in adif.subdivision(248, 102) + adif.subdivision(225, 8):
        f.word(code)

    f = new("CROATIA.md", 34)
    for code, label in dom_entries(src, "tr4w/croat.dom", 34):
        f.pair(code.upper(), latin(label))

    f = new("DUTCH.md", 12)
    for code, label in sorted((PACC_CODES.get(c, c), latin(n)) for c, n in adif.subdivision(263, 12)):
        f.pair(code, label)

    ukraine = [(code, latin(label)) for code, label in adif.subdivision(288, 27)]
    f = new("EPC_UR.md", 27)
    for code, label in ukraine:
        f.pair(code, label)
    f = new("URCDX_RTTY.md", 27)
    for code, label in ukraine:
        f.raw(f"{code:<4}{label}", code)
    f = new("URDX.md", 27)
    for code, _ in ukraine:
        f.line(code, "-")

    f = new("HADX.md", 20)
    for code, label in adif.subdivision(239, 20):
        f.pair(code, latin(label))

    f = new("HB9.md", 26)
    for code, label in adif.subdivision(287, 26):
        f.pair(code, latin(label))

    squares = [code for code, _ in dom_entries(src, "tr4w/holyland.dom", 503)]
    expect_count("tr4w/holyland.dom", "squares", squares, 503)
    holyland = sorted({code[-2:].upper() for code in squares})
    f = new("HOLYLAND.md", 23)
    for area in holyland:
        f.pair(area, area)

    f = new("LZDX.md", 28)
    for code, _ in adif.subdivision(212, 28):
        f.word(code)

    f = new("OKOM.md", 165)
    for code, _ in adif.subdivision(503, 86) + adif.subdivision(504, 79):
        f.word(code)

    f = new("PMC.md", 105)
    for code, _ in dom_entries(src, "tr4w/pmc.dom", 105):
        f.pair(code.upper(), code.upper())

    f = new("portugal.md", 20)
    for code, label in adif.subdivision(272, 18) + adif.subdivision(149, 1) + adif.subdivision(256, 1):
        f.pair(code, latin(label))

    f = new("RSGB.md", 124)
    for code, _ in dom_entries(src, "tr4w/rsgb.dom", 124):
        f.word(code.upper())

    build_russia(src, new)

    f = new("SPDX.md", 16)
    for code, label in adif.subdivision(269, 16):
        f.pair(code, latin(label))

    f = new("SPDXRTTY.md", 380)
    for code, _ in dom_entries(src, "tr4w/spdx_rtty.dom", 380):
        f.word(code.upper())

    spain = [code.upper() for code, _ in dom_entries(src, "tr4w/ea.dom", 52)]
    tlf_spain = [w.strip() for w in src.lines("tlf/ea_sections") if w.strip()]
    if sorted(spain) != sorted(tlf_spain):
        fail("tlf/ea_sections", "provinces differ from tr4w/ea.dom")
    f = new("spain.md", 52)
    for code in spain:
        f.word(code)

    f = new("UKEI.md", 155)
    for code, _ in dom_entries(src, "tr4w/uk-ei.dom", 155):
        f.line(code.upper())

    page_mentions(src, "pages/undxc-rules-2021.txt", ["L17"])
    f = new("UNDX.md", 210)
    for code, _ in dom_entries(src, "tr4w/kda.dom", 210):
        f.word(code.upper())

    f = new("WAPC.md", 31)
    for code, label in adif.subdivision(318, 31):
        f.pair(code, latin(label))

    romania = [code.upper() for code, _ in dom_entries(src, "tr4w/romania.dom", 42)]
    adif.subdivision(275, 42)  # the same 42 counties (ADIF writes Bucharest B)
    f = new("YODX.md", 42)
    for code in romania:
        f.word(code)

    f = new("YUDX.md", 30)
    for code, label in dom_entries(src, "tr4w/yu.dom", 30, "utf-8"):
        f.pair(code.upper(), latin(label))

    # ---- South America, from the program's own country file
    f = new("sa.md", 32)
    for prefix in dxcc_prefixes(res_folder, continent="SA"):
        f.word(prefix)

    return files


def dxcc_prefixes(res_folder, continent=None):
    """The entity prefixes of DXCC.md (of one continent), in order of first appearance."""
    name = "DXCC.md"
    path = os.path.join(res_folder, name)
    if not os.path.isfile(path):
        fail(name, f"missing ({path})")
    with open(path, "rb") as f:
        text = f.read().decode("cp932", errors="replace")
    prefixes = []
    for line in text.replace("\r", "").split("\n"):
        fields = line.split("\t")
        if len(fields) < 4 or (continent and fields[3] != continent):
            continue
        if fields[1] not in prefixes:
            prefixes.append(fields[1])
    return prefixes


def build_russia(src, new):
    """Russia.md (code, main prefix, call keys) and RussiaDigi.md (codes) from the Russian DX
    Contest's region list and the regions' prefixes."""
    regions = dom_entries(src, "tr4w/russian.dom", 87)
    expect_count("tr4w/russian.dom", "regions", regions, 87)
    name = "tr4w/rfobl.dat"
    blocks, code, prefixes = {}, None, []
    for line in src.lines(name):
        if not line.strip():
            continue
        if code is None:
            head = line.split(":")[0].split()
            code, prefixes = head[-1], []
            continue
        prefixes += [p.strip() for p in line.strip().rstrip(";").split(",") if p.strip()]
        if line.rstrip().endswith(";"):
            blocks[code] = prefixes
            code = None
    expect_count(name, "regions", list(blocks), 82)

    def keys_of(prefixes):
        keys = []
        for p in prefixes:
            i = next((k for k, c in enumerate(p) if c.isdigit()), -1)
            if i < 0 or i + 1 >= len(p) or not p[i + 1].isalpha():
                fail(name, f"prefix {p!r} has no digit and letter")
            key = p[i : i + 2]
            if key not in keys:
                keys.append(key)
        return keys

    russia = new("Russia.md", 87)
    digi = new("RussiaDigi.md", 87)
    for typed_code, label in regions:
        code = typed_code.upper()
        main = label.upper()
        if code in blocks:
            keys = "".join(k + "," for k in keys_of(blocks[code]))
        elif code in ("RK", "SE"):
            keys = "".join(k + "," for k in keys_of([main]))
        else:
            keys = "-"  # KA, AN, FJ: the auto-fill gives these by entity
        russia.line(code, f"{main} {keys}")
        digi.word(code)


# ---------------------------------------------------------------- main

def write_atomic(folder, name, data):
    fd, tmp = tempfile.mkstemp(prefix=".make-lists-", dir=folder)
    try:
        with os.fdopen(fd, "wb") as f:
            f.write(data)
        os.chmod(tmp, 0o644)
        os.replace(tmp, os.path.join(folder, name))
    except BaseException:
        if os.path.exists(tmp):
            os.unlink(tmp)
        raise


def default_sources(root):
    """../shared/data/sources from the project root, or from a folder above it (a worktree)."""
    folder = os.path.dirname(root)
    while True:
        candidate = os.path.join(folder, "shared", "data", "sources")
        if os.path.isdir(candidate):
            return candidate
        parent = os.path.dirname(folder)
        if parent == folder:
            return os.path.join(os.path.dirname(root), "shared", "data", "sources")
        folder = parent


def main(argv):
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    if len(argv) > 3 or any(a.startswith("-") for a in argv[1:]):
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    sources = argv[1] if len(argv) > 1 else default_sources(root)
    output = argv[2] if len(argv) > 2 else os.path.join(root, "res")
    try:
        if not os.path.isdir(sources):
            fail(sources, "sources folder missing")
        # DXCC.md is read from the project's res/ (it is never written here).
        files = build(Sources(sources), os.path.join(root, "res"))
        contents = [(f.name, f.bytes()) for f in files]
    except ListError as e:
        print(f"make-lists: {e}", file=sys.stderr)
        return 1
    os.makedirs(output, exist_ok=True)
    for name, data in contents:
        write_atomic(output, name, data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
