#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace tessaline::platform {

// Facts that hold for the whole process, asked of the system once.
uid_t EffectiveUser();
pid_t ProcessId();
// Whether /proc/self/fd names open files, so that an unnamed file can be linked.
bool ProcFdUsable();

// What a file made now in folder receives by itself: its group, and its
// permissions from 0666. Looked at once per folder; empty where the folder
// decides otherwise (a default access list) or cannot be read.
struct NewFileFacts {
    gid_t group = 0;
    mode_t mode = 0;
};
std::optional<NewFileFacts> NewFileFactsIn(const std::string& folder);

}  // namespace tessaline::platform
