#pragma once

#include <string>

#include "Printer.hpp"

namespace printer {

// Lists the decomposition tree and every node's computation.
class Debug : public Printer {
public:
    Debug(Application &application, bool isDefault);

    void decomposerResult(const std::shared_ptr<quarn::ITreeDecomposition> &decomposition) override;
    void solverInvocationResult(unsigned int node, const Computation &computation) override;

    // Pre-order listing of the subtree at node, one space of indent per depth.
    virtual void decomposerResultRec(std::string indent, unsigned int node);
};

} // namespace printer
