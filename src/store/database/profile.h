#pragma once

#include "records/profile.h"

#include <QMap>

/// The laboratory's profile: the first row of `My_Info`.
namespace database {

class Connection;

/// The columns of `My_Info`, in their order.
enum class ProfileField {
    Name,
    Address,
    Phone,
    Email,
    Password,
    Payment,
    Currency,
    Language,
    ToothSystem,
    SmtpServer,
    SmtpPort,
    SmtpUseSsl,
    Technicians,
};

using ProfileTexts = QMap<ProfileField, QString>;

/// The profile, with a default for whatever is not set. A failure is printed and gives the defaults.
records::LabProfile get_my_info();

/// The profile as `get_my_info` gives it, and what kept the database from being read.
struct ProfileReading {
    records::LabProfile profile;
    QString failure; ///< The file and the cause, "Dental_inv.db: file is not a database"; empty when read.
};

ProfileReading read_my_info();

/// Every field as it is stored, the password too. While there is no profile all are empty but the mail
/// server's three. Throws.
ProfileTexts get_profile_texts();

/// Stores the given fields and leaves the others. A `Password` that is not a sealed form is a new one and is
/// sealed, as is one found in plain text; so this may wait, and belongs on a worker thread. Throws.
void save_profile_texts(ProfileTexts texts);

/// The same for one field. A first profile gets the mail server's defaults with it.
void save_profile_field(ProfileField field, const QString& text);

/// Throws.
void save_preferences(const records::Preferences& preferences);

/// Writes the given fields as they are, within a block that is open on the directory database.
void write_profile_row(Connection& db, const ProfileTexts& texts);

} // namespace database
