/*
 * Checks what the Quiet, Progress and Debug printers write to std::cout against literal strings.
 * The fixture fills an Application with a small hypergraph, a decomposition and a vertex ordering;
 * its tests build printers on that application, redirect std::cout and call the printer hooks
 * directly. Listings appear only after setFlag has switched on the matching option. Tests that
 * need BDDs lend the application a local Cudd manager, keep the BDD handles in an inner block so
 * that they die before it, and reset the pointer at the end.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Application.hpp"
#include "Computation.hpp"
#include "Label.hpp"
#include "NamedMultiHypergraph.hpp"
#include "TreeDecompositionFactory.hpp"
#include "Variable.hpp"
#include "bdd/Cudd.hpp"
#include "printer/Debug.hpp"
#include "printer/Progress.hpp"
#include "printer/Quiet.hpp"

namespace {

using InputHypergraph = quarn::NamedMultiHypergraph<std::string, std::string>;

// Redirects std::cout for the lifetime of the object. A test opens one block per capture when it
// wants the output of successive calls apart.
class CoutCapture {
public:
    CoutCapture() : old_(std::cout.rdbuf(buffer_.rdbuf())) {}
    ~CoutCapture() { std::cout.rdbuf(old_); }
    std::string text() const { return buffer_.str(); }

private:
    std::ostringstream buffer_;
    // Must stay declared after buffer_: members are initialised in declaration order, and the
    // initialiser of old_ already hands the buffer of buffer_ to std::cout.
    std::streambuf *old_;
};

// Vertices 1, 2, 3 named "3", "1", "2" on levels 1, 2, 1; hyperedges (1, 2)
// and (3, 3, 1); a decomposition with root 1 (bag 1 2 3) and children 2 (bag
// 1) and 3 (bag 3), node 4 below 2 with an empty bag.
class PrinterTest : public ::testing::Test {
protected:
    PrinterTest() {
        hypergraph = std::make_shared<InputHypergraph>();
        const int levels[] = {1, 2, 1};
        int i = 0;
        for (const char *name : {"3", "1", "2"}) {
            const quarn::vertex_t v = hypergraph->insertVertex(name).first;
            hypergraph->setVertexLabel("level", v, new quarn::Label<int>(levels[i++]));
        }
        // The literal ids here and in the bags rely on insertVertex numbering the vertices 1, 2, 3
        // in insertion order.
        hypergraph->addEdge(std::vector<quarn::vertex_t>{1, 2});
        hypergraph->addEdge(std::vector<quarn::vertex_t>{3, 3, 1});

        std::shared_ptr<quarn::IMutableTreeDecomposition> td(
            quarn::TreeDecompositionFactory::instance().getTreeDecomposition());
        // Nodes are numbered in order of creation, so root, left, right and the unnamed child of
        // left are the nodes 1 to 4 that the expected texts mention.
        const quarn::vertex_t root = td->insertRoot();
        const quarn::vertex_t left = td->addChild(root);
        const quarn::vertex_t right = td->addChild(root);
        td->addChild(left);
        td->setBagContent(root, std::vector<quarn::vertex_t>{1, 2, 3});
        td->setBagContent(left, std::vector<quarn::vertex_t>{1});
        td->setBagContent(right, std::vector<quarn::vertex_t>{3});
        decomposition = td;

        app.setInputHypergraph(hypergraph);
        app.setDecomposition(decomposition);
        // BDD order: vertex 3 first, then 1, then 2.
        app.setVertexOrdering({0, 1, 2, 0});
    }

    // Marks a general flag as if it had been given on the command line. A name that matches no
    // flag changes nothing and reports nothing.
    void setFlag(const std::string &name) {
        for (options::Option *flag : app.getGeneralFlags())
            if (flag->name == name)
                flag->used = true;
    }

    Application app{"tdqsat"};
    std::shared_ptr<InputHypergraph> hypergraph;
    std::shared_ptr<quarn::ITreeDecomposition> decomposition;
};

TEST_F(PrinterTest, DefaultsWriteNothingWithoutTheirFlags) {
    printer::Quiet quiet(app, true);
    CoutCapture out;
    quiet.inputHypergraph(hypergraph);
    quiet.decomposerResult(decomposition);
    quiet.vertexOrdering(app.getVertexOrdering());
    quiet.beforeComputation();
    quiet.afterComputation();
    EXPECT_EQ("", out.text());
}

TEST_F(PrinterTest, Listings) {
    printer::Quiet quiet(app, true);
    setFlag("print-hypergraph");
    setFlag("print-decomposition");
    setFlag("print-ordering");
    CoutCapture out;
    quiet.inputHypergraph(hypergraph);
    quiet.decomposerResult(decomposition);
    quiet.vertexOrdering(app.getVertexOrdering());
    // Entries show vertex names after numeric ids: edge (3, 3, 1) keeps its repeated vertex and
    // reads "2 2 3", and the ordering 3, 1, 2 reads "2 3 1". The width is the size of the largest
    // bag, 3, not that size minus one.
    EXPECT_EQ("#vertices: 3\n"
              " 1: 3\tlevel 1\n"
              " 2: 1\tlevel 2\n"
              " 3: 2\tlevel 1\n"
              "#edges: 2\n"
              " 1: 3 1 \n"
              " 2: 2 2 3 \n"
              "Width: 3\n"
              "[ 2 3 1 ]\n",
              out.text());
}

TEST_F(PrinterTest, ResultLines) {
    printer::Quiet quiet(app, true);
    CoutCapture out;
    quiet.result(SAT);
    quiet.result(UNSAT);
    quiet.result(UNDECIDED);
    EXPECT_EQ("Solution: SAT\nSolution: UNSAT\nSolution: UNDECIDED\n", out.text());
}

// Outermost vertices 1 ("3", BDD variable 1) and 3 ("2", BDD variable 0):
// literals follow the BDD order, not the id order.
TEST_F(PrinterTest, Models) {
    printer::Quiet quiet(app, true);
    Cudd manager(3);
    // Dynamic reordering would change the variable order, and with it the order of literals and
    // lines expected below.
    manager.AutodynDisable();
    app.setCudd(&manager);
    {
        std::vector<Variable> variables;
        const std::vector<int> ordering = app.getVertexOrdering();
        for (quarn::vertex_t v = 1; v <= 3; ++v)
            variables.emplace_back(ordering[v], "a", 0, std::vector<unsigned int>{v});
        const BDD x1 = manager.bddVar(1), x2 = manager.bddVar(2), x3 = manager.bddVar(0);
        struct Case {
            const char *name;
            BDD f;
            std::string lines;
        };
        // In "or", vertex 3, named "2", is tested first: if true, vertex 1 is left open and the
        // line is "+2"; if false, vertex 1 must hold, giving "-2 +3". No model means no line,
        // while a cube without literals is an empty line. Vertex 2 is on level 2, so x2 alone also
        // leaves an empty cube.
        const Case cases[] = {
            {"or", x1 | x3, "+2 \n-2 +3 \n"},      {"unsatisfiable", manager.bddZero(), ""},
            {"tautology", manager.bddOne(), "\n"}, {"independent of vertex 3", !x1, "-3 \n"},
            {"inner variable only", x2, "\n"},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            CoutCapture out;
            quiet.models(c.f, variables);
            EXPECT_EQ(c.lines, out.text());
        }
    }
    app.setCudd(nullptr);
}

// 10^5 outermost variables: the walk neither recurses per variable nor copies
// its lists per level.
TEST(PrinterModels, ManyOutermostVariables) {
    const quarn::vertex_t n = 100000;
    Application app("tdqsat");
    printer::Quiet quiet(app, true);
    auto hypergraph = std::make_shared<InputHypergraph>();
    std::vector<int> ordering(n + 1, 0);
    std::vector<Variable> variables;
    for (quarn::vertex_t v = 1; v <= n; ++v) {
        hypergraph->insertVertex(std::to_string(v));
        hypergraph->setVertexLabel("level", v, new quarn::Label<int>(1));
        // Vertex 1 gets index 99999 and vertex 100000 gets index 0.
        ordering[v] = static_cast<int>(n - v); // reversed
        variables.emplace_back(ordering[v], "a", 0, std::vector<unsigned int>{v});
    }
    app.setInputHypergraph(hypergraph);
    app.setVertexOrdering(ordering);
    Cudd manager(n);
    app.setCudd(&manager);
    {
        CoutCapture out;
        quiet.models(manager.bddOne(), variables);
        // Vertex 1 is the last variable in the BDD order.
        quiet.models(manager.bddVar(static_cast<int>(n) - 1), variables);
        quiet.models(!manager.bddVar(0), variables);
        EXPECT_EQ("\n+1 \n-100000 \n", out.text());
    }
    app.setCudd(nullptr);
}

TEST_F(PrinterTest, ProgressLines) {
    printer::Progress progress(app, false);
    Computation computation(0, LEAF);
    {
        CoutCapture out;
        progress.inputHypergraph(hypergraph);
        progress.decomposerResult(decomposition);
        EXPECT_EQ("\rParsing done.\n\rDecomposing done.\n", out.text());
    }
    {
        CoutCapture out;
        // The percentage counts finished invocations, not node ids: the first of four nodes gives
        // 25%, whichever node it is.
        progress.solverInvocationResult(4, computation);
        EXPECT_EQ("\r 25% solved (TD node 4).     ", out.text());
    }
    {
        // The same printer continues its count from the block above, so these three calls give 50,
        // 75 and 100%. The closing line is padded with spaces to cover the longer progress text
        // that "\r" returns over.
        CoutCapture out;
        progress.solverInvocationResult(2, computation);
        progress.solverInvocationResult(3, computation);
        progress.solverInvocationResult(1, computation);
        progress.afterComputation();
        EXPECT_EQ("\r 50% solved (TD node 2).     \r 75% solved (TD node 3).     "
                  "\r100% solved (TD node 1).     \rSolving done.                        \n",
                  out.text());
    }
    setFlag("print-decomposition");
    CoutCapture out;
    progress.decomposerResult(decomposition);
    EXPECT_EQ("Width: 3\n\rDecomposing done.\n", out.text());
}

// Beyond about 21 million nodes the count times 100 no longer fits 32 bits.
TEST(ProgressPercentage, LargeDecompositions) {
    // 21474837 * 100 is 2147483700, just above the signed 32-bit maximum 2147483647. The exact
    // quotient is slightly below 100 and is cut to 99, so 100 is not shown early.
    EXPECT_EQ(99, printer::Progress::percentSolved(21474837, 21474840));
    EXPECT_EQ(100, printer::Progress::percentSolved(3000000000LL, 3000000000LL));
    // A total of zero yields 0 instead of a division by zero.
    EXPECT_EQ(0, printer::Progress::percentSolved(1, 0));
}

TEST_F(PrinterTest, DebugTreeListing) {
    printer::Debug debug(app, false);
    {
        CoutCapture out;
        debug.decomposerResult(decomposition);
        EXPECT_EQ("", out.text());
    }
    setFlag("print-decomposition");
    CoutCapture out;
    debug.decomposerResult(decomposition);
    // Nodes come depth first, 1, 2, 4, 3, indented by one space per depth, with their bags as
    // vertex names. Node 4 has an empty bag and still gets its line.
    EXPECT_EQ("Width: 3\n"
              "1: 3 1 2 \n"
              " 2: 3 \n"
              "  4: \n"
              " 3: 2 \n",
              out.text());
}

TEST_F(PrinterTest, DebugNodeBlock) {
    printer::Debug debug(app, false);
    Cudd manager(3);
    app.setCudd(&manager);
    app.setQuantifierSequence({EXISTENTIAL, LEAF});
    {
        Computation leaf(2, LEAF);
        leaf.setBDD(manager.bddOne());
        CoutCapture out;
        debug.solverInvocationResult(4, leaf);
        const std::string text = out.text();
        // Position 0 means that the text starts with this block; what follows is left open except
        // for the final newline.
        EXPECT_EQ(0u, text.find("Node 4: \n[T]\nDuplicates: \n")) << text;
        EXPECT_EQ('\n', text.back());
    }
    app.setCudd(nullptr);
}

TEST_F(PrinterTest, OnlyTheSelectedPrinterIsInstalled) {
    printer::Quiet quiet(app, true);
    printer::Progress progress(app, false);
    printer::Debug debug(app, false);
    // The choice has to be set before notify(), where each printer compares itself with it.
    app.getPrinterChoice().value = "debug";
    quiet.notify();
    progress.notify();
    debug.notify();
    EXPECT_EQ(&debug, app.getPrinter());
    EXPECT_FALSE(quiet.isSelected());
    EXPECT_TRUE(debug.isSelected());
}

} // namespace
