/*
 * Fills a fresh laboratory database with a profile, two clinics and the technicians' processes,
 * and reads it back as lines of text. The dump goes through the list of tables, so it also covers
 * tables that a test adds later. Sorting by name keeps two dumps comparable.
 */
#include "directory.h"

#include "database/schema.h"
#include "support/seed.h"

#include <sys/resource.h>

using support::directory_sql;

Directory::Directory()
{
    using Field = database::ProfileField;
    support::seed_profile({{Field::Name, "Lab"},
                           {Field::Address, "1 Main St"},
                           {Field::Phone, "0501"},
                           {Field::Payment, "Cash"},
                           {Field::Currency, "€"},
                           {Field::ToothSystem, "ISO"},
                           {Field::SmtpServer, "smtp.bright.test"},
                           {Field::SmtpPort, "587"},
                           {Field::SmtpUseSsl, "0"}});
    directory_sql(R"(UPDATE My_Info SET "My Password" = 'hunter2')");
    // "=Inlay" looks like a formula and has no doctor: an export must write it as plain text, with
    // empty cells for the doctor.
    support::seed_clinic("Bright Smile", {{"Crown", 150, "Dr. Lee", "lee@clinic.test"}, {"=Inlay", 99.95}},
                         "2 High St");
    support::seed_processes();
    support::seed_clinic("Добрий Зуб", {{"Вінір", 1200, "Іваненко"}}, "Київ");
    directory_sql("ALTER TABLE Добрий_Зуб ADD COLUMN Note TEXT DEFAULT '007'");
}

QStringList Directory::table_names()
{
    return directory_sql("SELECT name FROM sqlite_master WHERE name NOT LIKE 'sqlite%' ORDER BY name");
}

QStringList Directory::dump()
{
    QStringList lines = directory_sql("SELECT sql FROM sqlite_master ORDER BY name");
    for (const QString& name : table_names())
        lines += directory_sql("SELECT * FROM " + database::quoted(name));
    return lines;
}

std::optional<qint64> peak_memory()
{
#if defined(__SANITIZE_ADDRESS__)
    return std::nullopt;
#else
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in KB: 524288 << 10 gives 536870912 bytes, the 512 MB of
    // kMemoryBound.
    return qint64(usage.ru_maxrss) << 10;
#endif
}
