// Stored distribution rows: whatever the reader takes, our writer writes and the reader gives back the same.
#include "fuzz.h"

#include "records/distribution.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const records::Distribution rows = records::distribution_from_json(fuzz::text(data, size));
    for (const records::DistributionRow& row : rows) {
        if (!std::isfinite(row.price))
            fuzz::fail("a price read is a number");
    }
    const QString written = records::distribution_to_json(rows);
    if (records::distribution_from_json(written) != rows)
        fuzz::fail("the written rows read back the same", written);
    static_cast<void>(records::format_technician_text(rows));
    return 0;
}
