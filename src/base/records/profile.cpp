/*
 * Splits the profile's comma-separated technicians into names, keeping duplicates and dropping
 * blank pieces.
 */
#include "records/profile.h"

namespace records {

QStringList LabProfile::technician_names() const
{
    QStringList names;
    for (const QString& piece : technicians.split(','))
        names << piece.trimmed();
    names.removeAll(QString());
    return names;
}

} // namespace records
