#pragma once

#include "Printer.hpp"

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

private:
    int solved_ = 0; // decomposition nodes reported so far
};

} // namespace printer
