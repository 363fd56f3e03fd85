#include "importer/xlsx/archive.h"

#include "importer/xlsx/bounds.h"
#include "platform/error.h"
#include "platform/files.h"

#include <QFileInfo>

#include <zip.h>

#include <cstring>
#include <memory>

namespace importer::xlsx {
namespace {

/// What keeping an entry apart costs besides its bytes and its path: about what the map and libzip keep of
/// it, and the headers of its blocks. The path is counted twice, for its characters in UTF-16.
constexpr zip_uint64_t kEntryCost = 256;
constexpr zip_uint32_t kCompressionLevel = 6;

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

using ZipSource = std::unique_ptr<zip_source_t, Releaser<zip_source_free>>;
using ZipArchive = std::unique_ptr<zip_t, Releaser<zip_discard>>;
using ZipFile = std::unique_ptr<zip_file_t, Releaser<zip_fclose>>;

void check_unpacking(bool succeeded)
{
    if (!succeeded)
        throw platform::Error("The file is damaged, or is not an xlsx workbook");
}

void check_packing(bool succeeded)
{
    if (!succeeded)
        throw platform::Error("The workbook could not be packed");
}

/// `bytes` must outlive the source.
ZipSource source_over(QByteArrayView bytes)
{
    ZipSource source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
    if (!source)
        throw std::bad_alloc();
    return source;
}

ZipArchive open_archive(const ZipSource& source, int flags)
{
    ZipArchive archive(zip_open_from_source(source.get(), flags, nullptr));
    if (archive)
        zip_source_keep(source.get());
    return archive;
}

QByteArray read_entry(zip_t* archive, const zip_stat_t& entry)
{
    const ZipFile file(zip_fopen_index(archive, entry.index, 0));
    const auto size = static_cast<qsizetype>(entry.size);
    QByteArray content(size, Qt::Uninitialized);
    // Reading past the end verifies the checksum, and exposes an entry that lied about its size.
    char beyond = 0;
    check_unpacking(file && zip_fread(file.get(), content.data(), size) == size
                    && zip_fread(file.get(), &beyond, 1) == 0);
    return content;
}

void add_entry(zip_t* archive, const QString& path, const QByteArray& content)
{
    const ZipSource source = source_over(content);
    const zip_int64_t index = zip_file_add(archive, qUtf8Printable(path), source.get(), ZIP_FL_ENC_UTF_8);
    check_packing(index >= 0);
    zip_source_keep(source.get());
    check_packing(zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, kCompressionLevel) == 0);
}

QByteArray read_source(zip_source_t* source)
{
    zip_stat_t status;
    check_packing(zip_source_stat(source, &status) == 0 && zip_source_open(source) == 0);
    QByteArray content(static_cast<qsizetype>(status.size), Qt::Uninitialized);
    check_packing(zip_source_read(source, content.data(), status.size) == content.size());
    return content;
}

/// Counted alike when packing and unpacking, so that what was packed unpacks again.
zip_uint64_t cost_of(zip_uint64_t size, zip_uint64_t path_bytes)
{
    return size + path_bytes * 2 + kEntryCost;
}

/// Each entry is listed in the archive's directory under this mark; the directory is read whole on opening.
qsizetype count_listed_entries(QByteArrayView archive)
{
    return archive.count(QByteArrayView("PK\x01\x02", 4));
}

} // namespace

Entries unzip_file(const QString& path)
{
    if (QFileInfo(path).size() > kMaxUnpackedBytes)
        refuse_as_too_large();
    return unzip(platform::read_file(path));
}

Entries unzip(const QByteArray& archive)
{
    if (archive.size() > kMaxUnpackedBytes || count_listed_entries(archive) > kMaxEntries)
        refuse_as_too_large();
    const ZipSource source = source_over(archive);
    const ZipArchive opened = open_archive(source, ZIP_RDONLY);
    check_unpacking(opened != nullptr);

    Entries entries;
    auto room = static_cast<zip_uint64_t>(kMaxUnpackedBytes);
    for (zip_int64_t index = 0; index < zip_get_num_entries(opened.get(), 0); ++index) {
        zip_stat_t entry;
        check_unpacking(zip_stat_index(opened.get(), index, 0, &entry) == 0);
        const zip_uint64_t cost = cost_of(entry.size, std::strlen(entry.name));
        if (entry.size > room || cost > room)
            refuse_as_too_large();
        room -= cost;

        const QString path = QString::fromUtf8(entry.name).replace('\\', '/');
        if (!path.endsWith('/'))
            entries[path] = read_entry(opened.get(), entry);
    }
    return entries;
}

QByteArray zip(const Entries& entries)
{
    zip_uint64_t size = 0;
    for (const auto& [path, content] : entries)
        size += cost_of(content.size(), path.toUtf8().size());
    // What could not be unpacked again is not packed.
    if (size > zip_uint64_t(kMaxUnpackedBytes) || std::ssize(entries) > kMaxEntries)
        refuse_as_too_large();

    const ZipSource target = source_over({});
    ZipArchive archive = open_archive(target, ZIP_TRUNCATE);
    check_packing(archive != nullptr);
    for (const auto& [path, content] : entries)
        add_entry(archive.get(), path, content);

    // Closing frees the archive only when it succeeds.
    check_packing(zip_close(archive.get()) == 0);
    std::ignore = archive.release();
    return read_source(target.get());
}

} // namespace importer::xlsx
