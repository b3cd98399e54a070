/*
 * Writes a run's results to standard output: listings of the input, the decomposition width and
 * the vertex order, each behind an application flag, then the answer and the models. The solver
 * event hooks have empty bodies, so a derived printer overrides just those it needs. Names, levels
 * and the vertex order come from the application and must be set there before the methods that
 * read them run. For models, the outermost variables are picked and sorted first, then the BDD is
 * split on them one by one.
 */
#include "Printer.hpp"

#include <algorithm>
#include <iostream>
#include <utility>

#include "Application.hpp"
#include "Computation.hpp"
#include "ITreeDecomposition.hpp"
#include "Label.hpp"
#include "NamedMultiHypergraph.hpp"
#include "Variable.hpp"
#include "bdd/Cudd.hpp"

namespace {

// The cast is to a reference, so a level label that is not a Label<int> throws std::bad_cast.
int levelOf(const Application::InputHypergraph &hypergraph, quarn::vertex_t vertex) {
    return dynamic_cast<const quarn::Label<int> &>(hypergraph.vertexLabel("level", vertex)).value();
}

} // namespace

Printer::NodeStackElement::NodeStackElement(Printer &printer,
                                            const std::shared_ptr<quarn::ITreeDecomposition> &decomposition)
    : printer_(printer) {
    printer_.enterNode(decomposition);
}

Printer::NodeStackElement::~NodeStackElement() { printer_.leaveNode(); }

Printer::Printer(Application &application, const std::string &name, const std::string &description,
                 bool isDefault)
    : Module(application, application.getPrinterChoice(), name, description, isDefault) {}

// The destructor is pure virtual in the class, yet derived destructors call it, so it still needs
// this body.
Printer::~Printer() = default;

void Printer::select() {
    Module::select();
    app_.setPrinter(*this);
}

void Printer::inputHypergraph(
    const std::shared_ptr<quarn::NamedMultiHypergraph<std::string, std::string>> &hypergraph) {
    if (!app_.printInputHypergraph())
        return;
    // Levels are looked up here by the vertex numbers of the hypergraph passed in, so both
    // hypergraphs must number their vertices alike.
    const auto labelled = app_.getInputHypergraph();
    std::cout << "#vertices: " << hypergraph->vertexCount() << std::endl;
    for (quarn::vertex_t vertex : hypergraph->vertices())
        std::cout << " " << vertex << ": " << hypergraph->vertexName(vertex) << "\tlevel "
                  << levelOf(*labelled, vertex) << std::endl;
    std::cout << "#edges: " << hypergraph->edgeCount() << std::endl;
    for (const quarn::Hyperedge &edge : hypergraph->hyperedges()) {
        std::cout << " " << edge.id() << ": ";
        for (quarn::vertex_t vertex : edge.elements())
            std::cout << hypergraph->vertexName(vertex) << " ";
        std::cout << std::endl;
    }
}

// The figure is the largest bag size itself: a largest bag of four vertices prints 4, not the
// treewidth of 3.
void Printer::decomposerResult(const std::shared_ptr<quarn::ITreeDecomposition> &decomposition) {
    if (app_.printDecomposition())
        std::cout << "Width: " << decomposition->maximumBagSize() << std::endl;
}

void Printer::vertexOrdering(const std::vector<int> &ordering) {
    if (!app_.printVertexOrdering())
        return;
    const auto hypergraph = app_.getInputHypergraph();
    std::vector<quarn::vertex_t> vertices;
    for (quarn::vertex_t vertex : hypergraph->vertices())
        vertices.push_back(vertex);
    // The ordering maps a vertex to its position, so sorting by it inverts the map: entries {0, 2,
    // 0, 1} list vertices 2, 3, 1. A vertex beyond the vector throws std::out_of_range.
    std::sort(vertices.begin(), vertices.end(),
              [&ordering](quarn::vertex_t a, quarn::vertex_t b) { return ordering.at(a) < ordering.at(b); });
    std::cout << "[ ";
    for (quarn::vertex_t vertex : vertices)
        std::cout << hypergraph->vertexName(vertex) << " ";
    std::cout << "]" << std::endl;
}

void Printer::beforeComputation() {}

void Printer::solverIntermediateEvent(unsigned int, const Computation &, const std::string &) {}

void Printer::solverInvocationResult(unsigned int, const Computation &) {}

void Printer::afterComputation() {}

void Printer::resultComputation(const Computation &computation) {
    std::cout << "Computation: ";
    computation.printCompact(app_, 1, "");
}

void Printer::result(RESULT result) {
    std::cout << "Solution: ";
    switch (result) {
    case SAT:
        std::cout << "SAT";
        break;
    case UNSAT:
        std::cout << "UNSAT";
        break;
    default:
        std::cout << "UNDECIDED";
        break;
    }
    std::cout << std::endl;
}

