#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantrek::score {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// Reads an application/x-www-form-urlencoded body ("a=1&b=x%3By"; "+" is a space). Nothing when the
// body is not a form: a bad percent escape, a field without a name, or a name given twice (which of two
// values a client meant cannot be told). Empty pieces between "&" are skipped, as browsers do.
std::optional<FormFields> ParseForm(std::string_view body);

// The value of a field, or nothing when it was not sent.
const std::string* FindField(const FormFields& fields, std::string_view name);

}  // namespace vantrek::score
