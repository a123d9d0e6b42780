#pragma once

#include "config/TextConversions.hpp"
#include "config/TextEncoding.hpp"

#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1String>

#include <string>

// Reading the text members of the JSON the plugins, the catalogs and the
// status files carry. Files take what they use with using-declarations.
namespace json_fields {

// The member's text in UTF-8, or empty when it is missing or not a string.
inline std::string string_member(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? text_conversions::to_utf8(value.toString()) : std::string();
}

// The same without ASCII white space at either end.
inline std::string trimmed_string(const QJsonObject& object, const char* key)
{
    return TextEncoding::trim_ascii(string_member(object, key));
}

} // namespace json_fields
