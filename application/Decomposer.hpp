/*
 * Declares the step that turns a hypergraph into a tree decomposition. Selecting an implementation
 * installs it in the application.
 */
#pragma once

#include <memory>
#include <string>

#include "Module.hpp"

namespace quarn {
// Declarations suffice here, since the signature holds both types through shared_ptr alone.
template <typename VertexNameType, typename EdgeNameType> class NamedMultiHypergraph;
class ITreeDecomposition;
} // namespace quarn

// Module kind of the decomposition methods (choice "d").
class Decomposer : public Module {
public:
    Decomposer(Application &application, const std::string &name, const std::string &description,
               bool isDefault);

    void select() override;
    virtual std::shared_ptr<quarn::ITreeDecomposition> decompose(
        const std::shared_ptr<quarn::NamedMultiHypergraph<std::string, std::string>> &hypergraph) const = 0;
};
