// Stored teeth: whatever the reader takes, our writer writes and the reader gives back in the same order.
#include "fuzz.h"

#include "records/teeth.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const records::TeethDict teeth = records::TeethDict::from_json(fuzz::text(data, size));
    const QString written = teeth.to_json();
    if (records::TeethDict::from_json(written) != teeth)
        fuzz::fail("the written teeth read back the same", written);
    return 0;
}
