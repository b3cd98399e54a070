/*
 * Carries one solving run from the command line to the exit code: read the instance from standard
 * input, decompose its hypergraph, order the vertices, compute over the decomposition tree and
 * decide. Stage products are kept in members of Application, where modules built with a reference
 * to it can read them, so a stage can rely only on what earlier stages have stored. An
 * AbortException thrown by a stage skips the remaining ones and supplies the result itself, while
 * other exceptions leave the run. The BDD manager exists only during the last part, and whatever
 * holds BDDs must be gone before it.
 */
#include "Application.hpp"

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "AbortException.hpp"
#include "Computation.hpp"
#include "Decomposer.hpp"
#include "HGInputParser.hpp"
#include "ITreeDecomposition.hpp"
#include "NamedMultiHypergraph.hpp"
#include "Ordering.hpp"
#include "Printer.hpp"
#include "Solver.hpp"
#include "SolverFactory.hpp"
#include "Variable.hpp"
#include "bdd/Cudd.hpp"
#include "decomposer/Dummy.hpp"
#include "decomposer/QUARNTreeDecomposer.hpp"
#include "options/HelpObserver.hpp"
#include "options/SingleValueOption.hpp"
#include "ordering/InstanceOrdering.hpp"
#include "ordering/LevelInverseOrdering.hpp"
#include "ordering/LevelOrdering.hpp"
#include "ordering/LexicographicalOrdering.hpp"
#include "ordering/MaxBagOrdering.hpp"
#include "ordering/MaxClauseOrdering.hpp"
#include "ordering/MinCutOrdering.hpp"
#include "parser/DIMACSDriver.hpp"
#include "printer/Debug.hpp"
#include "printer/Progress.hpp"
#include "printer/Quiet.hpp"
#include "solver/bdd/qsat/QSatBDDSolverFactory.hpp"
#include "solver/bdd/qsat/QSatCNFSolverFactory.hpp"
#include "solver/bdd/qsat/QSatDNFSolverFactory.hpp"
#include "solver/dummy/DummySolverFactory.hpp"

const std::string Application::MODULE_SECTION = "Module selection";

namespace {

const int VERSION_MAJOR = 0;
const int VERSION_MINOR = 1;

// Processor time of one stage; the line is written when the stage has ended.
class StageClock {
public:
    // std::clock counts processor time, so waiting for input on std::cin adds nothing to the
    // parsing figure.
    StageClock() : start_(std::clock()) {}

    void report(const char *label) const {
        // POSIX fixes CLOCKS_PER_SEC at one million: 2500000 ticks print as 2.500000. The
        // std::fixed set below stays in force for later floating-point output on std::cout.
        const double seconds = (std::clock() - start_) / 1000000.0;
        std::cout << std::fixed << label << seconds << std::endl;
    }

private:
    std::clock_t start_;
};

// Reads a decimal int from the start of the text, as stream extraction does.
int parseSeed(const std::string &text) {
    // Extraction skips leading blanks and stops at the first character that doesn't fit, so
    // "12abc" yields 12. Empty text, text without a leading number and values outside the int
    // range set the fail state and are rejected.
    std::istringstream in(text);
    int seed = 0;
    if (!(in >> seed))
        throw std::runtime_error("Invalid random seed");
    return seed;
}

// 10 and 20 are the customary exit codes of SAT and QBF solvers; a run that stays UNDECIDED ends
// with 1.
int exitCode(RESULT result) {
    switch (result) {
    case SAT:
        return 10;
    case UNSAT:
        return 20;
    default:
        return 1;
    }
}

} // namespace

// Only builds the options; none is known to the option handler until run adds it.
Application::Application(const std::string &programName)
    : programName_(programName),
      inputParserChoice_("i", "input-format", "Specify the hypergraph input format"),
      decomposerChoice_("d", "decomposer", "Use decomposition method <decomposer>"),
      orderingChoice_("o", "ordering", "Use BDD variable ordering <ordering>"),
      solverChoice_("p", "problem-solver", "Use <problem-solver> to solve problem"),
      printerChoice_("output", "module", "Print information during the run using <module>"),
      printHypergraphOption_("print-hypergraph", "Print the input hypergraph"),
      printDecompositionOption_("print-decomposition", "Print the computed decomposition"),
      printOrderingOption_("print-ordering", "Print the computed vertex order"),
      onlyParseOption_("only-parse-instance", "Only construct hypergraph and exit"),
      onlyDecomposeOption_("only-decompose", "Only parse input instance, decompose it and exit"),
      enumerateOption_("enumerate",
                       "Enumerate models (for outermost existential quantifier, SAT instances)") {}

