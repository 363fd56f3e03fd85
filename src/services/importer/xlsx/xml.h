#pragma once

#include <QString>

#include <pugixml.hpp>

#include <string_view>
#include <vector>

/// Names are matched without their namespace prefixes, which every program chooses for itself.
namespace importer::xlsx::xml {

std::string_view local_name(pugi::xml_node element);

pugi::xml_node child(pugi::xml_node parent, std::string_view name);
std::vector<pugi::xml_node> children(pugi::xml_node parent, std::string_view name);

/// An attribute whose name has a prefix, such as "r:id".
pugi::xml_attribute prefixed_attribute(pugi::xml_node element, std::string_view name);

/// The address of the namespace that a root element declares for itself.
QString namespace_of(pugi::xml_node root);

struct Attribute {
    const char* name;
    QString value;
};

/// A change is refused when the documents have taken all the memory they may (bounds.h): these throw
/// `platform::Error` then.
void set(pugi::xml_node element, const Attribute& attribute);
void set_text(pugi::xml_node element, const QString& text);

/// Adds a last child, in its parent's namespace.
pugi::xml_node append(pugi::xml_node parent, std::string_view name,
                      std::initializer_list<Attribute> attributes = {});

/// Writes the characters that XML cannot hold as "_x0007_".
QString escape(const QString& text);
QString unescape(const QString& text);

} // namespace importer::xlsx::xml
