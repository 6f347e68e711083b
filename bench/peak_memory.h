// The most memory that this process has held at once, the embedded database engine's included.
#pragma once

namespace bench {

int PeakMebibytes();

} // namespace bench
