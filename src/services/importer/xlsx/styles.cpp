/*
 * Finds or adds the fonts and cell styles that written sheets refer to, working on a parsed copy
 * of the workbook's styles. A font is settled first, because a style names it by its position.
 * Items are added at the end of their lists only, so positions already in use keep their meaning.
 * Nothing reaches the package until `save`, which has to follow the last request for a style.
 */
#include "importer/xlsx/styles.h"

#include "importer/xlsx/bounds.h"
#include "importer/xlsx/cells.h"
#include "importer/xlsx/xml.h"
#include "platform/error.h"

namespace importer::xlsx {
namespace {

// Position 0 of the fills and borders is the plain one, which `sets_only_font` and `append_style`
// count on. The root has no namespace here, since it depends on the workbook.
constexpr auto kDefaultStyles = R"(<styleSheet>
    <fonts count="1"><font><sz val="11"/><name val="Calibri"/></font></fonts>
    <fills count="2">
        <fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill>
    </fills>
    <borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>
    <cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>
    <cellXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/></cellXfs>
    <cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>
    </styleSheet>)";

bool is_font(pugi::xml_node element, const Font& font)
{
    // Spreadsheet programs add a family and a character set to the fonts they save.
    const pugi::xml_node decoration = element.find_child([](pugi::xml_node property) {
        const std::string_view name = xml::local_name(property);
        return name != "name" && name != "sz" && name != "b" && name != "family" && name != "charset";
    });
    // A `b` element without a value means bold, one with the value 0 does not, and neither does
    // its absence.
    const pugi::xml_node bold = xml::child(element, "b");
    return !decoration && font.name == xml::child(element, "name").attribute("val").value()
           && xml::child(element, "sz").attribute("val").as_double() == font.size
           && (bold && bold.attribute("val").as_bool(true)) == font.bold;
}

void append_font(pugi::xml_node fonts, const Font& font)
{
    // Writes only properties that `is_font` accepts, so a later request for the same font finds
    // this element.
    const pugi::xml_node element = xml::append(fonts, "font");
    if (font.bold)
        xml::append(element, "b");
    xml::append(element, "sz", {{"val", QString::number(font.size)}});
    xml::append(element, "name", {{"val", font.name}});
}

bool sets_only_font(pugi::xml_node style, int font_id)
{
    // A missing attribute reads as 0 and so counts as the plain choice. A child element, such as
    // an alignment, would set more than the font.
    return style.attribute("fontId").as_int() == font_id && style.attribute("numFmtId").as_int() == 0
           && style.attribute("fillId").as_int() == 0 && style.attribute("borderId").as_int() == 0
           && !style.first_child();
}

void append_style(pugi::xml_node styles, int font_id)
{
    xml::append(styles, "xf",
                {{"numFmtId", "0"},
                 {"fontId", QString::number(font_id)},
                 {"fillId", "0"},
                 {"borderId", "0"},
                 {"xfId", "0"},
                 {"applyFont", "1"}});
}

/// The position of the first item of a counted list that matches, or of the one that `append` adds.
int find_or_append(pugi::xml_node list, const auto& matches, const auto& append)
{
    // With three items and no match, `position` ends at 3: the new item is the fourth, the count
    // becomes 4 and 3 is returned.
    int position = 0;
    for (const pugi::xml_node item : list) {
        if (matches(item))
            return position;
        ++position;
    }
    append(list);
    xml::set(list, {"count", QString::number(position + 1)});
    return position;
}

} // namespace

Styles::Styles(Package& package, const QString& xml_namespace)
    : package_(package)
    , path_(package.path_of("styles"))
{
    if (!path_.isEmpty())
        document_ = package.read(path_);

    const pugi::xml_node root = document_.document_element();
    // `style_with` needs both lists to add to. Without a styles entry the document is still empty,
    // so this case covers it too.
    if (!xml::child(xml::child(root, "fonts"), "font") || !xml::child(xml::child(root, "cellXfs"), "xf")) {
        // The text is a constant, so a failure to load it is put down to memory and not to the
        // workbook.
        if (!document_.load_string(kDefaultStyles))
            refuse_as_too_large();
        xml::set(document_.document_element(), {"xmlns", xml_namespace});
    }

    // The written numbers take the general format, which a workbook may give the look of a date.
    for (const pugi::xml_node format :
         xml::children(xml::child(document_.document_element(), "numFmts"), "numFmt")) {
        // Id 0 is the one that `append_style` and the default styles use.
        if (format.attribute("numFmtId").as_int() == 0
            && is_date_format(format.attribute("formatCode").value()))
            throw platform::Error("The workbook is damaged: its general number format shows dates");
    }
}

int Styles::style_with(const Font& font)
{
    const pugi::xml_node root = document_.document_element();
    // Asking again for the same font returns the same positions and adds nothing.
    const int font_id = find_or_append(
        xml::child(root, "fonts"), [&](pugi::xml_node item) { return is_font(item, font); },
        [&](pugi::xml_node fonts) { append_font(fonts, font); });
    return find_or_append(
        xml::child(root, "cellXfs"), [&](pugi::xml_node item) { return sets_only_font(item, font_id); },
        [&](pugi::xml_node styles) { append_style(styles, font_id); });
}

void Styles::save()
{
    // `add` also creates the link and the content type. The path is kept, so a further call
    // overwrites that entry instead of adding a second one.
    if (path_.isEmpty())
        path_ = package_.add("styles", document_).target;
    else
        package_.write(path_, document_);
}

} // namespace importer::xlsx
