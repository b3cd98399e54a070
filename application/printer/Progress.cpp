/*
 * Keeps one status line on standard output up to date while nodes are solved. Each message starts
 * with a carriage return and so overwrites the line before it; only the messages that close a
 * phase end with a newline.
 */
#include "printer/Progress.hpp"

#include <cstdint>
#include <iomanip>
#include <iostream>

#include "Application.hpp"
#include "ITreeDecomposition.hpp"

namespace printer {

Progress::Progress(Application &application, bool isDefault)
    : Printer(application, "progress", "Print progress", isDefault) {}

void Progress::inputHypergraph(
    const std::shared_ptr<quarn::NamedMultiHypergraph<std::string, std::string>> &hypergraph) {
    Printer::inputHypergraph(hypergraph);
    std::cout << "\rParsing done." << std::flush << std::endl;
}

void Progress::decomposerResult(const std::shared_ptr<quarn::ITreeDecomposition> &decomposition) {
    Printer::decomposerResult(decomposition);
    std::cout << "\rDecomposing done." << std::flush << std::endl;
}

void Progress::solverInvocationResult(unsigned int node, const Computation &) {
    ++solved_;
    const std::int64_t percent = percentSolved(solved_, static_cast<std::int64_t>(app_.getDecomposition()->vertexCount()));
    // The trailing blanks wipe leftover characters when a shorter node number follows a longer
    // one.
    std::cout << "\r" << std::setw(3) << percent << "% solved (TD node " << node << ").     " << std::flush;
}

// 64 bits: the count times 100 overflows 32 bits beyond about 21 million nodes.
std::int64_t Progress::percentSolved(std::int64_t solved, std::int64_t nodes) {
    // Rounds down, so 2 of 3 nodes give 200 / 3 = 66, and 100 appears only once solved reaches
    // nodes.
    return nodes > 0 ? solved * 100 / nodes : 0;
}

void Progress::afterComputation() {
    // Padded to cover the longer status line it replaces.
    std::cout << "\rSolving done.                        " << std::flush << std::endl;
}

} // namespace printer
