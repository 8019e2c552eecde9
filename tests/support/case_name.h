// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

// Names each row of a parameterised table after its own `name` field.
struct CaseName {
  template <typename Case>
  std::string operator()(const testing::TestParamInfo<Case> &row) const {
    return row.param.name;
  }
};

}  // namespace testing_support
