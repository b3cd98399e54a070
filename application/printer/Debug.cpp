/*
 * Writes the decomposition tree and the computation of each solved node to standard output as
 * plain text. The tree is listed only if the application has printing of decompositions switched
 * on. The listing starts at the root of the decomposition handed in, but takes bags, children and
 * vertex names from the application, which must therefore hold the same decomposition and its
 * hypergraph by then.
 */
#include "printer/Debug.hpp"

#include <iostream>
#include <utility>
#include <vector>

#include "Application.hpp"
#include "Computation.hpp"
#include "ITreeDecomposition.hpp"
#include "NamedMultiHypergraph.hpp"

namespace printer {

Debug::Debug(Application &application, bool isDefault)
    : Printer(application, "debug", "Debug output writer", isDefault) {}

void Debug::decomposerResult(const std::shared_ptr<quarn::ITreeDecomposition> &decomposition) {
    if (!app_.printDecomposition())
        return;
    Printer::decomposerResult(decomposition);
    decomposerResultRec("", decomposition->root());
}

// Walks with an explicit stack: decompositions can be paths of many nodes.
// Subclasses that override decomposerResultRec are called for the start node.
void Debug::decomposerResultRec(std::string indent, unsigned int node) {
    const auto decomposition = app_.getDecomposition();
    const auto hypergraph = app_.getInputHypergraph();
    std::vector<std::pair<std::size_t, quarn::vertex_t>> stack{{indent.size(), node}};
    const std::string base = indent;
    while (!stack.empty()) {
        const auto entry = stack.back();
        stack.pop_back();
        // The stored width includes the caller's indent, so it is never below base.size() and the
        // subtraction cannot wrap: width 5 with a base of 2 appends 3 spaces.
        std::string line = base;
        line.append(entry.first - base.size(), ' ');
        std::cout << line << entry.second << ": ";
        for (quarn::vertex_t vertex : decomposition->bagContent(entry.second))
            std::cout << hypergraph->vertexName(vertex) << " ";
        std::cout << std::endl;
        std::vector<quarn::vertex_t> children;
        for (quarn::vertex_t child : decomposition->children(entry.second))
            children.push_back(child);
        // Pushed last to first, so that the first child is popped next: for children 2 and 3, the
        // whole subtree of 2 is listed before 3.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.emplace_back(entry.first + 1, *it);
    }
}

void Debug::solverInvocationResult(unsigned int node, const Computation &computation) {
    std::cout << "Node " << node << ": " << std::endl;
    computation.printCompact(app_, node, "");
    std::cout << std::endl;
    Computation::printDuplicateBDDs(app_, computation);
    std::cout << std::endl;
}

} // namespace printer
