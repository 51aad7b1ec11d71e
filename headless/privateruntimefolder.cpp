// SPDX-License-Identifier: MIT
#include "privateruntimefolder.h"

#include "endingsignals.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* Variable = "XDG_RUNTIME_DIR";

char madeFolder[4096];
volatile std::sig_atomic_t haveFolder = 0;
std::string before;
bool hadBefore = false;

struct sigaction ending[std::size(EndingSignals)];

// Removes the folder made, if any; async-signal-safe, for the ending signals.
void RemoveNow()
{
    if (haveFolder)
        ::rmdir(madeFolder);
    haveFolder = 0;
}

// The folder goes, then the signal ends the process as it would have.
void RemoveAndEnd(int signal)
{
    RemoveNow();
    EndBySignal(signal);
}

void RemoveOnEndingSignals()
{
    struct sigaction action {};
    action.sa_handler = RemoveAndEnd;
    sigemptyset(&action.sa_mask);
    for (std::size_t n = 0; n < std::size(EndingSignals); ++n)
        ::sigaction(EndingSignals[n], &action, &ending[n]);
}

void RestoreEndingSignals()
{
    for (std::size_t n = 0; n < std::size(EndingSignals); ++n)
        ::sigaction(EndingSignals[n], &ending[n], nullptr);
}

// What Qt takes without making anything: a folder, no link, of this user,
// mode 0700.
bool IsFitRuntimeFolder(const char* path)
{
    struct stat info {};
    return path && *path && ::lstat(path, &info) == 0 && S_ISDIR(info.st_mode)
           && info.st_uid == ::geteuid() && (info.st_mode & 07777) == 0700;
}

std::string TemporaryFolder()
{
    const char* tmpdir = std::getenv("TMPDIR");
    return tmpdir && *tmpdir == '/' ? tmpdir : "/tmp";
}

}  // namespace

PrivateRuntimeFolder::PrivateRuntimeFolder()
{
    const char* named = std::getenv(Variable);
    if (IsFitRuntimeFolder(named) || haveFolder)
        return;
    const std::string pattern = TemporaryFolder() + "/kumi16-runtime-XXXXXX";
    if (pattern.size() >= sizeof madeFolder)
        return;
    std::memcpy(madeFolder, pattern.c_str(), pattern.size() + 1);
    // The signals wait until the folder is known to their handler.
    sigset_t endingOnes;
    sigset_t mask;
    sigemptyset(&endingOnes);
    for (const int signal : EndingSignals)
        sigaddset(&endingOnes, signal);
    ::sigprocmask(SIG_BLOCK, &endingOnes, &mask);
    made_ = ::mkdtemp(madeFolder) != nullptr;  // mode 0700
    if (made_) {
        haveFolder = 1;
        RemoveOnEndingSignals();
    }
    ::sigprocmask(SIG_SETMASK, &mask, nullptr);
    if (!made_)
        return;
    hadBefore = named != nullptr;
    before = named ? named : "";
    ::setenv(Variable, madeFolder, 1);
}

PrivateRuntimeFolder::~PrivateRuntimeFolder()
{
    if (!made_)
        return;
    RemoveNow();
    RestoreEndingSignals();
    if (hadBefore)
        ::setenv(Variable, before.c_str(), 1);
    else
        ::unsetenv(Variable);
}

// Qt asks for the folder once, while its application object is made. Asked
// again, it would make it anew: where XDG_RUNTIME_DIR names it, or, where the
// variable names nothing fit, as runtime-USER in the temporary folder, so no
// value of the variable keeps it from making one. The variable therefore
// keeps naming this folder, which the end of the object and the ending
// signals still remove, should Qt have made it again.
void PrivateRuntimeFolder::QtHasStarted()
{
    if (haveFolder)
        ::rmdir(madeFolder);
}
