/*
 * Declares the decomposer that carries its own command-line options and reads them when it
 * decomposes.
 */
#pragma once

#include <string>

#include "Decomposer.hpp"
#include "options/Choice.hpp"
#include "options/Option.hpp"

namespace decomposer {

// Tree decomposition by bucket elimination.
class QUARNTreeDecomposer : public Decomposer {
public:
    static const std::string OPTION_SECTION;

    QUARNTreeDecomposer(Application &application, bool isDefault);

    std::shared_ptr<quarn::ITreeDecomposition>
    decompose(const std::shared_ptr<quarn::NamedMultiHypergraph<std::string, std::string>> &hypergraph)
        const override;

private:
    // Registered by address in the constructor and read only in decompose, so changes made by
    // parsing in between take effect.
    options::Choice normalizationChoice_;
    options::Choice eliminationChoice_;
    options::Option noEmptyRootOption_;
    options::Option emptyLeavesOption_;
    options::Option pathDecompositionOption_;
};

} // namespace decomposer
