#pragma once

#include <memory>

#include "platform/file_system.h"

namespace tessaline::platform {

// Standard input and output as the writer's streams, in binary on every
// system, so bytes pass unchanged. Committing the output flushes it.
std::unique_ptr<ReadStream> OpenStandardInput();
std::unique_ptr<ReplacementFile> OpenStandardOutput();

}  // namespace tessaline::platform
