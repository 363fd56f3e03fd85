#pragma once

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

/// What every fuzz target shares: the input as text, and a finding that stops the run.
namespace fuzz {

inline QString text(const std::uint8_t* data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

/// A broken property: libFuzzer keeps the input that led here.
[[noreturn]] inline void fail(const char* property, const QString& detail = {})
{
    std::fprintf(stderr, "Property broken: %s\n%s\n", property, qUtf8Printable(detail));
    std::abort();
}

} // namespace fuzz
