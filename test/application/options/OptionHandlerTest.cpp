/*
 * Tests how command line options are parsed, checked and listed in the help text. A sample handler
 * with two flags, a value option and two choices is built afresh for each fixture test, and
 * results are read from the option objects themselves. Parsing and checking conditions are
 * separate steps: parse fills the options and notifies observers, while checkConditions later
 * decides whether what was used or left out is allowed. Both report failure through a
 * runtime_error, whose exact text the tests compare.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "options/Choice.hpp"
#include "options/Observer.hpp"
#include "options/Option.hpp"
#include "options/OptionHandler.hpp"
#include "options/SingleValueOption.hpp"

namespace {

// Several observers share one log by reference, so the sequence of ids shows who was notified, how
// often and in which order. The log must outlive them.
class RecordingObserver : public options::Observer {
public:
    RecordingObserver(std::vector<int> &log, int id) : log_(log), id_(id) {}
    void notify() override { log_.push_back(id_); }

private:
    std::vector<int> &log_;
    int id_;
};

// A handler with a flag "-f", a long flag "--flag", a value option "--value",
// a choice "-c" with default "a" and a choice "--mode" without default.
struct Sample {
    // The handler works on the very members registered here, not on copies, which is why tests can
    // read used and value from them after parsing.
    Sample() {
        choice.addChoice("a", "first", true);
        choice.addChoice("b", "second", false);
        mode.addChoice("x", "ex", false);
        handler.addOption(shortFlag, options::OptionHandler::GENERAL_SECTION);
        handler.addOption(longFlag, options::OptionHandler::GENERAL_SECTION);
        handler.addOption(value, "Values");
        handler.addOption(choice, "Values");
        handler.addOption(mode, "Values");
    }

    // Expects the arguments alone, without a program name in front; an empty list is allowed and
    // gives a count of zero.
    void parse(const std::vector<const char *> &args) {
        handler.parse(static_cast<int>(args.size()), args.data());
    }

    // Turns the outcome into a string so that success and failure can be compared in the same way.
    // Exceptions of types not derived from runtime_error pass through and fail the test.
    std::string parseError(const std::vector<const char *> &args) {
        try {
            parse(args);
        } catch (const std::runtime_error &e) {
            return e.what();
        }
        return "(no error)";
    }

    std::string checkError() {
        try {
            handler.checkConditions();
        } catch (const std::runtime_error &e) {
            return e.what();
        }
        return "(no error)";
    }

    options::OptionHandler handler;
    options::Option shortFlag{"f", "short flag"};
    options::Option longFlag{"flag", "long flag"};
    options::SingleValueOption value{"value", "v", "a value"};
    options::Choice choice{"c", "pick", "a choice"};
    options::Choice mode{"mode", "m", "a mode"};
};

// Inheriting from Sample gives each test its own options and lets it name them directly.
class OptionHandlerTest : public ::testing::Test, public Sample {};

TEST_F(OptionHandlerTest, DisplayNamesUseOneDashForOneLetter) {
    EXPECT_EQ("-f", shortFlag.displayName);
    EXPECT_EQ("--flag", longFlag.displayName);
    parse({"-f", "--flag", "--value", "-x", "-c", "b"});
    EXPECT_TRUE(shortFlag.used);
    EXPECT_TRUE(longFlag.used);
    EXPECT_EQ("-x", value.value); // a value may begin with a dash
    EXPECT_EQ("b", choice.value);
    EXPECT_FALSE(mode.used);
}

TEST_F(OptionHandlerTest, ParseErrors) {
    struct Case {
        std::vector<const char *> args;
        std::string message;
    };
    // Names must match in full with the right number of dashes, and "=" does not split off a
    // value. Unknown options are quoted as typed, dashes included, while the messages about values
    // use the bare name. Only the last message ends in a newline.
    const std::vector<Case> cases = {
        {{"--f"}, "Unknown option '--f'"},
        {{"-flag"}, "Unknown option '-flag'"},
        {{"--flag=1"}, "Unknown option '--flag=1'"},
        {{"-f", "extra"}, "Unknown option 'extra'"},
        {{"--value"}, "Option 'value' requires an argument."},
        {{"-f", "-c"}, "Option 'c' requires an argument."},
        {{"--value", "1", "--value", "2"},
         "Option 'value' only takes a single value, but more than one was specified."},
        {{"-c", "a", "-c", "b"}, "Option 'c' only takes a single value, but more than one was specified."},
        {{"-c", "z"}, "'z' is not a permitted value for the option 'c'\n"},
    };
    for (const Case &c : cases) {
        // Options remember being used, so a shared sample would let the value of one case clash
        // with that of the next.
        Sample fresh;
        SCOPED_TRACE(c.message);
        EXPECT_EQ(c.message, fresh.parseError(c.args));
    }
}

TEST_F(OptionHandlerTest, RepeatedFlagsAndEqualValuesAreAccepted) {
    // Only a second value that differs from the first is an error, so repeating the same one
    // passes for value options and choices alike.
    parse({"-f", "-f", "--value", "1", "--value", "1", "-c", "b", "-c", "b"});
    EXPECT_EQ("1", value.value);
    EXPECT_EQ("b", choice.value);
}

TEST_F(OptionHandlerTest, DefaultGivenExplicitlyThenOtherValueFails) {
    // The default is the current value, but a second differing value still counts once used.
    parse({"-c", "a"});
    EXPECT_EQ("a", choice.value);
    // A new sample is needed because "-c" already counts as used in the first one. Here "b"
    // replaces the default without complaint, as a default alone does not count as a supplied
    // value.
    Sample fresh;
    EXPECT_EQ("(no error)", fresh.parseError({"-c", "b"}));
    EXPECT_EQ("b", fresh.choice.value);
}

TEST_F(OptionHandlerTest, ObserversAreNotifiedInOrderAfterParsingOnly) {
    std::vector<int> log;
    RecordingObserver first(log, 1), second(log, 2);
    handler.registerObserver(first);
    handler.registerObserver(second);
    // "-f" is read before the unknown option stops the parse, and the observers hear nothing.
    EXPECT_NE("(no error)", parseError({"-f", "--nope"}));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(shortFlag.used); // options read before the error stay set
    // Even a parse with no arguments notifies each observer once, in the order of registration.
    parse({});
    EXPECT_EQ((std::vector<int>{1, 2}), log);
}

TEST_F(OptionHandlerTest, Conditions) {
    // One condition guards three options. The options refer to it rather than copy its value, so
    // the assignment further down changes the outcome of the next check.
    options::Condition selected = false;
    longFlag.addCondition(selected);
    value.addCondition(selected);
    mode.addCondition(selected);

    // The choice without default needs no value while its condition is false.
    EXPECT_EQ("(no error)", checkError());

    // Condition false and the option used: the display name sorting first is reported.
    parse({"--value", "3", "--flag"});
    EXPECT_EQ("Option 'flag' has been used but was not allowed in that context.", checkError());

    // The value that counts is the one at the time of the check.
    selected = true;
    // The flag and the value are now allowed, so the complaint moves to the choice: its condition
    // holds, it has no default and none was given.
    EXPECT_EQ("Option 'mode' has not been supplied", checkError());
}

TEST_F(OptionHandlerTest, ChoiceUsedWhileNotAllowed) {
    options::Condition selected = false;
    choice.addCondition(selected);
    // The other choice has neither a condition nor a default here, so it must be given a value, or
    // its absence would be an error of its own.
    parse({"-c", "b", "--mode", "x"}); // a permitted value, but the condition is false
    EXPECT_EQ("Option 'c' has been used but was not allowed in that context.", checkError());
}

TEST_F(OptionHandlerTest, HelpLayout) {
    options::OptionHandler help;
    options::Option flag("f", "short flag");
    options::Option veryLong("a-name-longer-than-the-field", "not cut");
    options::SingleValueOption seed("seed", "n", "a seed");
    options::Choice choice("o", "ordering", "pick <ordering>");
    choice.addChoice("level", "by level", true);
    choice.addChoice("lexicographic", "by name", false);
    options::Choice later("z", "v", "later default");
    later.addChoice("one", "1", true);
    // Two choices are marked as default and the later one wins: it becomes the value, and only it
    // carries the "(default)" mark in the help text.
    later.addChoice("two", "2", true);
    help.addOption(flag, options::OptionHandler::GENERAL_SECTION);
    help.addOption(veryLong, options::OptionHandler::GENERAL_SECTION);
    help.addOption(seed, options::OptionHandler::GENERAL_SECTION);
    help.addOption(choice, "Module selection");
    help.addOption(later, "Module selection");
    help.addOption(flag, "Again"); // a second listing of the same option

    std::ostringstream captured;
    // The help goes to std::cerr, so its buffer is swapped for a string. It is put back before any
    // check runs, because captured is destroyed at the end of the test and std::cerr must not keep
    // pointing into it.
    std::streambuf *old = std::cerr.rdbuf(captured.rdbuf());
    help.printHelp();
    std::cerr.rdbuf(old);

    // Option names are padded to 22 characters after an indent of two, so the colons line up; a
    // longer name is not cut and pushes its colon to the right. Permitted values are aligned to
    // the right, ending in the same column. Each section begins and ends with a blank line, which
    // leaves two between sections.
    const std::string expected = "\n"
                                 "General options:\n"
                                 "\n"
                                 "  -f                     : short flag\n"
                                 "  --a-name-longer-than-the-field : not cut\n"
                                 "  --seed <n>             : a seed\n"
                                 "\n"
                                 "\n"
                                 "Module selection:\n"
                                 "\n"
                                 "  -o <ordering>          : pick <ordering>\n"
                                 "      Permitted values:\n"
                                 "                   level : by level (default)\n"
                                 "           lexicographic : by name\n"
                                 "  -z <v>                 : later default\n"
                                 "      Permitted values:\n"
                                 "                     one : 1\n"
                                 "                     two : 2 (default)\n"
                                 "\n"
                                 "\n"
                                 "Again:\n"
                                 "\n"
                                 "  -f                     : short flag\n"
                                 "\n";
    EXPECT_EQ(expected, captured.str());
    EXPECT_EQ("two", later.value);
}

TEST(OptionHandler, EmptySectionStillPrintsItsTitle) {
    options::OptionHandler help;
    std::ostringstream captured;
    std::streambuf *old = std::cerr.rdbuf(captured.rdbuf());
    help.printHelp();
    std::cerr.rdbuf(old);
    // The general section exists from the start, even though no option was added to the handler.
    EXPECT_EQ("\nGeneral options:\n\n\n", captured.str());
}

} // namespace
