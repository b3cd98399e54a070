#pragma once

#include "Printer.hpp"

#include <cstdint>

namespace printer {

// Reports the stages and rewrites one progress line as the solver finishes nodes.
class Progress : public Printer {
public:
    Progress(Application &application, bool isDefault);

    void inputHypergraph(
        const std::shared_ptr<quarn::NamedMultiHypergraph<std::string, std::string>> &hypergraph) override;
    void decomposerResult(const std::shared_ptr<quarn::ITreeDecomposition> &decomposition) override;
    void solverInvocationResult(unsigned int node, const Computation &computation) override;
    void afterComputation() override;

    // The solved share of the nodes in percent, rounded down; 0 when there are no nodes.
    static std::int64_t percentSolved(std::int64_t solved, std::int64_t nodes);

private:
    int solved_ = 0; // decomposition nodes reported so far
};

} // namespace printer