Application::~Application() = default;

void Application::setInputHypergraph(std::shared_ptr<InputHypergraph> hypergraph) {
    inputHypergraph_ = std::move(hypergraph);
}

// Level 1 is entry 0. Computation::init goes down level by level until it reads a LEAF entry, so
// the sequence has to contain one after the quantifiers.
void Application::setQuantifierSequence(std::vector<NTYPE> sequence) {
    quantifierSequence_ = std::move(sequence);
}

void Application::setVertexOrdering(std::vector<int> ordering) { vertexOrdering_ = std::move(ordering); }

void Application::setDecomposition(std::shared_ptr<quarn::ITreeDecomposition> decomposition) {
    decomposition_ = std::move(decomposition);
}

// The pointers lead into this object and stay valid as long as it lives; copying is deleted, so
// they can't end up referring to another instance's flags.
std::vector<options::Option *> Application::getGeneralFlags() {
    return {&printHypergraphOption_, &printDecompositionOption_, &printOrderingOption_,
            &onlyParseOption_,       &onlyDecomposeOption_,      &enumerateOption_};
}

// Everything goes to std::cerr, which keeps the help text apart from the timings and notices on
// std::cout.
void Application::usage() const {
    std::cerr << "Version " << VERSION_MAJOR << "." << VERSION_MINOR << " (Built on " << __DATE__ << " at "
              << __TIME__ << ")" << std::endl;
    std::cerr << "Usage: " << programName_ << " [options] < instance" << std::endl;
    optionHandler_.printHelp();
}

int Application::run(int argc, const char *const *argv) {
    options::Option helpOption("h", "Print usage information and exit");
    optionHandler_.addOption(helpOption, options::OptionHandler::GENERAL_SECTION);
    options::HelpObserver helpObserver(*this, helpOption);
    optionHandler_.registerObserver(helpObserver);

    // The same six flags that getGeneralFlags returns, but in another order; a new general flag
    // has to be added to both lists.
    for (options::Option *flag : {&onlyParseOption_, &onlyDecomposeOption_, &printHypergraphOption_,
                                  &printDecompositionOption_, &printOrderingOption_, &enumerateOption_})
        optionHandler_.addOption(*flag, options::OptionHandler::GENERAL_SECTION);
    options::SingleValueOption seedOption("seed", "n", "Initialize random number generator with seed <n>");
    optionHandler_.addOption(seedOption, options::OptionHandler::GENERAL_SECTION);

    // Module construction order fixes the help layout and the notification order.
    optionHandler_.addOption(inputParserChoice_, MODULE_SECTION);
    // This and the modules below are locals of run, whereas the setters of Application keep plain
    // addresses. The module pointers therefore must not be used once run has returned.
    parser::DIMACSDriver dimacsDriver(*this, true);

    optionHandler_.addOption(solverChoice_, MODULE_SECTION);
    solver::dummy::SolverFactory dummySolverFactory(*this, false);
    solver::bdd::qsat::QSatCNFSolverFactory cnfSolverFactory(*this, true);
    solver::bdd::qsat::QSatDNFSolverFactory dnfSolverFactory(*this, false);
    solver::bdd::qsat::QSatBDDSolverFactory bddSolverFactory(*this, false);

    optionHandler_.addOption(decomposerChoice_, MODULE_SECTION);
    decomposer::Dummy dummyDecomposer(*this, false);
    decomposer::QUARNTreeDecomposer treeDecomposer(*this, true);

    optionHandler_.addOption(orderingChoice_, MODULE_SECTION);
    ordering::LevelOrdering levelOrdering(*this, true);
    ordering::LevelInverseOrdering levelInverseOrdering(*this, false);
    ordering::LexicographicalOrdering lexicographicalOrdering(*this, false);
    ordering::InstanceOrdering instanceOrdering(*this, false);
    ordering::MinCutOrdering minCutOrdering(*this, false);
    ordering::MaxBagOrdering maxBagOrdering(*this, false);
    ordering::MaxClauseOrdering maxClauseOrdering(*this, false);

    optionHandler_.addOption(printerChoice_, MODULE_SECTION);
    printer::Quiet quietPrinter(*this, true);
    printer::Progress progressPrinter(*this, false);
    printer::Debug debugPrinter(*this, false);

    // The current time serves as seed unless the seed option replaces it after parsing.
    long long seed = static_cast<long long>(std::time(nullptr));
    try {
        optionHandler_.parse(argc, argv);
        optionHandler_.checkConditions();
        if (seedOption.used)
            seed = parseSeed(seedOption.value);
    } catch (...) {
        // Any failure on the command line, an unreadable seed included, prints the help first and
        // then reaches the caller unchanged.
        usage();
        throw;
    }
    // Seeding waits for the options but precedes every stage. The cast wraps negative seeds: -1
    // becomes 4294967295 with a 32-bit unsigned int.
    srandom(static_cast<unsigned int>(seed));

    RESULT result = UNDECIDED;
    try {
        {
            StageClock clock;
            inputHypergraph_ = inputParser_->parse(std::cin);
            // The printer is called before the clock reports, so its own processor time counts
            // towards the stage; the later stages do the same.
            printer_->inputHypergraph(inputHypergraph_);
            clock.report("Parsing: ");
        }
        // Tested before only-decompose, so with both flags given the run stops here, without a
        // call to the printer's result method.
        if (onlyParseOption_.used)
            return 10;
        {
            StageClock clock;
            decomposition_ = decomposer_->decompose(inputHypergraph_);
            printer_->decomposerResult(decomposition_);
            clock.report("Decompose: ");
        }
        if (onlyDecomposeOption_.used)
            return 10;
        result = solve();
    } catch (const AbortException &e) {
        // The early answer takes the normal way out through the printer and exitCode. The
        // interrupted stage shows no timing line, because report is an explicit call and not part
        // of the clock's destructor.
        result = e.result;
        std::cout << "Notice: " << e.what() << std::endl;
    }

    printer_->result(result);
    if (freeAtEnd_) {
        // With freeAtEnd_ off, both stay referenced until the Application itself is destroyed or
        // they are replaced.
        decomposition_.reset();
        inputHypergraph_.reset();
    }
    return exitCode(result);
}

