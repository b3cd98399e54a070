#include "decomposer/QUARNTreeDecomposer.hpp"

#include <stdexcept>

#include "Application.hpp"

namespace decomposer {

const std::string QUARNTreeDecomposer::OPTION_SECTION = "Tree decomposition";

QUARNTreeDecomposer::QUARNTreeDecomposer(Application &application, bool isDefault)
    : Decomposer(application, "td", "Tree decomposition (bucket elimination)", isDefault),
      normalizationChoice_("n", "normalization",
                           "Use normal form <normalization> for the tree decomposition"),
      eliminationChoice_("elimination", "h", "Use heuristic <h> for bucket elimination"),
      noEmptyRootOption_("no-empty-root", "Do not add an empty root to the tree decomposition"),
      emptyLeavesOption_("empty-leaves", "Add empty leaves to the tree decomposition"),
      pathDecompositionOption_("path-decomposition", "Create a path decomposition") {
    options::OptionHandler &handler = app_.getOptionHandler();

    normalizationChoice_.addCondition(selected_);
    normalizationChoice_.addChoice("none", "No normalization", false);
    normalizationChoice_.addChoice("weak", "Weak normalization", true);
    normalizationChoice_.addChoice("semi", "Semi-normalization", false);
    normalizationChoice_.addChoice("normalized", "Normalization", false);
    handler.addOption(normalizationChoice_, OPTION_SECTION);

    eliminationChoice_.addCondition(selected_);
    eliminationChoice_.addChoice("min-degree", "Minimum degree ordering", true);
    eliminationChoice_.addChoice("min-fill", "Minimum fill ordering", false);
    eliminationChoice_.addChoice("natural", "Natural order search", false);
    handler.addOption(eliminationChoice_, OPTION_SECTION);

    for (options::Option *flag : {&noEmptyRootOption_, &emptyLeavesOption_, &pathDecompositionOption_}) {
        flag->addCondition(selected_);
        handler.addOption(*flag, OPTION_SECTION);
    }
}

std::shared_ptr<quarn::ITreeDecomposition> QUARNTreeDecomposer::decompose(
    const std::shared_ptr<quarn::NamedMultiHypergraph<std::string, std::string>> &) const {
    throw std::runtime_error("not implemented");
}

} // namespace decomposer
