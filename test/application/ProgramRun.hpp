/*
 * Gives tests shell-based helpers that put instance text in a scratch file, run a command on it
 * and return its exit code and captured output. runTdqsat writes the input and hands it to
 * runCommand, which redirects the three standard streams through files and reads both outputs back
 * before deleting them. programReady keeps the result of one probe run so that tests can skip
 * themselves.
 */
#ifndef TEST_APPLICATION_PROGRAMRUN_HPP
#define TEST_APPLICATION_PROGRAMRUN_HPP

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// Runs a command with a file as standard input and collects its exit code and both outputs.
struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// The process id and test name keep parallel test processes apart. The same name within one test
// gives the same path, so runs inside a test must not overlap.
inline std::string scratchPath(const std::string& name) {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string test = info ? std::string(info->test_suite_name()) + "." + info->name() : "none";
    // Names of parameterized tests contain slashes, which would otherwise be taken for
    // directories.
    for (char& c : test)
        if (c == '/')
            c = '_';
    return ::testing::TempDir() + "tdqsat_" + std::to_string(getpid()) + "_" + test + "_" + name;
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

inline void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path);
    out << text;
}

inline ProgramRun runCommand(const std::string& command, const std::string& inputPath) {
    const std::string outPath = scratchPath("stdout"), errPath = scratchPath("stderr");
    const std::string full = command + " < '" + inputPath + "' > '" + outPath + "' 2> '" + errPath + "'";
    ProgramRun run;
    int status = std::system(full.c_str());
    // If the shell did not exit normally, the status holds no exit code and -1 is reported.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readFile(outPath);
    run.err = readFile(errPath);
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return run;
}

// tdqsat with the given arguments on the given instance text.
inline ProgramRun runTdqsat(const std::string& arguments, const std::string& instance) {
    const std::string inputPath = scratchPath("input.qdimacs");
    writeFile(inputPath, instance);
    ProgramRun run = runCommand(std::string(TDQSAT_BINARY) + " " + arguments, inputPath);
    std::remove(inputPath.c_str());
    return run;
}

// The program runs the one-bag decomposition and the dummy solver (the run driver is in place).
inline bool programReady() {
    // The static makes the probe run once per process.
    static const bool ready = runTdqsat("-d dummy -p dummy", "p cnf 1 1\ne 1 0\n1 0\n").exitCode == 1;
    return ready;
}

#define SKIP_UNLESS_PROGRAM_READY()                                                                          \
    if (!programReady())                                                                                     \
    GTEST_SKIP() << "the program does not run instances yet"

#endif
