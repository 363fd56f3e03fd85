#pragma once

#include "importer/xlsx/archive.h"

#include <QList>

#include <pugixml.hpp>

#include <set>

namespace importer::xlsx {

/// A relationship from one entry of the package to another.
struct Link {
    QString id;
    QString type;
    QString target; ///< A path in the archive.

    /// "worksheet", "styles": the end of `type`, whose start differs between editions of the format.
    QString kind() const { return type.section('/', -1); }
};

/// A sheet as the workbook lists it.
struct SheetEntry {
    QString name;
    Link link;
};

/// The entries of an xlsx file, and the links and content types that tie them together. An entry that is
/// not written stays byte for byte. Whatever is missing or malformed throws `platform::Error`.
class Package {
public:
    explicit Package(Entries entries);

    const QString& workbook_path() const { return workbook_.target; }

    /// The namespace of the attributes that hold a link's id.
    QString link_namespace() const { return workbook_.type.section('/', 0, -2); }

    /// In the order of their tabs.
    QList<SheetEntry> sheets() const;

    /// Throws `platform::Error` unless each sheet has a part that is there, that nothing else links to and
    /// that is not the workbook's strings, styles or order of calculation, so that writing one sheet cannot
    /// change another.
    void check_sheet_parts() const;

    /// The path of what the workbook links to as `kind`; empty when it has none.
    QString path_of(const QString& kind) const;

    /// The bytes of an entry; empty when there is none.
    QByteArray content(const QString& path) const;

    pugi::xml_document read(const QString& path) const;
    void write(const QString& path, const pugi::xml_document& document);

    /// Stores a further "worksheet", or an entry of a kind that the workbook lacks, and links to it.
    Link add(const QString& kind, const pugi::xml_document& document);

    /// Removes the workbook's links to an entry, and every entry that is reached only through them.
    void remove(const QString& path);

    QByteArray pack() const { return zip(entries_); }

private:
    using Paths = std::set<QString, PathOrder>;

    /// The links of an entry, or for an empty path those of the package itself.
    QList<Link> links_of(const QString& path) const;
    Paths reachable() const;
    void erase(const Paths& paths);

    Entries entries_;
    Link workbook_;
};

} // namespace importer::xlsx
