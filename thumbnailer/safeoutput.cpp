// SPDX-License-Identifier: MIT
#include "safeoutput.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The temporary file being written, for the deadline's handler, which may use
// nothing but async-signal-safe calls.
char temporaryPath[4096];
volatile std::sig_atomic_t haveTemporary = 0;

void OnDeadline(int)
{
    if (haveTemporary)
        ::unlink(temporaryPath);
    ::_exit(1);
}

// Runs 'step' with the deadline held back, so that the handler never finds a
// temporary file half made or half removed.
template <typename Step>
void HoldingTheDeadline(Step step)
{
    sigset_t alarmOnly;
    sigset_t before;
    sigemptyset(&alarmOnly);
    sigaddset(&alarmOnly, SIGALRM);
    sigprocmask(SIG_BLOCK, &alarmOnly, &before);
    step();
    sigprocmask(SIG_SETMASK, &before, nullptr);
}

// A name in the folder of 'path' that mkstemp() completes; a hidden one, so
// that a file manager watching the folder passes over it.
QByteArray TemporaryTemplate(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return path.left(slash + 1) + ".kumi16-thumbnail-XXXXXX";
}

}  // namespace

void EndAfter(unsigned seconds)
{
    struct sigaction action {};
    action.sa_handler = OnDeadline;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, nullptr);
    ::alarm(seconds);
}

AtomicOutput::AtomicOutput(const QByteArray& path) : path_(path)
{
    const QByteArray pattern = TemporaryTemplate(path);
    if (path.isEmpty() || path.endsWith('/') || pattern.size() >= qsizetype(sizeof temporaryPath))
        return;
    HoldingTheDeadline([&] {
        std::memcpy(temporaryPath, pattern.constData(), pattern.size() + 1);
        fd_ = ::mkostemp(temporaryPath, O_CLOEXEC);
        haveTemporary = fd_ >= 0;
    });
}

AtomicOutput::~AtomicOutput() { Discard(); }

bool AtomicOutput::Write(const QByteArray& bytes)
{
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (IsOpen() && left > 0) {
        const ssize_t written = ::write(fd_, next, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            failed_ = true;
            return false;
        }
        next += written;
        left -= written;
    }
    return IsOpen();
}

bool AtomicOutput::Commit()
{
    if (!IsOpen() || failed_)
        return false;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    bool renamed = false;
    HoldingTheDeadline([&] {
        renamed = closed && ::rename(temporaryPath, path_.constData()) == 0;
        if (renamed)
            haveTemporary = false;
    });
    if (!renamed)
        Discard();
    return renamed;
}

void AtomicOutput::Discard()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    HoldingTheDeadline([&] {
        if (haveTemporary)
            ::unlink(temporaryPath);
        haveTemporary = false;
    });
}

bool WriteFileAtomically(const QByteArray& path, const QByteArray& bytes)
{
    AtomicOutput output(path);
    return output.Write(bytes) && output.Commit();
}
