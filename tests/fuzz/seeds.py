#!/usr/bin/python3
"""Writes the seed inputs of every fuzz target into DIR/<target>/, made here and from no outside file.

Usage: seeds.py DIR
"""

import io
import pathlib
import re
import sys
import zipfile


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


def settings_file():
    yield '{"backup_path": "G:\\\\\\u041c\\u0456\\u0439 \\u0434\\u0438\\u0441\\u043a\\\\Backups", "mode": "cloud"}'
    yield '{"mode": "local", "backup_path": "../outside", "theme": {"dark": true, "sizes": [1.5, -2, 1E5, null]}}'
    yield ' {"a" : "\\u00e9\\ud83d\\ude00\\"\\\\\\/\\b\\f\\n\\r\\t", "a": [], "b": {"c": {}}} '
    yield '{"n": [123456789012345678901234567890, 18446744073709551615, -9223372036854775808, -0.0, 1e-7]}'
    yield b'{"note": "caf\xe9", "\xd0\x9c\xd1\x96\xd0\xb9": "\\udc80"}'
    yield '{":\\\n":""}'
    yield '{"deep": ' + "[" * 64 + "]" * 64 + ', "mode": "local"}'
    yield '["cloud"]'
    yield ""
    # Escapes make the text three times as long: the first is saved at the largest size that can be read, the
    # second would be five bytes longer.
    yield '{"a": "x' + "\u00e9" * 10903 + '"}'
    yield '{"a": "' + "\u00e9" * 10904 + '"}'


def case_fold():
    yield "Мельник Ґудзь, ВАСИЛЬ; Straße ẞ ǅ ΣΑΣ ὈΔΥΣΣΕΎΣ \u212Aelvin İ ﬃ 𐐔𐐯𐑅"
    yield b"\xef\xbb\xbfBOM \xef\xbb\xbftwice"
    yield b"cut \xd0 \xe2\x82 \xf0\x9f\x98 long \xc0\x80 \xe0\x80\x80 \xf8\x88\x80\x80\x80 \xfe\xff"
    yield b"surrogate \xed\xa0\x80 beyond \xf4\x90\x80\x80 stray \x80\xbf nul \x00 \xd0\x90"
    yield ""
    # A keyword, a line break, and the text it is looked for in.
    yield "МЕЛЬНИК\nІван Мельник 7"
    yield "smith\nMARY SMITH"
    yield "ὀ_υ%Σ\nὈδυσσεύς"
    yield b"_\xc3\xb1and\xc3\xba\n\xff\xc3\x91AND\xc3\x9a"
    yield b"kelvin\n\xe2\x84\xaaelvin\x00 after"
    yield b"%\n\xef\xbb\xbf"


MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
LINKS = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PACKAGE = "http://schemas.openxmlformats.org/package/2006/relationships"
TYPES = "http://schemas.openxmlformats.org/package/2006/content-types"
SHEETML = "application/vnd.openxmlformats-officedocument.spreadsheetml"


