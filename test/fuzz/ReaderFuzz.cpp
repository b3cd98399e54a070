// libFuzzer target for the (Q)DIMACS reader: every input either parses into a well-formed
// hypergraph or ends with an exception; crashes, leaks, hangs and runaway allocations are
// reported by the sanitizers and libFuzzer's limits.
#include "Application.hpp"
#include "Label.hpp"
#include "NamedMultiHypergraph.hpp"
#include "parser/DIMACSDriver.hpp"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <sstream>
#include <string>
#include <vector>

namespace {

void check(bool condition) {
    if (!condition)
        __builtin_trap();
}

// Every variable is named by a plain decimal number.
bool isVariableNumber(const std::string& name) {
    return !name.empty() && name[0] != '0' && name.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Application app("tdqsat");
    static parser::DIMACSDriver driver(app, true);

    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        const auto hypergraph = driver.parse(in);
        const std::vector<NTYPE>& sequence = app.getQuantifierSequence();
        check(!sequence.empty() && sequence.back() == LEAF);
        const int levels = static_cast<int>(sequence.size()) - 1;
        for (std::size_t i = 0; i + 1 < sequence.size(); ++i)
            check(sequence[i] == EXISTENTIAL || sequence[i] == UNIVERSAL);
        check(hypergraph->vertexCount() > 0);
        quarn::vertex_t expected = 1;
        unsigned int firstLevel = 0;
        for (quarn::vertex_t v : hypergraph->vertices()) {
            check(v == expected++);
            const int level = dynamic_cast<const quarn::Label<int>&>(hypergraph->vertexLabel("level", v)).value();
            check(level >= 1 && level <= levels);
            check(hypergraph->lookupVertex(hypergraph->vertexName(v)) == v);
            check(isVariableNumber(hypergraph->vertexName(v)));
            firstLevel += level == 1;
        }
        check(app.getVariableCountAtFirstLevel() >= firstLevel);
        for (const quarn::Hyperedge& edge : hypergraph->hyperedges()) {
            const auto& signs =
                dynamic_cast<const quarn::Label<std::vector<bool>>&>(hypergraph->edgeLabel("signs", edge.id())).value();
            std::size_t count = 0;
            for (auto it = edge.begin(); it != edge.end(); ++it) {
                check(hypergraph->isVertex(*it));
                ++count;
            }
            check(count > 0 && count == signs.size());
        }
    } catch (const std::exception&) {
        // Malformed input and early answers end here, as they end the run.
    }
    return 0;
}
