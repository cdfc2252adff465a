/*
 * Keeps one process-wide table from file extension to the function that expands such files.
 */
#include "engine/core/ContentExpander.h"

#include <map>
#include <stdexcept>

namespace vantrek {

namespace {

// Built on first use, because registrations run during static initialisation, whose order across
// source files is not fixed.
std::map<std::string, ContentExpander>& Expanders() {
    static std::map<std::string, ContentExpander> expanders;
    return expanders;
}

}  // namespace

void ContentExpanders::Register(const std::string& extension, ContentExpander expander) {
    if (extension == ".json" || !Expanders().emplace(extension, std::move(expander)).second)
        throw std::logic_error("content files '" + extension + "' have an expander already");
}

const ContentExpander* ContentExpanders::Find(const std::string& extension) {
    auto it = Expanders().find(extension);
    return it == Expanders().end() ? nullptr : &it->second;
}

}  // namespace vantrek
