// Other people's sample files, which are kept outside the repository, in ../shared/testdata.
#pragma once

#include <QString>

#include <gtest/gtest.h>

namespace test {

bool HasTestData();

// TestData("pt-br/cpf.tsv")
QString TestData(const QString& relativePath);

} // namespace test

// The first line of a test that reads those files.
#define SKIP_WITHOUT_TEST_DATA() \
    if (!test::HasTestData())    \
    GTEST_SKIP() << "It needs the sample files of ../shared/testdata beside the checkout."
