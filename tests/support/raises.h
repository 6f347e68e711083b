// A matcher for work that must fail, and say why.
#pragma once

#include "platform/base/error.h"
#include "tests/support/printing.h"

namespace test {

// EXPECT_THAT([&] { LeCliente(Db()); }, test::Raises("está vazio"));
inline auto Raises(const char* fragment) {
    return testing::ThrowsMessage<Error>(testing::HasSubstr(fragment));
}

} // namespace test
