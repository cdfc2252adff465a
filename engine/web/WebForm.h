#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vantrek {

// The text fields of a form post, kept in the order they were added: the score scripts read them so.
class WebForm {
  public:
    void AddField(std::string name, std::string value);
    void AddField(std::string name, int64_t value) { AddField(std::move(name), std::to_string(value)); }

    // "name=value&name=value", URL-encoded as a browser encodes an ordinary form.
    std::string Encode() const;

    static std::string EncodeComponent(const std::string& text);
    // The fields of "name=value&name=value" (a form body or an address's query), in their order, with
    // "+" and %XX undone. A broken %XX stays as it was written.
    static std::vector<std::pair<std::string, std::string>> Decode(const std::string& encoded);
    static std::string DecodeComponent(const std::string& text);

  private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace vantrek
