/*
 * Offers the settings of the bucket elimination module on the command line and turns them into a
 * configured run. The constructor ties the options to the module's selected state and hands them
 * to the application's option handler. Once the command line is parsed, decompose reads their
 * values, installs matching templates and operations in the global factories, and only then
 * fetches an algorithm and runs it.
 */
#include "decomposer/QUARNTreeDecomposer.hpp"

#include <memory>
#include <stdexcept>

#include "Application.hpp"
#include "BucketEliminationTreeDecompositionAlgorithm.hpp"
#include "HeuristicSetCoverAlgorithm.hpp"
#include "JoinNodeReplacementOperation.hpp"
#include "MinDegreeOrderingAlgorithm.hpp"
#include "MinFillOrderingAlgorithm.hpp"
#include "NamedMultiHypergraph.hpp"
#include "NaturalOrderingAlgorithm.hpp"
#include "NormalizationOperation.hpp"
#include "OrderingAlgorithmFactory.hpp"
#include "SemiNormalizationOperation.hpp"
#include "SetCoverAlgorithmFactory.hpp"
#include "TreeDecompositionAlgorithmFactory.hpp"
#include "WeakNormalizationOperation.hpp"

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
    // The handler stores pointers to these member options, so this object must outlive each parse,
    // condition check and help call that reaches them.
    options::OptionHandler &handler = app_.getOptionHandler();

    // The condition is kept as a pointer to selected_, so what counts is its value when conditions
    // are checked, not its value here. Giving -n while this module is not selected is then an
    // error.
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

// Configures the process-wide factories from the options and runs the
// tree-decomposition algorithm they hand out. The templates and operations
// stay installed after the call.
std::shared_ptr<quarn::ITreeDecomposition> QUARNTreeDecomposer::decompose(
    const std::shared_ptr<quarn::NamedMultiHypergraph<std::string, std::string>> &hypergraph) const {
    const quarn::IMultiHypergraph &graph = hypergraph->hypergraph();
    // An instance without vertices is refused before any factory has been changed.
    if (graph.vertexCount() == 0)
        throw std::runtime_error("Empty input instance.");

    const std::string &heuristic = eliminationChoice_.value;
    quarn::IOrderingAlgorithm *ordering;
    // Choice accepts only the three registered names and starts out as min-degree, so the last
    // branch can only mean natural.
    if (heuristic == "min-degree")
        ordering = new quarn::MinDegreeOrderingAlgorithm();
    else if (heuristic == "min-fill")
        ordering = new quarn::MinFillOrderingAlgorithm();
    else
        ordering = new quarn::NaturalOrderingAlgorithm();
    quarn::OrderingAlgorithmFactory::instance().setConstructionTemplate(ordering);
    quarn::TreeDecompositionAlgorithmFactory &factory = quarn::TreeDecompositionAlgorithmFactory::instance();
    factory.setConstructionTemplate(new quarn::BucketEliminationTreeDecompositionAlgorithm());
    quarn::SetCoverAlgorithmFactory::instance().setConstructionTemplate(
        new quarn::HeuristicSetCoverAlgorithm());

    // The two flags work in opposite directions: an empty root is added unless --no-empty-root was
    // given, while empty leaves are added only on request.
    const bool addEmptyRoot = !noEmptyRootOption_.used;
    const bool addEmptyLeaves = emptyLeavesOption_.used;
    // This operation is registered ahead of the normalization and does not depend on it, so it
    // also applies when the normal form is none.
    if (pathDecompositionOption_.used)
        factory.addManipulationOperations({new quarn::JoinNodeReplacementOperation()});
    const std::string &normalization = normalizationChoice_.value;
    // The value none matches no branch; no normalization is registered then, and the empty root
    // and empty leaves settings have no effect.
    if (normalization == "weak")
        factory.addManipulationOperations(
            {new quarn::WeakNormalizationOperation(addEmptyRoot, addEmptyLeaves, false)});
    else if (normalization == "semi")
        factory.addManipulationOperations(
            {new quarn::SemiNormalizationOperation(addEmptyRoot, addEmptyLeaves, false)});
    else if (normalization == "normalized")
        factory.addManipulationOperations(
            {new quarn::NormalizationOperation(addEmptyRoot, addEmptyLeaves, false, false)});

    // Fetched last, after the templates and operations are in place. The algorithm is freed on
    // return, while the decomposition lives on through the shared pointer.
    std::unique_ptr<quarn::ITreeDecompositionAlgorithm> algorithm(factory.getTreeDecompositionAlgorithm());
    std::shared_ptr<quarn::ITreeDecomposition> decomposition(algorithm->computeDecomposition(graph));
    return decomposition;
}

} // namespace decomposer
