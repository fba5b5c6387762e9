// A table case is named by its `what`, letters and digits kept, so a test's name stays the same
// from build to build.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace testsupport {

inline std::string caseName(const char* what) {
    std::string n;
    for (const char* c = what; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return n;
}

// The name generator for INSTANTIATE_TEST_SUITE_P over cases with a `what`.
struct ByWhat {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& c) const {
        return caseName(c.param.what);
    }
};

}  // namespace testsupport
