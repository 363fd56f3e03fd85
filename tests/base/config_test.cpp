/*
 * Checks the folder helpers of `config` and the file writing of `platform` against real files in a
 * `support::Lab`. Failures are provoked through the system: a size limit, a file held open, and a
 * replaced `fsync` that reports a broken drive while `syncs_fail` is set. That flag is shared by
 * the whole program, so a test that sets it has to clear it.
 */
#include "config/tooth_pictures.h"
#include "platform/error.h"
#include "platform/files.h"
#include "support/full_disk.h"
#include "support/held_open.h"
#include "support/lab.h"

#include <QDir>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <dlfcn.h>

namespace {

using testing::ElementsAre;

/// While set, the system cannot bring what it holds of a file to the disk, as with a failing drive.
std::atomic<bool> syncs_fail = false;

} // namespace

/// Takes the place of the system's own, in this program and the libraries that it loads.
extern "C" int fsync(int handle)
{
    if (syncs_fail) {
        errno = EIO;
        return -1;
    }
    // `RTLD_NEXT` skips this definition and finds the system's; a plain lookup by name could find
    // this one and call itself without end. Static, so the search is done once.
    static const auto system_fsync = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    return system_fsync(handle);
}

namespace {

TEST(Config, RestoresMissingAndOutdatedToothPicturesButKeepsNewerOnes)
{
    const support::Lab lab;
    const auto replace = [&lab](const QString& name, int year) {
        platform::write_file(lab.path(name), "own");
        QFile file(lab.path(name));
        // Opened to append, because the time can be set only on an open file and a plain write
        // mode would empty it.
        file.open(QIODevice::Append);
        file.setFileTime(QDate(year, 1, 1).startOfDay(), QFileDevice::FileModificationTime);
    };
    QFile::remove(lab.path("teeth/11.png"));
    // Both hold the same bytes, so only the modification time, before or after the shipped one,
    // tells them apart.
    replace("teeth/12.png", 2001);
    replace("teeth/13.png", 2100);
    // Bits of its own, which its replacement would otherwise keep.
    QFile::setPermissions(lab.path("teeth/12.png"), QFile::ReadOwner | QFile::WriteOwner);

    config::sync_teeth_icons();

    EXPECT_EQ(QDir(lab.path("teeth")).entryList(QDir::Files).size(), 32);
    const QFileInfo shipped(":/labrevo/teeth/11.png");
    const QFileInfo restored(lab.path("teeth/11.png"));
    EXPECT_EQ(restored.lastModified(), shipped.lastModified());
    // Resource files have no write permission, so the owner's write bits are left out of the
    // comparison.
    EXPECT_EQ(restored.permissions() & ~QFile::WriteOwner & ~QFile::WriteUser, shipped.permissions());
    EXPECT_NE(platform::read_file(lab.path("teeth/12.png")), "own");
    EXPECT_EQ(QFileInfo(lab.path("teeth/12.png")).permissions(),
              shipped.permissions() | QFile::WriteOwner | QFile::WriteUser);
    EXPECT_EQ(platform::read_file(lab.path("teeth/13.png")), "own");
}

TEST(Config, FindsAToothPictureInEitherNumbering)
{
    const support::Lab lab;
    // US numbers begin at the upper right wisdom tooth, 18 in ISO, so 1, 2, 3 are 18, 17, 16;
    // number 17 begins the lower jaw at 38. ISO has no tooth 3.
    EXPECT_EQ(config::get_tooth_image_path(3, "US"), lab.path("teeth/16.png"));
    EXPECT_EQ(config::get_tooth_image_path(17, "US"), lab.path("teeth/38.png"));
    EXPECT_EQ(config::get_tooth_image_path(17, "ISO"), lab.path("teeth/17.png"));
    EXPECT_EQ(config::get_tooth_image_path(3, "ISO"), std::nullopt);
}

TEST(Config, FindsTheWorkbookAndTheQrPicture)
{
    const support::Lab lab;
    // The `~$` prefix marks the lock file left beside an open workbook, so it must not be taken
    // for one although it ends in `.xlsx`.
    platform::write_file(lab.path("~$Prices.xlsx"), "");
    EXPECT_EQ(config::find_excel_file(config::paths().BASE_DIR), lab.path("Sample.xlsx"));
    EXPECT_EQ(config::get_qr_path(), std::nullopt);

    for (const char* name : {"Prices.xlsx", "Old.xlsx", "mycode.jpg", "mycode.png"})
        platform::write_file(lab.path(name), "");
    // First by name of the three workbooks; the PNG wins although the JPG's name sorts before it.
    EXPECT_EQ(config::find_excel_file(config::paths().BASE_DIR), lab.path("Old.xlsx"));
    EXPECT_EQ(config::get_qr_path(), lab.path("mycode.png"));
}

TEST(Config, TemporaryPdfsStayInTheirFolderAndAreAllThatIsCleared)
{
    const support::Lab lab;
    platform::write_file(config::get_temp_pdf_path("17"), "");
    // Were the slashes kept, the path would lead through a folder `Invoice_` that does not exist,
    // and this write would throw.
    platform::write_file(config::get_temp_pdf_path("/../../17"), "");
    platform::write_file(lab.path("Temp/notes.txt"), "");
    // Named like a temporary PDF, but a folder: clearing must pass it over.
    QDir().mkdir(lab.path("Temp/Invoice_folder"));

    config::open_file(config::get_temp_pdf_path("17"));
    config::clear_temp_folder();
    config::open_file(config::get_temp_pdf_path("17"));

    EXPECT_THAT(lab.opened(), ElementsAre(lab.path("Temp/Invoice_17.pdf")));
    EXPECT_THAT(QDir(lab.path("Temp")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                ElementsAre("Invoice_folder", "notes.txt"));
}

TEST(Config, RefusesABaseFolderThatCannotBeWritten)
{
    // `/proc` takes no new files, not even from root, so the test holds for whichever user runs
    // it.
    EXPECT_THROW(config::load({.base_dir = "/proc"}), platform::Error);
}

TEST(Files, AFailedWriteKeepsTheOldContent)
{
    const support::Lab lab;
    platform::write_file(lab.path("file"), "old");
    for (const int size : {200, 200'000}) {
        const support::FullDisk full(100);
        EXPECT_THROW(platform::write_file(lab.path("file"), QByteArray(size, 'x')), platform::Error);
    }
    EXPECT_EQ(platform::read_file(lab.path("file")), "old");
}

TEST(Files, AFailedWriteGivesTheSystemsCause)
{
    const support::Lab lab;
    const QString path = lab.path("file");
    // A piece that the writer keeps before it writes it, and one that it writes at once.
    for (const int size : {200, 200'000}) {
        const support::FullDisk full(100);
        try {
            platform::write_file(path, QByteArray(size, 'x'));
            ADD_FAILURE() << size;
        } catch (const platform::Error& error) {
            // `EFBIG` is the error for passing a file-size limit; a disk that is really full gives
            // `ENOSPC`.
            EXPECT_EQ(platform::error_text(error), path + ": " + std::strerror(EFBIG)) << size;
        }
    }
}

TEST(Files, AFailedSyncIsAFailedWrite)
{
    const support::Lab lab;
    const QString path = lab.path("file");
    platform::write_file(path, "old");
    syncs_fail = true;
    // Expected, not asserted, because the test must go on to the line that clears the flag.
    EXPECT_THAT([&path] { platform::write_file(path, "new"); },
                testing::ThrowsMessage<platform::Error>((path + ": " + std::strerror(EIO)).toStdString()));
    syncs_fail = false;
    EXPECT_EQ(platform::read_file(path), "old");
    EXPECT_THAT(QFileInfo(path).dir().entryList(QDir::Files), ElementsAre("file"));
}

TEST(Files, OnlyAFileThatIsRefusedCountsAsHeldOpen)
{
    const support::Lab lab;
    const auto failure_of = [](const std::function<void()>& write) -> QString {
        try {
            write();
            return "none";
        } catch (const platform::FileHeldOpen&) {
            return "held open";
        } catch (const platform::Error& error) {
            // The text reads `path: cause`, so the part before the first colon and space is the
            // path.
            return platform::error_text(error).section(": ", 0, 0);
        }
    };
    const auto writing = [](const QString& path) { return [path] { platform::write_file(path, "x"); }; };
    const auto moving_to = [&lab](const QString& path) {
        // Made when the closure is built, outside the `try` above, so only the move itself is
        // judged.
        platform::write_file(lab.path("draft"), "x");
        return [&lab, path] { platform::move_file(lab.path("draft"), path); };
    };

    const QString folder = lab.path("Temp");
    const QString missing = lab.path("missing/file.pdf");
    EXPECT_EQ(failure_of(writing(folder)), folder);
    EXPECT_EQ(failure_of(moving_to(folder)), folder);
    EXPECT_EQ(failure_of(writing(missing)), missing);
    {
        const support::FullDisk full(100);
        EXPECT_EQ(failure_of([&lab] { platform::write_file(lab.path("file"), QByteArray(200, 'x')); }),
                  lab.path("file"));
    }

    // Last, because a skip leaves the test and would take later checks with it.
    const support::HeldOpen held(lab.path("held.pdf"));
    if (!held.holds())
        GTEST_SKIP() << "This system lets its root write any file";
    EXPECT_EQ(failure_of(writing(lab.path("held.pdf"))), "held open");
    EXPECT_EQ(failure_of(moving_to(lab.path("held.pdf"))), "held open");
}

} // namespace
