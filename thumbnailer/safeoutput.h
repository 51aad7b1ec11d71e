// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// What the thumbnailer promises the file manager that runs it on whatever file
// a user has: it ends within a deadline, and it leaves nothing behind but a
// complete output file.

// From now on, the process ends with status 1 after 'seconds' seconds; an
// output still being written then is removed first.
void EndAfter(unsigned seconds);

// A new file written under a temporary name in the folder of 'path' (mode
// 0600) and renamed to 'path' once complete. 'path' is untouched until then;
// on any failure, on destruction before Commit() and at the deadline the
// temporary file is removed. One at a time.
class AtomicOutput {
public:
    explicit AtomicOutput(const QByteArray& path);
    ~AtomicOutput();
    AtomicOutput(const AtomicOutput&) = delete;
    AtomicOutput& operator=(const AtomicOutput&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    bool Write(const QByteArray& bytes);
    // Puts the complete file in place; false when a write or this step failed.
    bool Commit();

private:
    void Discard();

    QByteArray path_;
    int fd_ = -1;
    bool failed_ = false;
};

// The whole of 'bytes' as the file at 'path', through an AtomicOutput.
bool WriteFileAtomically(const QByteArray& path, const QByteArray& bytes);
