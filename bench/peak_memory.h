// The most memory that this process has held at once, the embedded database engine's included.
#pragma once

namespace bench {

// Since the start, or since ResetPeak.
int PeakMebibytes();
// Where the system can (Linux), starts the peak afresh from what the process holds now.
void ResetPeak();

} // namespace bench
