#include "core/IMainHost.h"

namespace {
IMainHost* host = nullptr;
}

IMainHost* MainHost() { return host; }
void SetMainHost(IMainHost* h) { host = h; }
