#pragma once

#include <QStringList>

#include <string>

namespace support {

/// What a program prints. The test fails when the program does.
QByteArray output_of(const QString& program, const QStringList& arguments);

/// The text of a PDF file as pdftotext reads it, row by row, with one blank for every run of white space.
/// It is a standard string so that `testing::HasSubstr` takes it.
std::string pdf_text(const QString& path);

} // namespace support
