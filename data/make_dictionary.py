#!/usr/bin/env python3
"""Builds the spelling checker's data files SPELL.dic, spell.tab and ram.dic.

SPELL.dic holds lower-case words, each ended by CR, grouped by their first two
letters (aa, ab, ... zz); spell.tab holds the 676 little-endian 32-bit offsets
of those groups; ram.dic holds the common words, one a line ended by CR LF,
scrambled byte by byte and padded to 9600 bytes.

Usage: make_dictionary.py --words LIST --common WORDS --out DIR [--out DIR ...]
Any broken limit stops the build with a message and writes nothing.
"""
import argparse
import os
import re
import struct
import sys

SCRAMBLE = 0xA7          # the engine unscrambles ram.dic with the same byte
PART_BUFFER = 100000     # the engine's part buffer
Z_ENTRY = 650            # prefix za
Z_WINDOW = 1000          # z words are searched only in these bytes
COMMON_SIZE = 9600       # bytes of ram.dic the engine reads
MAX_WORD = 99            # dictionary words are shorter than 100 characters
MAX_LINE = 255           # common-word lines
INDEX_ENTRIES = 676

WORD_SHAPE = re.compile(r"^[a-z]+([-.][a-z]+)*$")


def fail(message):
    sys.stderr.write("make_dictionary: ERROR: " + message + "\n")
    sys.exit(1)


def fold(word):
    """The engine's folding of a checked word, then lower case."""
    word = word.lower()
    if len(word) >= 2 and word.endswith("'s"):
        word = word[:-2] + "s"
    return word.replace("'", "").replace('"', "")


def entry_of(word):
    """Index entry of the part the engine searches for a word."""
    first = ord(word[0]) - ord("a")
    if first == 25:
        return Z_ENTRY
    second = word[1] if len(word) > 1 else ""
    if "a" <= second <= "z":
        return first * 26 + ord(second) - ord("a")
    return first * 26


def read_common(path):
    words = []
    seen = set()
    with open(path, encoding="ascii") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            if not re.fullmatch(r"[a-z]+", line):
                fail("%s:%d: %r is not a lower-case word" % (path, number, line))
            if len(line) > MAX_LINE:
                fail("%s:%d: line longer than %d characters" % (path, number, MAX_LINE))
            if line in seen:
                fail("%s:%d: %r is listed twice" % (path, number, line))
            seen.add(line)
            words.append(line)
    return words


def read_word_list(path):
    """Folded words with what they came from: 'lower', 'proper', 'possessive'."""
    origins = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            raw = line.strip()
            if not raw:
                continue
            word = fold(raw)
            if len(word) > MAX_WORD or not WORD_SHAPE.match(word):
                continue
            if len(word) == 1 and word not in "ai":
                continue    # the engine rejects other one-letter words unsearched
            if raw.lower().endswith("'s"):
                kind = "possessive"
            elif raw[0].isupper():
                kind = "proper"
            else:
                kind = "lower"
            origins.setdefault(word, set()).add(kind)
    return origins


def is_inflection(word, bases):
    stems = []
    for ending, replacement in (("ies", "y"), ("ied", "y"), ("es", ""), ("s", ""),
                                ("ed", ""), ("ed", "e"), ("ing", ""), ("ing", "e"),
                                ("er", ""), ("er", "e"), ("est", ""), ("ly", ""),
                                ("ness", "")):
        if word.endswith(ending) and len(word) > len(ending) + 1:
            stems.append(word[: -len(ending)] + replacement)
    return any(stem in bases for stem in stems)


def rank(word, origins, common, bases):
    """Smaller is more useful: common, plain word, inflection, name, possessive."""
    kinds = origins.get(word, set())
    if word in common:
        tier = 0
    elif "lower" in kinds:
        tier = 2 if is_inflection(word, bases) else 1
    elif "proper" in kinds:
        tier = 3
    else:
        tier = 4
    return (tier, len(word), word)


def keep_within(words, budget, origins, common, bases, what):
    """The most useful words whose entries (word + CR) fit in budget bytes."""
    total = sum(len(w) + 1 for w in words)
    if total <= budget:
        return set(words), 0
    kept = set()
    used = 0
    for word in sorted(words, key=lambda w: rank(w, origins, common, bases)):
        size = len(word) + 1
        if word in common:
            used += size
            kept.add(word)
        elif used + size <= budget:
            used += size
            kept.add(word)
    if used > budget:
        fail("the common words of %s alone need %d bytes, more than %d" % (what, used, budget))
    return kept, len(words) - len(kept)


