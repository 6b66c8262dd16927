// The progress hook of a codec run, shared by the codec and the work areas that call it.
#pragma once

#include <functional>

// Progress handler: called with the percentage done; setting it to -1 cancels the run.
using TLhaProgress = std::function<void(int& percentageDone)>;
