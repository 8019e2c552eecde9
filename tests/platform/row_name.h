#pragma once

#include <gtest/gtest.h>

#include <string>

// Names each case of a table-driven test after the name field of its row.
template <typename Row>
std::string rowName(const testing::TestParamInfo<Row> &info) {
  return info.param.name;
}
