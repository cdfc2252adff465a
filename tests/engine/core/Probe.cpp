/*
 * Registers Probe, lists its fields and methods for reflection and keeps the journal its hooks
 * write to.
 */
#include "tests/engine/core/Probe.h"

namespace vantrek::test {

VANTREK_REGISTER_COMPONENT(Probe);

std::vector<std::string>& Probe::journal() {
    // Created at the first call and kept until the program ends, whatever world the Probes lived
    // in.
    static std::vector<std::string> entries;
    return entries;
}

void Probe::Reflect(ClassBuilder<Probe>& t) {
    t.Field("label", &Probe::label)
        .Field("count", &Probe::count)
        .Field("other", &Probe::other)
        .Field("otherProbe", &Probe::otherProbe)
        .Field("others", &Probe::others);
    t.Method("Count", &Probe::Count).Method("CountBy", &Probe::CountBy).Method("Named", &Probe::Named);
}

}  // namespace vantrek::test
