#!/usr/bin/env python3
"""Gives a Windows executable made by makensis another FileDescription, in
place: describe.py FILE.exe TEXT. makensis gives the uninstaller the
installer's version information; run on the uninstaller (!uninstfinalize),
this makes it describe itself as what it is.

The text takes the old one's room in the version resource, the rest filled
with NULs, so nothing around it moves; it must not be longer than the old
text. makensis checks the file against a CRC-32 of everything from byte 512
to the end of its data, so that is computed again."""
import struct
import sys
import zlib

NSIS_SIGNATURE = struct.pack("<I", 0xDEADBEEF) + b"NullsoftInst"


def main():
    path, text = sys.argv[1], sys.argv[2]
    data = bytearray(open(path, "rb").read())

    # A String entry of the version resource: wLength, wValueLength (in
    # UTF-16 units, with the NUL), wType, the key, padding to 32 bits, the value.
    key = "FileDescription\0".encode("utf-16-le")
    entry = data.find(key) - 6
    if entry < 0 or data.find(key, entry + 7) >= 0:
        raise SystemExit(f"{path}: not exactly one FileDescription")
    value_units = struct.unpack_from("<H", data, entry + 2)[0]
    value = (entry + 6 + len(key) + 3) & ~3
    new = text.encode("utf-16-le")
    if len(new) + 2 > value_units * 2:
        old = data[value:value + value_units * 2].decode("utf-16-le").rstrip("\0")
        raise SystemExit(f"{path}: {text!r} is longer than {old!r}")
    data[value:value + value_units * 2] = new.ljust(value_units * 2, b"\0")

    # The first header sits at a multiple of 512 bytes after the executable's
    # own part; its last field is the length of all data that follows,
    # ending with the CRC.
    header = 512
    while data[header + 4:header + 20] != NSIS_SIGNATURE:
        header += 512
        if header >= len(data):
            raise SystemExit(f"{path}: not made by makensis")
    following = struct.unpack_from("<i", data, header + 24)[0]
    crc_at = header + following - 4
    struct.pack_into("<I", data, crc_at, zlib.crc32(data[512:crc_at]))
    open(path, "wb").write(data)


main()
