/*
 * Finds elements by name whatever their prefix, writes elements and attributes, and turns
 * characters that XML cannot hold into text escapes and back. The lookups compare what follows the
 * colon, while `append` copies the parent's prefix, so that a new element is found by the same
 * lookups. Writers check pugixml's result and go to `refuse_as_too_large` on failure. They store
 * text as given: `escape` and `unescape` are separate steps for the caller.
 */
#include "importer/xlsx/xml.h"

#include "importer/xlsx/bounds.h"

#include <optional>
#include <string>

namespace importer::xlsx::xml {
namespace {

constexpr qsizetype kEscapeLength = 7;

/// With its colon; empty for a name without one.
std::string_view prefix_of(std::string_view name)
{
    // Without a colon, `npos + 1` wraps to 0 and the prefix is empty.
    return name.substr(0, name.find(':') + 1);
}

/// The character of an escape such as "_x0007_" whose closing underscore is left out.
std::optional<QChar> escaped_character(QStringView text)
{
    if (!text.startsWith(u"_x") || text.size() < kEscapeLength - 1)
        return std::nullopt;
    const QByteArray code = QByteArray::fromHex(text.sliced(2, 4).toLatin1());
    // The high byte comes first: "263A" gives the bytes 26 and 3A, thus U+263A.
    return code.size() == 2 ? std::optional(QChar(uchar(code[1]), uchar(code[0]))) : std::nullopt;
}

std::optional<QChar> leading_escape(QStringView text)
{
    if (text.size() < kEscapeLength || text[kEscapeLength - 1] != '_')
        return std::nullopt;
    return escaped_character(text);
}

bool fits_xml(QChar character)
{
    // Judges single UTF-16 units, so the halves of a surrogate pair pass one by one.
    return character.unicode() < 0x20 ? QStringView(u"\t\n\r").contains(character)
                                      : character.unicode() < 0xFFFE;
}

/// Whether the text starts with what reads as an escape once the character after "_x0007" is escaped too.
bool reads_as_escape(QStringView text)
{
    // In "_x0007" before U+0001, the escape "_x0001_" would lend its first underscore to close
    // "_x0007_".
    return leading_escape(text)
           || (text.size() >= kEscapeLength && !fits_xml(text[kEscapeLength - 1]) && escaped_character(text));
}

} // namespace

std::string_view local_name(pugi::xml_node element)
{
    const std::string_view name = element.name();
    return name.substr(prefix_of(name).size());
}

pugi::xml_node child(pugi::xml_node parent, std::string_view name)
{
    return parent.find_child([name](pugi::xml_node node) { return local_name(node) == name; });
}

std::vector<pugi::xml_node> children(pugi::xml_node parent, std::string_view name)
{
    std::vector<pugi::xml_node> found;
    for (const pugi::xml_node node : parent) {
        if (local_name(node) == name)
            found.push_back(node);
    }
    return found;
}

pugi::xml_attribute prefixed_attribute(pugi::xml_node element, std::string_view name)
{
    // With the colon in the ending, "id" finds "r:id" but neither a plain "id" nor "r:grid".
    const std::string ending = ':' + std::string(name);
    return element.find_attribute(
        [&](pugi::xml_attribute attribute) { return std::string_view(attribute.name()).ends_with(ending); });
}

QString namespace_of(pugi::xml_node root)
{
    const std::string prefix(prefix_of(root.name()));
    // A root "x:worksheet" is looked up under "xmlns:x"; a missing declaration gives an empty
    // text.
    const std::string declaration = prefix.empty() ? "xmlns" : "xmlns:" + prefix.substr(0, prefix.size() - 1);
    return root.attribute(declaration.c_str()).value();
}

void set(pugi::xml_node element, const Attribute& attribute)
{
    pugi::xml_attribute target = element.attribute(attribute.name);
    if (!target)
        target = element.append_attribute(attribute.name);
    // A failed `append_attribute` leaves a null handle, on which `set_value` fails too, so this
    // one test covers both.
    if (!target.set_value(qUtf8Printable(attribute.value)))
        refuse_as_too_large();
}

void set_text(pugi::xml_node element, const QString& text)
{
    if (!element.text().set(qUtf8Printable(text)))
        refuse_as_too_large();
}

pugi::xml_node append(pugi::xml_node parent, std::string_view name,
                      std::initializer_list<Attribute> attributes)
{
    const pugi::xml_node element =
        parent.append_child(std::string(prefix_of(parent.name())).append(name).c_str());
    if (!element)
        refuse_as_too_large();
    for (const Attribute& attribute : attributes)
        set(element, attribute);
    return element;
}

QString escape(const QString& text)
{
    QString escaped;
    for (QStringView rest = text; !rest.isEmpty(); rest = rest.sliced(1)) {
        // Text that only looks like an escape has its first underscore escaped.
        if (fits_xml(rest.front()) && !reads_as_escape(rest))
            escaped += rest.front();
        else
            escaped += QString::asprintf("_x%04X_", rest.front().unicode());
    }
    return escaped;
}

QString unescape(const QString& text)
{
    if (!text.contains(u"_x"))
        return text;

    QString plain;
    for (QStringView rest = text; !rest.isEmpty();) {
        const std::optional<QChar> escaped = leading_escape(rest);
        plain += escaped.value_or(rest.front());
        // Steps over a whole escape, so that an underscore it yields never starts another one.
        rest = rest.sliced(escaped ? kEscapeLength : 1);
    }
    return plain;
}

} // namespace importer::xlsx::xml
