// Names each row of a parameterized table after its own tag, so a failure names the case.
#pragma once

#include <gtest/gtest.h>

#include <string>

template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& info) {
    return std::string(info.param.name);
}
