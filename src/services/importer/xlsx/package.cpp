/*
 * Keeps a workbook as a map from archive paths to bytes and moves through it by its relationship
 * files, starting from the links of the package itself, which lead to the workbook entry. Reading
 * parses an entry anew on each call, so a changed document takes effect only once it is handed to
 * `write`. Adding an entry touches the workbook's links, the content types and the entry itself.
 * Removal compares what can be reached before and after a link is cut, and erases the difference.
 * Both depend on the same walk over the links, which the check of the sheets' parts uses too.
 */
#include "importer/xlsx/package.h"

#include "importer/xlsx/bounds.h"
#include "importer/xlsx/xml.h"
#include "platform/error.h"

#include <QDir>
#include <QHash>
#include <QUrl>

#include <algorithm>
#include <sstream>

namespace importer::xlsx {
namespace {

constexpr auto kContentTypesPath = "[Content_Types].xml";

/// With its closing slash; empty at the top.
QString folder_of(const QString& path)
{
    // Without a slash `lastIndexOf` gives -1, so `left(0)` is the empty folder; "xl/workbook.xml"
    // gives "xl/".
    return path.left(path.lastIndexOf('/') + 1);
}

QString links_path_of(const QString& path)
{
    // "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels", and the empty path gives
    // "_rels/.rels", which holds the links of the package itself.
    return folder_of(path) + "_rels/" + path.section('/', -1) + ".rels";
}

QString link_target(const QString& owner, pugi::xml_node link)
{
    // Owned by "xl/workbook.xml", both "worksheets/sheet1.xml" and "/xl/worksheets/sheet1.xml"
    // become "xl/worksheets/sheet1.xml". Archive paths have no leading slash, and `cleanPath`
    // resolves any "..".
    const QString target = QUrl::fromPercentEncoding(link.attribute("Target").value());
    return QDir::cleanPath(target.startsWith('/') ? target.mid(1) : folder_of(owner) + target);
}

Link find_link(const QList<Link>& links, const auto& property, const QString& value)
{
    // The first match wins. Without one the result is a default `Link`, whose empty target is what
    // callers such as `path_of` pass on.
    const auto found = std::ranges::find(links, value, property);
    return found == links.end() ? Link() : *found;
}

/// The first of "<pattern>1", "<pattern>2"... that is not taken.
QString first_free(const QString& pattern, const auto& is_taken)
{
    int number = 1;
    // Gaps are filled: with 1 and 3 taken, the result has 2.
    while (is_taken(pattern.arg(number)))
        ++number;
    return pattern.arg(number);
}

} // namespace

// `links_of` reads `entries_`, so that member has to stay declared ahead of `workbook_`.
Package::Package(Entries entries)
    : entries_(std::move(entries))
    , workbook_(find_link(links_of(""), &Link::kind, "officeDocument"))
{
    // The parsed document is a temporary that lives until the whole condition is evaluated, which
    // the nodes taken from it need.
    if (!entries_.contains(workbook_path())
        || !xml::child(xml::child(read(workbook_path()), "workbook"), "sheets"))
        throw platform::Error("The file is not an xlsx workbook");
}

QList<SheetEntry> Package::sheets() const
{
    // The first of links that share an id is taken, as anywhere else.
    QHash<QString, Link> links;
    for (const Link& link : links_of(workbook_path())) {
        if (!links.contains(link.id))
            links.insert(link.id, link);
    }
    const pugi::xml_document workbook = read(workbook_path());

    QList<SheetEntry> entries;
    for (const pugi::xml_node sheet :
         xml::children(xml::child(workbook.document_element(), "sheets"), "sheet")) {
        // A sheet whose id matches no link is still listed, with an empty `Link`: positions in
        // this list must match those of the `sheet` elements, since the writer uses one to index
        // the other.
        entries.append({xml::unescape(sheet.attribute("name").value()),
                        links.value(xml::prefixed_attribute(sheet, "id").value())});
    }
    return entries;
}

void Package::check_sheet_parts() const
{
    // The walk does not report its own starting point, so the package's own links are added for
    // the count.
    Paths linking = reachable();
    linking.insert("");
    std::map<QString, int, PathOrder> links_to;
    for (const QString& path : linking) {
        for (const Link& link : links_of(path))
            ++links_to[link.target];
    }

    // These belong to the whole workbook: the texts are shared by its sheets, and the export rewrites the
    // styles and removes the order of calculation whichever sheets it writes.
    Paths taken{path_of("sharedStrings"), path_of("styles"), path_of("calcChain")};
    for (const SheetEntry& sheet : sheets()) {
        const QString& part = sheet.link.target;
        const bool is_package_part = part.endsWith(".rels", Qt::CaseInsensitive)
                                     || part.compare(kContentTypesPath, Qt::CaseInsensitive) == 0;
        // Two tabs that use the same link id give that part a count of 1, so it is the failed
        // insertion into `taken` that catches them.
        if (!entries_.contains(part) || is_package_part || links_to[part] != 1 || !taken.insert(part).second)
            throw platform::Error("The workbook is damaged: the sheet '" + sheet.name
                                  + "' has no part of its own");
    }
}

QString Package::path_of(const QString& kind) const
{
    return find_link(links_of(workbook_path()), &Link::kind, kind).target;
}

QByteArray Package::content(const QString& path) const
{
    const auto entry = entries_.find(path);
    return entry == entries_.end() ? QByteArray() : entry->second;
}

pugi::xml_document Package::read(const QString& path) const
{
    // Each document is made once a package has been read: here none can escape the bound.
    bound_documents();
    const auto entry = entries_.find(path);
    pugi::xml_document document;
    // The second option keeps a text that is only blanks.
    constexpr unsigned kOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;
    // A default `xml_parse_result` counts as a failure, so a missing entry ends in the same error
    // as a malformed one. `load_buffer` parses a copy, which leaves the entry's bytes untouched.
    const pugi::xml_parse_result result =
        entry == entries_.end() ? pugi::xml_parse_result()
                                : document.load_buffer(entry->second.data(), entry->second.size(), kOptions);
    // Tested before the general failure, which would report a lack of memory as damage.
    if (result.status == pugi::status_out_of_memory)
        refuse_as_too_large();
    if (!result)
        throw platform::Error("The workbook is damaged: '" + path + "' cannot be read");
    return document;
}

void Package::write(const QString& path, const pugi::xml_document& document)
{
    std::ostringstream text;
    // pugixml drops the declaration when it parses with these options, so it is written by hand,
    // and `save` is told not to add another.
    text << R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)" << '\n';
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    // A bare carriage return would be read back as a line feed.
    entries_[path] = QByteArray::fromStdString(text.str()).replace('\r', "&#13;");
}

