#pragma once

#include <gtest/gtest.h>
#include <string>

// Names the cases of a parameterised test by their own `name` field.
struct CaseName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& row) const
    {
        return std::string(row.param.name);
    }
};
