/*
 * Keeps the laboratory's profile as one row of texts and turns it into a typed `LabProfile`. Reads
 * go through `read_profile_row`, which brings an outdated table up to date first and gives an
 * empty map when there is no row. `profile_from` then fills the gaps from `default_profile`.
 * Writes end in `write_profile_row`, which makes the table and the row if need be and updates just
 * the columns whose keys are in the map. `save_profile_texts` stands before it to seal the
 * password, while `save_preferences` goes straight to the row.
 */
#include "database/profile.h"

#include "config/config.h"
#include "database/clinic_names.h"
#include "database/password.h"
#include "database/schema.h"
#include "platform/console.h"
#include "platform/error.h"
#include "records/numbers.h"

#include <QFileInfo>

#include <algorithm>

namespace database {
namespace {

using Field = ProfileField;

/// One for each `ProfileField`. A default is what an older profile takes when it gains the column.
const ColumnDefinitions& profile_columns()
{
    // A column's position is the number of its `ProfileField`: reading casts the position to a
    // field, and writing indexes this list by the field. An entry moved or inserted here but not
    // in the enumeration would put texts into the wrong fields.
    static const ColumnDefinitions columns{
        {"My Name", "TEXT"},
        {"My Address", "TEXT"},
        {"My Phone", "TEXT"},
        {"My Email", "TEXT"},
        {"My Password", "TEXT"},
        {"Payment Method", "TEXT"},
        {"currency", "TEXT DEFAULT '$'"},
        {"language", "TEXT DEFAULT 'uk'"},
        {"tooth_system", "TEXT DEFAULT 'US'"},
        {"smtp_server", "TEXT"},
        {"smtp_port", "TEXT"},
        {"smtp_use_ssl", "TEXT"},
        {"technicians", "TEXT DEFAULT ''"},
    };
    return columns;
}

bool profile_table_is_current(Connection& db)
{
    // A missing table has no columns, so it counts as outdated too. The check itself only reads,
    // and a current table needs no write transaction.
    const QStringList present = columns_of(db, kProfileTable);
    return std::ranges::all_of(names_of(profile_columns()), [&present](const QString& name) {
        return contains_identifier(present, name);
    });
}

void ensure_profile_table(Connection& db)
{
    // A new table gets bare TEXT columns, so fields not yet set stay NULL. The defaults take
    // effect only where a column is added to an older table: its existing row then reads "US" for
    // a new `tooth_system`.
    ColumnDefinitions without_defaults = profile_columns();
    for (ColumnDefinition& column : without_defaults)
        column.declaration = "TEXT";
    create_table(db, kProfileTable, without_defaults);
    add_missing_columns(db, kProfileTable, profile_columns(), Upkeep::ColumnByColumn);
}

/// Empty while there is no profile. Takes no lock, so the window never waits for a worker's long write.
ProfileTexts read_profile_row()
{
    Connection db(config::paths().DB_PATH);
    if (!profile_table_is_current(db))
        db.in_transaction(Access::Write, [&db] { ensure_profile_table(db); });

    ProfileTexts texts;
    for (const Row& row :
         db.query("SELECT " + quoted_list(names_of(profile_columns())) + " FROM My_Info LIMIT 1")) {
        // NULL reads as empty text, so an existing row fills every key, even when all its fields
        // are blank. Callers rely on this: an empty map means that there is no row.
        for (int column = 0; column < row.size(); ++column)
            texts[static_cast<Field>(column)] = row.text(column);
    }
    return texts;
}

records::LabProfile default_profile()
{
    const config::Deployment& deployment = config::deployment();
    // Members not named here, such as the port, keep the values that `LabProfile` itself starts
    // with.
    return {
        .name = "CERAMICS STUDIO",
        .address = "Address not set",
        .phone = "Phone not set",
        .payment = deployment.payment_address.isEmpty() ? QString() : "Zelle: " + deployment.payment_address,
        .smtp_server = deployment.gmail_smtp_host,
    };
}

ProfileTexts first_profile_texts()
{
    const records::LabProfile defaults = default_profile();
    ProfileTexts texts{{Field::SmtpServer, defaults.smtp_server},
                       {Field::SmtpPort, QString::number(defaults.smtp_port)},
                       {Field::SmtpUseSsl, "1"}};
    // Currency, language and tooth system are left out on purpose of the map, so saving it does
    // not overwrite them with empty text.
    for (const Field field : {Field::Name, Field::Address, Field::Phone, Field::Email, Field::Password,
                              Field::Payment, Field::Technicians})
        texts[field] = "";
    return texts;
}

records::LabProfile profile_from(const ProfileTexts& texts)
{
    // The subscript of a const map gives empty text for an absent key and inserts nothing, so
    // absent, NULL and blank fields fall back alike.
    const auto text_or = [&texts](Field field, const QString& fallback) {
        return texts[field].isEmpty() ? fallback : texts[field];
    };

    records::LabProfile profile = default_profile();
    profile.name = text_or(Field::Name, profile.name);
    profile.address = text_or(Field::Address, profile.address);
    profile.phone = text_or(Field::Phone, profile.phone);
    profile.email = texts[Field::Email];
    // Still in its stored form; nothing here opens it.
    profile.password = {texts[Field::Password]};
    profile.payment = text_or(Field::Payment, profile.payment);
    profile.preferences = {
        .currency = text_or(Field::Currency, profile.preferences.currency),
        .language = i18n::language_from_code(texts[Field::Language]),
        .tooth_system = records::tooth_system_from_code(texts[Field::ToothSystem]),
    };
    profile.language_code = text_or(Field::Language, "uk");
    profile.smtp_server = text_or(Field::SmtpServer, profile.smtp_server);
    profile.technicians = texts[Field::Technicians];

    // The port and the kind of encryption only work as a pair.
    const auto port =
        records::parse_whole_number(text_or(Field::SmtpPort, QString::number(profile.smtp_port)));
    const auto use_ssl = records::parse_whole_number(text_or(Field::SmtpUseSsl, "1"));
    // Unless both texts give a number, neither is taken and the defaults stay together. "587" with
    // "0" gives port 587 and no `smtp_use_ssl`.
    if (port && use_ssl) {
        profile.smtp_port = *port;
        profile.smtp_use_ssl = *use_ssl == 1; // any other number asks for STARTTLS
    }
    return profile;
}

/// Neither a sealed form that is handed back, nor the empty text it reads as without its key, is a new
/// password.
bool keeps_sealed_password(const records::StoredPassword& stored, const QString& entered)
{
    // An empty entry counts as unchanged only if the sealed password opens to nothing. Where it
    // can be read, an empty entry replaces it.
    return is_sealed({entered})
           || (entered.isEmpty() && is_sealed(stored) && open_password(stored).isEmpty());
}

/// Overwritten text lingers in the file's free space and in its log until both are written anew.
void erase_overwritten_text()
{
    try {
        // VACUUM cannot run inside a transaction, hence a plain connection with the lock taken by
        // hand. In WAL mode the rebuilt pages go to the log first, so the checkpoint has to come
        // second: it moves them into the file and cuts the log to nothing.
        const auto lock = lock_database(config::paths().DB_PATH);
        Connection db(config::paths().DB_PATH);
        db.run("VACUUM");
        db.run("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const std::exception& error) {
        // The profile itself is stored, so its saving has not failed.
        platform::print_line("[Error] Compacting the database: " + platform::error_text(error));
    }
}

void store_profile_row(const ProfileTexts& texts)
{
    get_safe_db_connection(config::paths().DB_PATH,
                           [&texts](Connection& db) { write_profile_row(db, texts); });
}

} // namespace

records::LabProfile get_my_info()
{
    // The cause of a failure is dropped here. A caller that must tell a failed read from an unset
    // profile needs `read_my_info`.
    return read_my_info().profile;
}

ProfileReading read_my_info()
{
    try {
        const ProfileTexts texts = read_profile_row();
        return {texts.isEmpty() ? default_profile() : profile_from(texts)};
    } catch (const std::exception& error) {
        const QString cause = platform::error_text(error);
        platform::print_line("[Error] Reading My_Info in database: " + cause);
        return {default_profile(), QFileInfo(config::paths().DB_PATH).fileName() + ": " + cause};
    }
}

ProfileTexts get_profile_texts()
{
    // A failed read throws here instead of giving defaults, which a later save could write over
    // the real profile.
    const ProfileTexts texts = read_profile_row();
    return texts.isEmpty() ? first_profile_texts() : texts;
}

void save_profile_texts(ProfileTexts texts)
{
    // Sealed before the block opens: nobody should wait for the lock while the credential store asks the
    // user.
    const records::StoredPassword stored{read_profile_row().value(Field::Password)};
    // Without a `Password` key the stored text stands in for the entry. A sealed one is then kept,
    // and one in plain text gets sealed even when the caller saves nothing but a phone number.
    const QString entered = texts.value(Field::Password, stored.stored);
    if (keeps_sealed_password(stored, entered))
        texts.remove(Field::Password);
    else
        texts[Field::Password] = seal_password(entered).stored;

    store_profile_row(texts);
    // `stored` still holds the password from before the write. Rewriting the whole file is costly,
    // so it is done only when that password was plain text, and after the new row is in place.
    if (!stored.stored.isEmpty() && !is_sealed(stored))
        erase_overwritten_text();
}

void save_profile_field(ProfileField field, const QString& text)
{
    // For an existing row the map starts empty, so the other fields are not written back from an
    // earlier reading.
    ProfileTexts texts = read_profile_row().isEmpty() ? first_profile_texts() : ProfileTexts();
    texts[field] = text;
    save_profile_texts(texts);
}

void save_preferences(const records::Preferences& preferences)
{
    // No password is among these, so the sealing step and its wait are not needed.
    store_profile_row({
        {Field::Currency, preferences.currency},
        {Field::Language, i18n::language_code(preferences.language)},
        {Field::ToothSystem, records::tooth_system_code(preferences.tooth_system)},
    });
}

void write_profile_row(Connection& db, const ProfileTexts& texts)
{
    ensure_profile_table(db);
    // A row without a language reads as Ukrainian, which would switch a new installation over.
    db.run("INSERT INTO My_Info (language) SELECT ? WHERE NOT EXISTS (SELECT 1 FROM My_Info)",
           {i18n::language_code(default_profile().preferences.language)});

    for (const auto& [field, text] : texts.asKeyValueRange()) {
        const QString column = profile_columns()[static_cast<int>(field)].name;
        // The subquery confines the change to one row, so any further rows stay as they are. Names
        // such as "My Name" contain a space and work only when quoted.
        db.run("UPDATE My_Info SET " + quoted(column)
                   + " = ? WHERE rowid = (SELECT rowid FROM My_Info LIMIT 1)",
               {text});
    }
}

} // namespace database