Link Package::add(const QString& kind, const pugi::xml_document& document)
{
    // A new entry goes into the workbook's folder. For "xl/workbook.xml" with sheets 1 and 2
    // present, a "worksheet" becomes "xl/worksheets/sheet3.xml"; "styles" becomes "xl/styles.xml",
    // or "xl/styles1.xml" if that is taken.
    const QString folder = folder_of(workbook_path());
    // A link may name an entry that is missing: the new entry would then be shown twice. Links left over
    // from an entry that is gone would become the new entry's own.
    const Paths linked = reachable();
    const auto is_taken = [&](const QString& name) {
        return entries_.contains(folder + name) || linked.contains(folder + name)
               || entries_.contains(links_path_of(folder + name));
    };
    // Some readers look for the other kinds only under their customary names, which a sheet may have taken.
    const QString customary = kind + ".xml";
    const QString file = kind == "worksheet"   ? first_free("worksheets/sheet%1.xml", is_taken)
                         : is_taken(customary) ? first_free(kind + "%1.xml", is_taken)
                                               : customary;

    const QString links_path = links_path_of(workbook_path());
    const pugi::xml_document links = read(links_path);
    const QString id = first_free("rId%1", [&](const QString& name) {
        return !links.document_element().find_child_by_attribute("Id", qUtf8Printable(name)).empty();
    });
    // The returned link holds the full archive path, while the relationship below stores `file`,
    // which is relative to the workbook.
    const Link link{id, link_namespace() + '/' + kind, folder + file};
    xml::append(links.document_element(), "Relationship",
                {{"Id", id}, {"Type", link.type}, {"Target", file}});
    write(links_path, links);

    const pugi::xml_document types = read(kContentTypesPath);
    xml::append(
        types.document_element(), "Override",
        {{"PartName", '/' + link.target},
         {"ContentType", "application/vnd.openxmlformats-officedocument.spreadsheetml." + kind + "+xml"}});
    write(kContentTypesPath, types);

    write(link.target, document);
    return link;
}

void Package::remove(const QString& path)
{
    // Taken before the links are cut. What was unreachable already is not in this set, and so is
    // never erased by the removal.
    Paths orphans = reachable();

    const QString links_path = links_path_of(workbook_path());
    const pugi::xml_document links = read(links_path);
    for (const pugi::xml_node link : xml::children(links.document_element(), "Relationship")) {
        if (link_target(workbook_path(), link) == path)
            links.document_element().remove_child(link);
    }
    write(links_path, links);

    // An entry that something else still links to stays: a drawing shared with another sheet is
    // kept, while one that only the removed sheet used goes.
    for (const QString& kept : reachable())
        orphans.erase(kept);
    erase(orphans);
}

QList<Link> Package::links_of(const QString& path) const
{
    // Having no links is ordinary for an entry, whereas `read` would throw for the missing file.
    if (!entries_.contains(links_path_of(path)))
        return {};

    const pugi::xml_document document = read(links_path_of(path));
    QList<Link> links;
    for (const pugi::xml_node link : xml::children(document.document_element(), "Relationship")) {
        // An external target is no path in the archive, so it must not enter the walk or the
        // counts.
        if (std::string_view(link.attribute("TargetMode").value()) != "External")
            links.append(
                {link.attribute("Id").value(), link.attribute("Type").value(), link_target(path, link)});
    }
    return links;
}

Package::Paths Package::reachable() const
{
    Paths found;
    for (QStringList waiting{""}; !waiting.isEmpty();) {
        for (const Link& link : links_of(waiting.takeLast())) {
            // A path is queued only when first found, so links that form a circle still come to an
            // end. Targets are collected even when no such entry exists, which `add` relies on.
            if (found.insert(link.target).second)
                waiting.append(link.target);
        }
    }
    return found;
}

void Package::erase(const Paths& paths)
{
    for (const QString& path : paths) {
        entries_.erase(path);
        entries_.erase(links_path_of(path));
    }

    // Runs after the entries are gone, because an override is dropped when its part is no longer
    // there. "/xl/styles.xml" is looked up as "xl/styles.xml".
    const pugi::xml_document types = read(kContentTypesPath);
    for (const pugi::xml_node type : xml::children(types.document_element(), "Override")) {
        if (!entries_.contains(QUrl::fromPercentEncoding(type.attribute("PartName").value()).mid(1)))
            types.document_element().remove_child(type);
    }
    write(kContentTypesPath, types);
}

} // namespace importer::xlsx
