// Stored shades, in either form and language: what the reader makes of them reads back the same.
#include "fuzz.h"

#include "records/shade.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString record = fuzz::text(data, size);
    for (const auto language : {i18n::Language::Ukrainian, i18n::Language::English}) {
        const records::Shade shade = records::parse_shade(record, language);
        const QString written = records::shade_record(shade, language);
        if (records::parse_shade(written, language) != shade)
            fuzz::fail("the written shade reads back the same", written);
        if (written.isEmpty() != (shade == records::Shade{}))
            fuzz::fail("only a shade with nothing chosen is written as empty text", written);
        static_cast<void>(records::format_shade_i18n(record, language));
    }
    return 0;
}