// Both parameters are taken by value because the chosen variables are moved out of the list. A
// variable counts as outermost by its first vertex alone, and one without vertices makes at(0)
// throw.
void Printer::models(BDD bdd, std::vector<Variable> variables) {
    const auto hypergraph = app_.getInputHypergraph();
    const std::vector<int> &ordering = app_.getVertexOrdering();
    // (BDD position of the first vertex, index into variables) of the outermost ones
    std::vector<std::pair<int, std::size_t>> keys;
    for (std::size_t i = 0; i < variables.size(); ++i) {
        const quarn::vertex_t first = variables[i].getVertices().at(0);
        if (levelOf(*hypergraph, first) == 1)
            keys.emplace_back(ordering.at(first), i);
    }
    // Variables that share a first vertex have equal keys; the stable sort keeps them in the order
    // in which they were listed.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const std::pair<int, std::size_t> &a, const std::pair<int, std::size_t> &b) {
                         return a.first < b.first;
                     });
    std::vector<Variable> outermost;
    outermost.reserve(keys.size());
    // Each index occurs once in keys, so no variable is moved from twice.
    for (const auto &key : keys)
        outermost.push_back(std::move(variables[key.second]));
    modelsRec(bdd, outermost);
}

bool Printer::listensForSolverEvents() const { return false; }

void Printer::solverEvent(const std::string &) {}

void Printer::enterNode(const std::shared_ptr<quarn::ITreeDecomposition> &) {}

void Printer::leaveNode() {}

// The element cannot be copied; it is built directly in the caller's object, so enterNode and
// leaveNode run once each. The caller must keep it in a named variable, as a discarded result
// leaves the node at once.
Printer::NodeStackElement
Printer::visitNode(const std::shared_ptr<quarn::ITreeDecomposition> &decomposition) {
    return NodeStackElement(*this, decomposition);
}

// Depth-first over the variables with an explicit stack, so that neither the
// recursion depth nor copies of the lists grow with the number of outermost
// variables. Each frame remembers how long the literal list was when it was
// pushed and the literal it adds; the positive cofactor is popped first.
void Printer::modelsRec(const BDD &f, const std::vector<Variable> &variables) {
    // With f = a or b, the branch +a reaches true and prints "+a"; the branch -a leaves b, which
    // prints "-a +b" and drops its false cofactor. The two lines share no assignment.
    struct Frame {
        BDD f;
        std::size_t next;     // index of the next variable to branch on
        std::size_t literals; // length of the literal list below this frame
        std::string literal;  // appended when the frame is entered; empty for none
    };
    std::vector<std::string> names;
    names.reserve(variables.size());
    const auto hypergraph = app_.getInputHypergraph();
    for (const Variable &variable : variables)
        names.push_back(hypergraph->vertexName(variable.getVertices().at(0)));

    Cudd &manager = *app_.getCudd();
    const BDD zero = manager.bddZero();
    std::vector<std::string> literals;
    std::vector<Frame> stack;
    stack.push_back({f, 0, 0, std::string()});
    while (!stack.empty()) {
        // The frame is moved out before the pop, since the pushes below may reallocate the stack.
        Frame frame = std::move(stack.back());
        stack.pop_back();
        if (frame.f == zero)
            continue;
        // The list may still hold literals from a sibling branch finished earlier; cutting it to
        // the remembered length restores this frame's own prefix.
        literals.resize(frame.literals);
        if (!frame.literal.empty())
            literals.push_back(std::move(frame.literal));
        // The function is not false here, so the path has a model. Variables without a literal on
        // the line may take either value.
        if (frame.next == variables.size()) {
            for (const std::string &literal : literals)
                std::cout << literal << " ";
            std::cout << std::endl;
            continue;
        }
        const std::string &name = names[frame.next];
        const int index = variables[frame.next].getId();
        // Reordering is off, so index order is level order: a variable above
        // the top variable of f cannot occur in f. This spares a restrict,
        // which costs time in the size of f.
        if (static_cast<unsigned int>(index) < frame.f.NodeReadIndex()) {
            stack.push_back({std::move(frame.f), frame.next + 1, literals.size(), std::string()});
            continue;
        }
        const BDD v = manager.bddVar(index);
        BDD pos = frame.f.Restrict(v);
        BDD neg = frame.f.Restrict(!v);
        // Equal cofactors mean that f does not depend on the variable. Following just one of them
        // avoids printing the same assignments twice.
        if (pos == neg) {
            stack.push_back({std::move(pos), frame.next + 1, literals.size(), std::string()});
        } else {
            stack.push_back({std::move(neg), frame.next + 1, literals.size(), "-" + name});
            stack.push_back({std::move(pos), frame.next + 1, literals.size(), "+" + name});
        }
    }
}
