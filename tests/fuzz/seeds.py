#!/usr/bin/python3
"""Writes the seed inputs of every fuzz target into DIR/<target>/, made here and from no outside file.

Usage: seeds.py DIR
"""

import pathlib
import sys


def teeth():
    yield '{"11": "C", "12": "I", "21": "C"}'
    yield '{"3": "B", "1": "P", "32": "Custom"}'
    yield '{"8": "\\u0412", "9": ""}'
    yield "{}"


def shade():
    yield '{"cervical": "A1", "body": "A2", "incisal": "B1", "transparency": "Yes"}'
    yield '{"body": "C3", "transparency": "\\u041d\\u0456"}'
    yield '{"cervical": false, "body": 0, "incisal": "D4"}'
    yield "Cervical: A1 | Body: A2 | Transparency: No"
    yield "Пришийкова: A3 | Тіло: B2"
    yield "A3.5 free text"


def distribution():
    yield '[{"tech": "Anna", "proc": "Milling", "qty": "2", "price": 150.0}]'
    yield '[{"tech": "Ivan", "proc": "\\u0413\\u043b\\u0430\\u0437\\u0443\\u0440", "qty": "1", "price": 0.0},' \
          ' {"tech": "Anna", "proc": "Glazing", "qty": "x", "price": "12.5"}]'
    yield '[{"tech": "Olha", "qty": 3, "price": -1e3}]'
    yield "[]"


TARGETS = {"teeth": teeth, "shade": shade, "distribution": distribution}


def main(directory):
    for target, seeds in TARGETS.items():
        folder = pathlib.Path(directory, target)
        folder.mkdir(parents=True, exist_ok=True)
        for number, seed in enumerate(seeds()):
            data = seed if isinstance(seed, bytes) else seed.encode()
            (folder / f"seed-{number:02}").write_bytes(data)


if __name__ == "__main__":
    main(sys.argv[1])
