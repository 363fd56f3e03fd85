"""Runs a test's snippet on a workbook with openpyxl: workbook_peer.py WORKBOOK SNIPPET."""

import sys
import textwrap
import zipfile
from xml.sax.saxutils import quoteattr

import openpyxl

path, snippet = sys.argv[1:]

MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
LINKS = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"


def book_of(sheets):
    """A workbook from {name: rows}."""
    book = openpyxl.Workbook()
    book.remove(book.active)
    for name, rows in sheets.items():
        sheet = book.create_sheet(name)
        for row in rows:
            sheet.append(row)
    return book


def save(sheets):
    book_of(sheets).save(path)


def load():
    return openpyxl.load_workbook(path)


def rows(sheet):
    return [list(row) for row in sheet.values]


def entries():
    with zipfile.ZipFile(path) as archive:
        return {name: archive.read(name) for name in archive.namelist()}


def patch(changes, level=1):
    """Replaces entries of the archive; None removes one."""
    patched = entries() | changes
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED, compresslevel=level) as archive:
        for name, content in patched.items():
            if content is not None:
                archive.writestr(name, content)


def sheet_xml(data):
    return f'<worksheet xmlns="{MAIN}"><sheetData>{data}</sheetData></worksheet>'


def rename_sheets(names):
    """Gives the sheets S0, S1… these names in the workbook itself, as openpyxl would not: it renames a sheet
    whose title another has in another case."""
    book = entries()["xl/workbook.xml"].decode()
    for index, name in enumerate(names):
        book = book.replace(f'name="S{index}"', f"name={quoteattr(name)}")
    patch({"xl/workbook.xml": book})


def add_entry(kind, content):
    """Gives the workbook an entry that openpyxl does not write this way, such as its "calcChain"."""
    links, types, name = "xl/_rels/workbook.xml.rels", "[Content_Types].xml", f"xl/{kind}.xml"
    old = entries()
    changes = {name: content}
    if kind not in old[links].decode():
        link = f'<Relationship Id="{kind}" Type="{LINKS}/{kind}" Target="{kind}.xml"/>'
        changes[links] = old[links].decode().replace("</Relationships>", link + "</Relationships>")
        content_type = f"application/vnd.openxmlformats-officedocument.spreadsheetml.{kind}+xml"
        override = f'<Override PartName="/{name}" ContentType="{content_type}"/>'
        changes[types] = old[types].decode().replace("</Types>", override + "</Types>")
    patch(changes)


exec(textwrap.dedent(snippet))