// The ordering and solving stages. Everything that holds BDDs (the root
// computation, the solver, the models) is released before the manager, also
// when an exception leaves.
RESULT Application::solve() {
    {
        StageClock clock;
        vertexOrdering_ = ordering_->computeVertexOrder(inputHypergraph_, decomposition_);
        printer_->vertexOrdering(vertexOrdering_);
        clock.report("Ordering: ");
    }

    // The destructor body runs before the members are destroyed, so getCudd already returns null
    // when the manager goes away. As the first of the three owners declared, the guard is
    // destroyed last.
    struct ManagerGuard {
        Application &app;
        std::unique_ptr<Cudd> manager;
        ~ManagerGuard() { app.cudd_ = nullptr; }
    } guard{*this, std::make_unique<Cudd>(inputHypergraph_->vertexCount(), 0, 256, 262144, 0)};
    cudd_ = guard.manager.get();
    // Automatic reordering would let CUDD move variables away from the order computed above.
    cudd_->AutodynDisable();

    // Declaration order matters: root is destroyed first, then the solver, then the manager that
    // their BDDs refer to.
    std::unique_ptr<Solver> solver;
    std::unique_ptr<Computation> root;
    {
        StageClock clock;
        printer_->beforeComputation();
        // Both raw pointers returned here pass into unique_ptr ownership at once, so an exception
        // from compute still deletes the solver.
        solver.reset(solverFactory_->newSolver());
        root.reset(solver->compute(decomposition_->root()));
        printer_->afterComputation();
        clock.report("Compute: ");
    }

    const RESULT result = solver->decide(*root);
    // models lives only inside this block, so its BDD reference is dropped before any owner is
    // released or destroyed.
    if (enumerateOption_.used) {
        BDD models = solver->solutions(*root);
        printer_->models(models, solverFactory_->getVariables());
    }
    // release gives up ownership without deleting, leaving the memory to the end of the process.
    // The guard still clears cudd_, and an exception thrown earlier takes the ordinary freeing
    // path.
    if (!freeAtEnd_) {
        // Tearing down millions of nodes, one reference count each, can take longer than
        // computing them.
        root.release();
        solver.release();
        guard.manager.release();
    }
    return result;
}