def workbook_entries(sheets, *, prefix="", settings="", shared_tab=False):
    """A workbook of sheets {name: sheetData}, with shared strings, date styles, a comment and a calculation
    chain; its own elements under `prefix`, or else in the default namespace."""
    tabs = "".join(f'<sheet name="{name}" sheetId="{n}" r:id="rId{1 if shared_tab else n}"/>'
                   for n, name in enumerate(sheets, 1))
    links = "".join(f'<Relationship Id="rId{n}" Type="{LINKS}/worksheet" Target="worksheets/sheet{n}.xml"/>'
                    for n in range(1, len(sheets) + 1))
    overrides = "".join(f'<Override PartName="/xl/worksheets/sheet{n}.xml" ContentType="{SHEETML}.worksheet+xml"/>'
                        for n in range(1, len(sheets) + 1))
    overrides += f'<Override PartName="/xl/comments1.xml" ContentType="{SHEETML}.comments+xml"/>'
    for kind in "styles", "sharedStrings", "calcChain":
        links += f'<Relationship Id="{kind}" Type="{LINKS}/{kind}" Target="{kind}.xml"/>'
        overrides += f'<Override PartName="/xl/{kind}.xml" ContentType="{SHEETML}.{kind}+xml"/>'

    own = {
        "xl/workbook.xml": f'<workbook xmlns="{MAIN}" xmlns:r="{LINKS}">{settings}<sheets>{tabs}</sheets>'
                           f'<calcPr calcId="1"/></workbook>',
        "xl/styles.xml": f'<styleSheet xmlns="{MAIN}"><numFmts count="1">'
                         f'<numFmt numFmtId="164" formatCode="dd/mm/yyyy\\ hh:mm"/></numFmts>'
                         f'<fonts count="1"><font><sz val="11"/><name val="Calibri"/></font></fonts>'
                         f'<cellXfs count="3"><xf numFmtId="0" fontId="0"/><xf numFmtId="14" fontId="0"/>'
                         f'<xf numFmtId="164" fontId="0"/></cellXfs></styleSheet>',
        "xl/sharedStrings.xml": f'<sst xmlns="{MAIN}"><si><t>Work</t></si><si><r><t>Cr</t></r>'
                                f'<r><t xml:space="preserve">own </t></r></si><si><t>a_x000D_b</t></si></sst>',
        "xl/calcChain.xml": f'<calcChain xmlns="{MAIN}"><c r="B3" i="2"/></calcChain>',
        "xl/comments1.xml": f'<comments xmlns="{MAIN}"><authors><author>me</author></authors><commentList>'
                            f'<comment ref="A1" authorId="0"><text><t>note</t></text></comment></commentList>'
                            f'</comments>',
    }
    for n, data in enumerate(sheets.values(), 1):
        own[f"xl/worksheets/sheet{n}.xml"] = f'<worksheet xmlns="{MAIN}"><sheetData>{data}</sheetData></worksheet>'
    if prefix:
        own = {path: re.sub(r"<(/?)(?=\w)", rf"<\1{prefix}:", xml).replace("xmlns=", f"xmlns:{prefix}=")
               for path, xml in own.items()}
    return {
        "[Content_Types].xml": f'<Types xmlns="{TYPES}"><Default Extension="rels" '
                               f'ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
                               f'<Default Extension="xml" ContentType="application/xml"/>'
                               f'<Override PartName="/xl/workbook.xml" ContentType="{SHEETML}.sheet.main+xml"/>'
                               f'{overrides}</Types>',
        "_rels/.rels": f'<Relationships xmlns="{PACKAGE}"><Relationship Id="rId1" '
                       f'Type="{LINKS}/officeDocument" Target="xl/workbook.xml"/></Relationships>',
        "xl/_rels/workbook.xml.rels": f'<Relationships xmlns="{PACKAGE}">{links}</Relationships>',
        "xl/worksheets/_rels/sheet1.xml.rels": f'<Relationships xmlns="{PACKAGE}"><Relationship Id="c" '
                                               f'Type="{LINKS}/comments" Target="../comments1.xml"/></Relationships>',
    } | own


def as_text(entries):
    return "".join(f"@@ {path}\n{content}\n" for path, content in entries.items())


def as_zip(entries):
    archive = io.BytesIO()
    with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED) as packed:
        for path, content in entries.items():
            packed.writestr(zipfile.ZipInfo(path, (2026, 1, 1, 0, 0, 0)), content, zipfile.ZIP_DEFLATED)
    return archive.getvalue()


def workbooks():
    profile = ('<row r="1"><c r="A1" t="inlineStr"><is><t>My Name</t></is></c>'
               '<c r="B1" t="inlineStr"><is><t>technicians</t></is></c></row>'
               '<row r="2"><c r="A2" t="inlineStr"><is><t>Lab</t></is></c><c r="B2" t="str"><f>"A"</f>'
               '<v>Anna, Ivan</v></c></row>')
    clinic = ('<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="inlineStr"><is><t>Unit Price</t></is></c>'
              '<c r="C1" t="inlineStr"><is><t>Made</t></is></c></row>'
              '<row r="2"><c r="A2" t="s"><v>1</v></c><c r="B2"><v>150</v></c><c r="C2" s="1"><v>46086</v></c>'
              '</row><row r="3"><c r="A3" t="s"><v>2</v></c><c r="B3"><f>B2*2</f><v>300</v></c>'
              '<c r="C3" s="2"><v>46086.5</v></c><c r="D3" t="b"><v>1</v></c><c r="F3" t="e"><v>#N/A</v></c>'
              '</row><row r="9"><c r="AB9" t="d"><v>2026-03-05T00:00:00</v></c></row>')
    notes = '<row><c t="inlineStr"><is><t xml:space="preserve"> keep </t></is></c></row>'
    basic = {"My Info": profile, "Bright Smile": clinic, "Notes": notes}
    yield workbook_entries(basic)
    yield workbook_entries({"Notes": notes, "bright smile": clinic}, prefix="x",
                           settings='<workbookPr date1904="1"/>')
    yield workbook_entries(basic, shared_tab=True)
    # Sheets that the import takes for the export's, under other names, before them.
    yield workbook_entries({"my info": notes, "Bright_x005F_Smile": clinic, "My Info": profile,
                            "Bright Smile": notes, "новий": notes})


TARGETS = {"teeth": teeth, "shade": shade, "distribution": distribution, "settings_file": settings_file,
           "case_fold": case_fold}


def workbook():
    for entries in workbooks():
        yield as_text(entries)
        yield as_zip(entries)


TARGETS.update({"workbook": workbook, "export": workbook})


def main(directory):
    for target, seeds in TARGETS.items():
        folder = pathlib.Path(directory, target)
        folder.mkdir(parents=True, exist_ok=True)
        for number, seed in enumerate(seeds()):
            data = seed if isinstance(seed, bytes) else seed.encode()
            (folder / f"seed-{number:02}").write_bytes(data)


if __name__ == "__main__":
    main(sys.argv[1])
