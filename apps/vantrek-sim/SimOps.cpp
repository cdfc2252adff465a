/*
 * Keeps the table of operations that other files fill during static initialisation, finds handlers
 * in it by name and prints it as the usage.
 */
#include "SimOps.h"

#include "engine/core/CommandLine.h"

namespace vantrek {

// A local static is built on first use, so registrations from other files work whatever order
// their initialisers run in.
std::map<std::string, SimOps::Entry>& SimOps::table() {
    static std::map<std::string, Entry> handlers;
    return handlers;
}

void SimOps::Register(const std::string& op, Handler handler, Description description) {
    table()[op] = Entry{std::move(handler), std::move(description)};
}

void SimOps::RegisterFallback(const std::string& op, Handler handler, Description description) {
    // Together with the overwrite in Register, this lets the real handler win in either order of
    // registration.
    auto it = table().find(op);
    if (it == table().end()) table()[op] = Entry{std::move(handler), std::move(description)};
}

const SimOps::Handler* SimOps::Find(const std::string& op) {
    auto it = table().find(op);
    return it == table().end() ? nullptr : &it->second.handler;
}

std::string SimOps::Usage() {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& [op, entry] : table()) {
        const Description& d = entry.description;
        rows.emplace_back(d.fields.empty() ? op : op + " " + d.fields, d.meaning);
    }
    return "ops: {\"op\":NAME, FIELD:VALUE...}, answered by {\"ok\":true,...} or "
           "{\"ok\":false,\"error\":WHY}\n" +
           CommandLine::Columns(rows);
}

}  // namespace vantrek