def build(origins, common_words):
    common = set(common_words)
    words = set(origins) | common
    bases = {w for w, k in origins.items() if "lower" in k}
    dropped = 0
    by_letter = {}
    for word in words:
        by_letter.setdefault(word[0], []).append(word)
    kept = set()
    for letter, group in by_letter.items():
        budget = Z_WINDOW if letter == "z" else PART_BUFFER
        part, lost = keep_within(group, budget, origins, common, bases,
                                 "letter " + letter)
        kept |= part
        dropped += lost
    parts = [[] for _ in range(INDEX_ENTRIES)]
    for word in kept:
        parts[entry_of(word)].append(word)
    dictionary = bytearray()
    offsets = []
    for part in parts:
        offsets.append(len(dictionary))
        for word in sorted(part):
            dictionary += word.encode("ascii") + b"\r"
    return bytes(dictionary), offsets, parts, dropped


def scramble(common_words):
    text = b"".join(w.encode("ascii") + b"\r\n" for w in common_words)
    if len(text) > COMMON_SIZE:
        fail("the common words need %d bytes, more than %d" % (len(text), COMMON_SIZE))
    text += b"\0" * (COMMON_SIZE - len(text))
    return bytes(b ^ SCRAMBLE for b in text), len(text.rstrip(b"\0"))


def check(dictionary, offsets, parts, common_words):
    """Every limit the engine relies on, checked on the finished files."""
    if len(offsets) != INDEX_ENTRIES or offsets[0] != 0:
        fail("the index does not start at offset 0")
    for e in range(1, INDEX_ENTRIES):
        if offsets[e] < offsets[e - 1]:
            fail("index entry %d descends" % e)
    if offsets[-1] > len(dictionary):
        fail("the index points past SPELL.dic")
    for e in range(Z_ENTRY):
        if offsets[e + 1] - offsets[e] > PART_BUFFER:
            fail("the part of entry %d holds %d bytes, more than %d"
                 % (e, offsets[e + 1] - offsets[e], PART_BUFFER))
    for letter in range(25):
        size = offsets[letter * 26 + 26] - offsets[letter * 26]
        if size > PART_BUFFER:
            fail("the words of %s hold %d bytes, more than %d"
                 % (chr(97 + letter), size, PART_BUFFER))
    z_size = len(dictionary) - offsets[Z_ENTRY]
    if z_size > Z_WINDOW:
        fail("the z words hold %d bytes, more than %d" % (z_size, Z_WINDOW))
    for e, part in enumerate(parts):
        end = offsets[e + 1] if e + 1 < INDEX_ENTRIES else len(dictionary)
        if e >= Z_ENTRY:
            start, end = offsets[Z_ENTRY], offsets[Z_ENTRY] + Z_WINDOW
        else:
            start = offsets[e]
        listed = set(dictionary[start:end].decode("ascii").split("\r"))
        for word in part:
            if len(word) > MAX_WORD:
                fail("%r is longer than %d characters" % (word, MAX_WORD))
            if word not in listed:
                fail("%r is not inside the part the engine searches" % word)
    listed = set(dictionary.decode("ascii").split("\r"))
    for word in common_words:
        if word not in listed:
            fail("the common word %r is missing from SPELL.dic" % word)


def write_all(folders, files):
    for folder in folders:
        os.makedirs(folder, exist_ok=True)
        for name, data in files:
            path = os.path.join(folder, name)
            temporary = path + ".new"
            with open(temporary, "wb") as f:
                f.write(data)
            os.replace(temporary, path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--words", default="/usr/share/dict/american-english")
    parser.add_argument("--common", required=True)
    parser.add_argument("--out", action="append", required=True)
    args = parser.parse_args()
    if not os.path.exists(args.words):
        fail("the word list %s is missing (tools/setup installs wamerican)" % args.words)
    common_words = read_common(args.common)
    origins = read_word_list(args.words)
    unknown = [w for w in common_words if w not in origins]
    if unknown:
        fail("common words not in %s: %s" % (args.words, " ".join(unknown)))
    dictionary, offsets, parts, dropped = build(origins, common_words)
    ram, ram_used = scramble(common_words)
    check(dictionary, offsets, parts, common_words)
    index = struct.pack("<%di" % INDEX_ENTRIES, *offsets)
    write_all(args.out, [("SPELL.dic", dictionary), ("spell.tab", index), ("ram.dic", ram)])
    print("make_dictionary: %d words (%d left out), SPELL.dic %d bytes, z words %d bytes, "
          "%d common words in %d bytes"
          % (sum(len(p) for p in parts), dropped, len(dictionary),
             len(dictionary) - offsets[Z_ENTRY], len(common_words), ram_used))


if __name__ == "__main__":
    main()
