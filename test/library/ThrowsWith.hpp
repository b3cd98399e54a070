#ifndef TEST_LIBRARY_THROWSWITH_HPP
#define TEST_LIBRARY_THROWSWITH_HPP

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <typeinfo>

// Expects f() to throw exactly an E (not a subclass: std::out_of_range is a
// std::logic_error) whose what() is message.
template <typename E, typename F> void expectThrowsWith(F &&f, const std::string &message) {
    try {
        f();
        ADD_FAILURE() << "expected " << typeid(E).name() << " \"" << message << "\", nothing thrown";
    } catch (const E &error) {
        EXPECT_EQ(typeid(E), typeid(error)) << "thrown " << typeid(error).name();
        EXPECT_EQ(message, error.what());
    } catch (const std::exception &error) {
        ADD_FAILURE() << "expected " << typeid(E).name() << ", thrown " << typeid(error).name() << " \""
                      << error.what() << "\"";
    }
}

#endif
