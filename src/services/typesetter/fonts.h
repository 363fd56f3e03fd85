#pragma once

#include <QFont>

namespace typesetter {

/// One of the two faces that the documents embed. Throws `platform::Error` when its file cannot be read.
QFont document_font(bool is_bold, int pixel_size);

} // namespace typesetter
